#pragma once
// The values marked x="Y" in a player file, as the e-mail window leaves them: every mark is
// removed, and the text of a marked "email" element is handed back for the golfer record.
#include <optional>
#include <string>

namespace kr::services {
class PlayerXML;
}

namespace kr::exporters {

// The marked e-mail address (the last one when several are marked), or nothing.
std::optional<std::string> takeMarkedValues(services::PlayerXML& file);

}  // namespace kr::exporters
