#pragma once
// The team pairing sheets (S7: one team below the other; S8: teams in two blocks side by side)
// and the team pairing labels (S9: ten labels a page, two across), each team of the active
// round with its players.
namespace kr::reports {

struct ReportRun;

void BuildTeamPairingSheet(ReportRun& run);
void BuildTeamPairingSheetTwoColumns(ReportRun& run);
void BuildTeamPairingLabels(ReportRun& run);

inline constexpr const char* kPairingSheetNotFitted = "Cannot fit all selected items on the page";
inline constexpr const char* kPairingLabelNotFitted = "Cannot fit all selected items on the label";

}  // namespace kr::reports
