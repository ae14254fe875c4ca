#pragma once
// Context help: topic pages are HTML files "help/<topic>.html" in the program folder.
#include <string>

namespace kr::platform {

// Opens the page of a help topic in the browser, or tells the user that help is not installed.
void showHelpTopic(int topic);
std::string helpTopicPath(int topic);

}  // namespace kr::platform
