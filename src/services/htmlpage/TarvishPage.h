#pragma once
// The page the upload sends: the hand-over item "working" of the XML folder (header ".ssh",
// title ".sst", body ".ssb", footer ".ssf", or for a text page the body ".txt"), each part
// present turned into compact HTML (services/htmlpage/HTMLCompress) and put together.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/htmlpage/HTMLCompress.h"

namespace kr::services {

// Shows the conversion's window for one part with its caption ("Building Header") while the
// part is compressed; it gets the conversion to report its progress to.
using PartShow = std::function<void(const std::string& caption, HTMLCompress& compress)>;

// The text of a "Text" page in its PRE block; "&", "<" and ">" are written as entities,
// blanks and line breaks kept.
std::string textBodyHtml(std::string_view text);

// The page text: header, title and footer as tables 100 % wide; the body as it is, or for a
// "Text" page the text (escaped) in a PRE block; e-mail addresses linked; the builder's
// style sheets in the head; every line break removed unless it is a text page. None when a
// part present could not be converted.
std::optional<std::string> buildTarvishPage(const std::filesystem::path& xmlFolder, const std::string& reportType,
                                            const PartShow& show = {});

// Builds the page and writes it to xmlFolder/"working" (no extension). False when it could
// not be built or written.
bool BuildThePage(const std::filesystem::path& xmlFolder, const std::string& reportType, const PartShow& show = {});

}  // namespace kr::services
