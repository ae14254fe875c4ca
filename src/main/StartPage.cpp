/*
 * Locates the start page, keeps its show-or-hide setting and turns the links on it into commands.
 * For a link, isCommandPage tells whether its page may give commands, linkWord cuts out the word
 * and startPageCommand looks it up. These three work on text and paths without opening a file,
 * whereas the setting is read from and written to navigator.ini.
 */
#include "main/StartPage.h"

#include <fstream>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::main {

namespace fs = std::filesystem;

fs::path startPageFolder(const fs::path& programFolder) {
  return platform::resolveInFolder(programFolder, kStartPageFolder);
}

fs::path startPagePath(const fs::path& programFolder) {
  return platform::resolveInFolder(startPageFolder(programFolder), kStartPageFile);
}

bool startPageHiddenAtStart(const fs::path& programFolder) {
  std::ifstream in(platform::resolveInFolder(programFolder, kStartPageSettingsFile));
  std::string line;
  if (!in || !std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The first item of the line, as written with or without quotes.
  std::string item = platform::Trim(line.substr(0, line.find(',')));
  // The size test keeps a lone quote from counting as both ends. A line reading "X",1 becomes X
  // here and hides the page.
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
  return platform::EqualsText(platform::Trim(item), "x");
}

// The blank line written for a shown page reads back as an empty item, which does not equal x.
void setStartPageHiddenAtStart(const fs::path& programFolder, bool hidden) {
  platform::writeFileAtomically(platform::resolveInFolder(programFolder, kStartPageSettingsFile),
                                hidden ? "x\r\n" : "\r\n");
}

// Everything after the first # is kept: a#b#c gives b#c, and a trailing # gives an empty word,
// which differs from none.
std::optional<std::string> linkWord(std::string_view address) {
  const std::size_t hash = address.find('#');
  if (hash == std::string_view::npos) return std::nullopt;
  return std::string(address.substr(hash + 1));
}

bool isCommandPage(const fs::path& page, const fs::path& startFolder) {
  if (page.empty() || startFolder.empty()) return false;
  const fs::path file = page.lexically_normal();
  const fs::path folder = startFolder.lexically_normal();
  // Normalizing beforehand folds any .. within the paths. The relative path is empty when the
  // roots differ, begins with .. for a page outside the folder, and is . for the folder itself,
  // which is no page.
  const fs::path inside = file.lexically_relative(folder);
  return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

StartPageCommand startPageCommand(std::string_view word) {
  struct Entry {
    std::string_view word;
    StartPageCommand command;
  };
  static constexpr Entry kWords[] = {
      {"membership", {StartPageAction::SelectTab, 0}},   {"active", {StartPageAction::SelectTab, 1}},
      {"parameters", {StartPageAction::SelectTab, 2}},   {"signup", {StartPageAction::SelectTab, 3}},
      {"sheet", {StartPageAction::SelectTab, 4}},        {"build", {StartPageAction::OpenCustomerPanel}},
      {"publish", {StartPageAction::OpenCustomerPanel}}, {"view", {StartPageAction::OpenCustomerPanel}},
      {"quorrel", {StartPageAction::StartUpdater}},      {"help", {StartPageAction::OpenHelp}},
  };
  for (const Entry& entry : kWords)
    if (platform::EqualsText(word, entry.word)) return entry.command;
  // An unknown word yields action None and tab -1.
  return {};
}

}  // namespace kr::main
