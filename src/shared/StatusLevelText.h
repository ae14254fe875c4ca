#pragma once
// The status line of the main window: ten sections, levels 1 to 10, kept for the whole
// program. A call stores its text in the section of its level (level 0 first empties all
// of them) and returns the line: one blank, then each non-empty section in level order
// followed by "    |    ".
#include <string>
#include <string_view>

namespace kr::shared {

std::string StatusLevelText(int level, std::string_view text);

}  // namespace kr::shared
