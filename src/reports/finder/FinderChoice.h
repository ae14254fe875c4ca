#pragma once
// What the report finder's result asks for: nothing, a standard report by its code, or a
// custom layout of one of the three kinds. Without an active tournament only the roster
// reports (sign-up sheets, directory and labels, custom roster layouts) can run.
#include <string>
#include <string_view>

namespace kr::reports {

enum class FinderChoiceKind {
  Nothing,
  StandardReport,
  RosterLayout,
  TournamentLayout,
  TeamResultsLayout,
  NeedsTournament
};

struct FinderChoice {
  FinderChoiceKind kind = FinderChoiceKind::Nothing;
  std::string code;       // standard reports: "S1" .. "S42"
  std::string layout;     // layouts: the name without its extension
  std::string extension;  // layouts: ".rm", ".rt" or ".rr"
};

FinderChoice finderChoice(std::string_view result, bool activeTournament);

}  // namespace kr::reports
