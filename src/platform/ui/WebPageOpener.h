#pragma once
// Opens a web page in the user's browser, telling the user when no browser can be started.
#include <functional>
#include <string>

namespace kr::platform {

// False, after a notice naming the address, when no browser could be started.
bool openWebPage(const std::string& address);

// Replaces how pages are opened, as tests do to record them instead; an empty opener restores
// the real one.
using WebPageOpener = std::function<bool(const std::string&)>;
void setWebPageOpener(WebPageOpener opener);

}  // namespace kr::platform
