/*
 * Turns the text the finder returns into a kind of report and the names needed to run it. Standard
 * codes are tried first, then layout file names; text that is neither, such as "S43" or an empty
 * result, leaves the choice at Nothing. The name fields are filled even when the kind is
 * NeedsTournament.
 */
#include "reports/finder/FinderChoice.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/finder/ReportFinderRows.h"

namespace kr::reports {

namespace {

constexpr int kStandardReports = 42;

// "S1" .. "S42" in either case.
bool isStandardCode(std::string_view result) {
  if (result.size() < 2 || (result[0] != 'S' && result[0] != 's')) return false;
  const std::string number(result.substr(1));
  // With digits alone let through, Val meets no sign, decimal point or exponent.
  if (number.find_first_not_of("0123456789") != std::string::npos) return false;
  const double n = platform::Val(number);
  return n >= 1 && n <= kStandardReports;
}

bool isRosterReport(std::string_view code) {
  for (std::string_view roster : {"S1", "S2", "S3", "S4"})
    if (platform::EqualsText(code, roster)) return true;
  return false;
}

}  // namespace

FinderChoice finderChoice(std::string_view result, bool activeTournament) {
  FinderChoice choice;
  if (isStandardCode(result)) {
    choice.code = platform::UCase(result);
    choice.kind = activeTournament || isRosterReport(result) ? FinderChoiceKind::StandardReport
                                                             : FinderChoiceKind::NeedsTournament;
    return choice;
  }
  if (!isLayoutFileName(result)) return choice;
  // "Club.RM1" gives the layout "Club" and the extension ".rm". The extension comes back in lower
  // case, which the plain comparisons below rely on.
  choice.layout = layoutNameOf(result);
  choice.extension = layoutExtensionOf(result);
  if (choice.extension == ".rm") {
    choice.kind = FinderChoiceKind::RosterLayout;
  } else if (!activeTournament) {
    choice.kind = FinderChoiceKind::NeedsTournament;
  } else {
    choice.kind = choice.extension == ".rt" ? FinderChoiceKind::TournamentLayout : FinderChoiceKind::TeamResultsLayout;
  }
  return choice;
}

}  // namespace kr::reports
