#pragma once
// The main window's five work tabs, numbered as they stand in the tab strip; the current one is
// the program's mode (roster, sign-up or sheet; tabs 1 and 2 run their dialogs and move on).
namespace kr::main {

enum WorkTab { kMembershipTab = 0, kChangeTournamentTab = 1, kParametersTab = 2, kSignUpTab = 3, kSheetTab = 4 };

}  // namespace kr::main
