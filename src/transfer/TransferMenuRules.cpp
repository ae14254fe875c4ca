/*
 * Holds the menu's table of transfers and the rules for its buttons. Each button lists the data
 * folders its transfer needs, and these are checked against the program-wide values when asked
 * for. Leaving the menu goes through the launcher callback, with the data objects reset around the
 * start so that files are not held open.
 */
#include "transfer/TransferMenuRules.h"

#include "platform/prompt/Prompter.h"

namespace kr::transfer {

namespace {

constexpr FolderCheck kHandicap{DataFolder::Handicap, "Ardvale"};
constexpr FolderCheck kMain{DataFolder::Main, "Kestrun"};
constexpr FolderCheck kLeague{DataFolder::League, "Pennick"};

}  // namespace

const std::vector<MenuButton>& menuButtons() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<MenuButton> buttons{
      {"AVtoKRButton", "Transfer GOLFERS to KR", "Ardvale Transfers ", {kHandicap, kMain}, "AVtoKR"},
      {"AVCoursestoKRButton", "Transfer COURSES to KR", "Ardvale Transfers ", {kHandicap, kMain}, "AVCoursestoKR"},
      {"AVtoPNButton", "Transfer GOLFERS to PN", "Ardvale Transfers ", {kHandicap, kLeague}, "AVtoPN"},
      {"KRtoAVButton", "Transfer SCORES to AV ", "Tournament Transfer", {kHandicap, kMain}, "KRtoAV"},
      {"PNtoKRButton", "Transfer GOLFERS to KR ", "League Transfers", {kLeague, kMain}, "PNtoKR"},
      {"PNtoAVButton", "Transfer SCORES to AV", "League Transfers", {kLeague, kHandicap}, "PNtoAV"},
  };
  return buttons;
}

TransferMenuRules::TransferMenuRules(TransferProgram& program, Launcher launch)
    : program_(program), launch_(std::move(launch)) {}

const std::filesystem::path& TransferMenuRules::folderOf(DataFolder folder) const {
  switch (folder) {
    case DataFolder::Main: return program_.values.mainDataFolder;
    case DataFolder::League: return program_.values.leagueDataFolder;
    // Serves the handicap folder and also gives every path a return value.
    default: return program_.values.handicapDataFolder;
  }
}

bool TransferMenuRules::foldersReady(const MenuButton& button) const {
  bool ready = true;
  // Goes on after a failure, so two missing folders bring two notices before the answer is false.
  for (const FolderCheck& check : button.checks) {
    if (auto notice = missingFolderNotice(folderOf(check.folder), check.product, program_.values.programFolder)) {
      platform::showMessage(*notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
      ready = false;
    }
  }
  return ready;
}

void TransferMenuRules::close() {
  // Closes the data files before the calling product starts, as it may open the same ones.
  program_.ResetDataObjects();
  // An unknown code starts nothing, and closing goes on either way.
  if (auto caller = callerToRestart(program_.values.commandLine)) launch_({*caller, {}});
  program_.ResetDataObjects();
}

bool TransferMenuRules::startOlderTransfer() {
  // When the start fails, the data objects are left as they are, and false tells the caller that
  // nothing was started.
  if (!launch_(olderTransferProgram(program_.values.commandLine))) {
    platform::showMessage(std::string(kOlderTransferMissing), "Notice");
    return false;
  }
  program_.ResetDataObjects();
  return true;
}

}  // namespace kr::transfer
