#pragma once
// The address and phone directory and the mailing labels, of the membership roster (S3, S4)
// or of the players of the active tournament (S41, S42): three entries side by side, thirty a
// page. The labels also write their layout's print setup so that the page lines up with a
// sheet of thirty labels.
namespace kr::reports {

struct ReportRun;

inline constexpr int kDirectory = 1, kMailingLabels = 2;

// kind kDirectory or kMailingLabels; tournament False for the roster, True for the players
// of the active tournament.
void DirectoryAndLabelsReport(ReportRun& run, int kind, bool tournament);

}  // namespace kr::reports
