#pragma once
// The rules of the start page "Tournament Navigator": where its page is, whether it opens at
// start-up ("navigator.ini" in the program folder), and the command words its links carry
// after a "#", which the main window acts on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::main {

inline constexpr const char* kStartPageFolder = "navigator";
inline constexpr const char* kStartPageFile = "krnavigatortz.htm";
inline constexpr const char* kStartPageSettingsFile = "navigator.ini";

std::filesystem::path startPageFolder(const std::filesystem::path& programFolder);
std::filesystem::path startPagePath(const std::filesystem::path& programFolder);

// True when "navigator.ini" says "x" (any case): the page is not shown at start-up. A missing
// or unreadable file says show.
bool startPageHiddenAtStart(const std::filesystem::path& programFolder);
// Writes the choice anew; errors are ignored, as a start page that opens anyway harms nothing.
void setStartPageHiddenAtStart(const std::filesystem::path& programFolder, bool hidden);

// The word after the first "#" of a link's address; none when it has no "#".
std::optional<std::string> linkWord(std::string_view address);
// Whether a page may give command words: a file inside the start page's folder. Pages from
// anywhere else keep "#" as an ordinary anchor, so no other page can start programs.
bool isCommandPage(const std::filesystem::path& page, const std::filesystem::path& startFolder);

// What the main window does for a word (compared without case).
enum class StartPageAction { None, SelectTab, OpenCustomerPanel, StartUpdater, OpenHelp };
struct StartPageCommand {
  StartPageAction action = StartPageAction::None;
  int tab = -1;  // for SelectTab: 0 roster .. 4 sheet
  bool operator==(const StartPageCommand&) const = default;
};
StartPageCommand startPageCommand(std::string_view word);

}  // namespace kr::main
