/*
 * Holds the fixed table of standard reports and finds an entry by its code. The Reports menu looks
 * up the code that the finder returned and calls the routine of the entry with the current run, so
 * a new report needs a row here and no change to the dispatch. The table is constant and lives as
 * long as the program, which lets callers keep the pointers and the span they get.
 */
#include "reports/standard/StandardReports.h"

#include <array>

#include "platform/runtime/BasicText.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/players/CourseSummaryReport.h"
#include "reports/standard/stock/DirectoryAndLabelsReport.h"
#include "reports/standard/players/IndividualResults.h"
#include "reports/standard/games/MatchPlayReport.h"
#include "reports/standard/players/RegistrationSheets.h"
#include "reports/standard/cards/ScoreCards.h"
#include "reports/standard/games/SkinsReports.h"
#include "reports/standard/stock/TeamPairingReports.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports {

namespace {

// These extensions carry no digit, unlike the names of layout files such as ".rt1" or ".rm1". Rows
// S1 to S4 use ".rm" and all others ".rt".
constexpr const char* kRt = ".rt";
constexpr const char* kRm = ".rm";
// A short name to keep the rows narrow. It stands in S14 to S21, where the title is also the
// layout name.
constexpr int kCustom = kCustomDialogPanel;

// The array size must follow the number of rows: one row too many does not compile, while one too
// few leaves an empty entry that lookup and span still include. Where a routine needs more than
// the run, a lambda fixes the extra arguments, so one routine serves several codes. S14 to S21
// pass their own number to IndividualResultsReport, so code and argument must change together. S3
// and S41, like S4 and S42, call the same routine and differ in the last flag and the extension.
// Layout names may repeat: S10, S11 and S12 share ")CartSigns", so a layout name does not identify
// a report.
constexpr std::array<StandardReport, 42> kReports{{
    {"S1", "Sign Up Sheet", [](ReportRun& r) { BuildSignUpSheet(r, 1); }, 8, ")SignUpSheet1Player", kRm},
    {"S2", "Sign Up Sheet", [](ReportRun& r) { BuildSignUpSheet(r, 2); }, 8, ")SignUpSheet2Player", kRm},
    {"S3", "Address and Phone Directory", [](ReportRun& r) { DirectoryAndLabelsReport(r, kDirectory, false); }, 4,
     ")AddressPhoneDirectory", kRm},
    {"S4", "Mailing Labels", [](ReportRun& r) { DirectoryAndLabelsReport(r, kMailingLabels, false); }, 4,
     ")MailingLabels", kRm},
    {"S5", "Registration Sheet", [](ReportRun& r) { BuildRegistrationSheet(r); }, 9, ")RegistrationSheet", kRt},
    {"S6", "Score Cards", [](ReportRun& r) { BuildScoreCardsByRoundType(r, false); }, 0, ")ScoreCards", kRt},
    {"S7", "Team Pairing Sheet", BuildTeamPairingSheet, 2, ")TeamPairingSheet", kRt},
    {"S8", "Team Pairing Sheet 2 columns", BuildTeamPairingSheetTwoColumns, 2, ")TeamPairingSheet", kRt},
    {"S9", "Team Pairing Labels", BuildTeamPairingLabels, 3, ")TeamPairingLabels", kRt},
    {"S10", "Cart Signs", BuildCartSigns, 1, ")CartSigns", kRt},
    {"S11", "Cart Signs", BuildCartSignsLayout2, 15, ")CartSigns", kRt},
    {"S12", "Cart Signs", BuildCartSignsLayout3, 15, ")CartSigns", kRt},
    {"S13", "Score Cards 18hole", [](ReportRun& r) { BuildScoreCardsLandscape(r, false); }, 0, ")ScoreCards", kRt},
    {"S14", ")IndividualStrokeDetailGross", [](ReportRun& r) { IndividualResultsReport(r, 14); }, kCustom,
     ")IndividualStrokeDetailGross", kRt},
    {"S15", ")IndividualStrokeDetailNet1", [](ReportRun& r) { IndividualResultsReport(r, 15); }, kCustom,
     ")IndividualStrokeDetailNet1", kRt},
    {"S16", ")IndividualStrokeDetailNet2", [](ReportRun& r) { IndividualResultsReport(r, 16); }, kCustom,
     ")IndividualStrokeDetailNet2", kRt},
    {"S17", ")IndividualStrokeSummaryGross", [](ReportRun& r) { IndividualResultsReport(r, 17); }, kCustom,
     ")IndividualStrokeSummaryGross", kRt},
    {"S18", ")IndividualStrokeSummaryNet", [](ReportRun& r) { IndividualResultsReport(r, 18); }, kCustom,
     ")IndividualStrokeSummaryNet", kRt},
    {"S19", ")IndividualPointsGross", [](ReportRun& r) { IndividualResultsReport(r, 19); }, kCustom,
     ")IndividualPointsGross", kRt},
    {"S20", ")IndividualPointsNet", [](ReportRun& r) { IndividualResultsReport(r, 20); }, kCustom,
     ")IndividualPointsNet", kRt},
    {"S21", ")IndividualPointsLessQuota", [](ReportRun& r) { IndividualResultsReport(r, 21); }, kCustom,
     ")IndividualPointsLessQuota", kRt},
    {"S22", "Gross Scramble", [](ReportRun& r) { ScrambleReport(r, true); }, 13, ")GrossScramble", kRt},
    {"S23", "Net Scramble", [](ReportRun& r) { ScrambleReport(r, false); }, 13, ")NetScramble", kRt},
    {"S24", "Gross Aggregate Stroke", [](ReportRun& r) { TeamResultsReport(r, 0, true); }, 10,
     ")TeamAggregateStrokeGross", kRt},
    {"S25", "Net Aggregate Stroke", [](ReportRun& r) { TeamResultsReport(r, 0, false); }, 10, ")TeamAggregateStrokeNet",
     kRt},
    {"S26", "Gross Aggregate Points", [](ReportRun& r) { TeamResultsReport(r, 1, true); }, 10,
     ")TeamAggregatePointsGross", kRt},
    {"S27", "Net Aggregate Points", [](ReportRun& r) { TeamResultsReport(r, 1, false); }, 10, ")TeamAggregatePointsNet",
     kRt},
    {"S28", "Team Points Less Quota", [](ReportRun& r) { TeamPointsLessQuotaReport(r); }, 14, ")TeamPointQuotaResults",
     kRt},
    {"S29", "Best Total X of Y", [](ReportRun& r) { BestTotalXofYReport(r, 0); }, 12, ")GrossBestXofY", kRt},
    {"S30", "Best Total X of Y", [](ReportRun& r) { BestTotalXofYReport(r, 1); }, 12, ")NetBestXofY", kRt},
    {"S31", "Gross Best Ball", [](ReportRun& r) { TeamResultsReport(r, 2, true); }, 11, ")TeamBestBallStrokeGross",
     kRt},
    {"S32", "Net Best Ball", [](ReportRun& r) { TeamResultsReport(r, 2, false); }, 11, ")TeamBestBallStrokeNet", kRt},
    {"S33", "One Net and One Gross Best Ball", [](ReportRun& r) { TeamResultsReport(r, -1, false); }, 11,
     ")TeamBestBallStrokeGrossNet", kRt},
    {"S34", "Gross Best Ball Points", [](ReportRun& r) { TeamResultsReport(r, 3, true); }, 11,
     ")TeamBestBallPointsGross", kRt},
    {"S35", "Net Best Ball Points", [](ReportRun& r) { TeamResultsReport(r, 3, false); }, 11, ")TeamBestBallPointsNet",
     kRt},
    {"S36", "Course Summary - Gross", [](ReportRun& r) { CourseSummaryReport(r, false); }, 5, ")GrossCourseSummary",
     kRt},
    {"S37", "Course Summary - Net", [](ReportRun& r) { CourseSummaryReport(r, true); }, 5, ")NetCourseSummary", kRt},
    {"S38", "Gross Skins and Deuces", [](ReportRun& r) { GrossSkinsReport(r); }, 6, ")GrossSkinsandDeuces", kRt},
    {"S39", "Net Skins", [](ReportRun& r) { NetSkinsReport(r); }, 7, ")NetSkins", kRt},
    {"S40", "Individual and Team Matches", [](ReportRun& r) { MatchPlayReport(r); }, 16, ")IMatch", kRt},
    {"S41", "Address and Phone Directory", [](ReportRun& r) { DirectoryAndLabelsReport(r, kDirectory, true); }, 4,
     ")AddressPhoneDirectory", kRt},
    {"S42", "Mailing Labels", [](ReportRun& r) { DirectoryAndLabelsReport(r, kMailingLabels, true); }, 4,
     ")MailingLabels", kRt},
}};

}  // namespace

// The span covers the table itself in row order, S1 to S42, without a copy.
std::span<const StandardReport> standardReports() { return kReports; }

// Compares the whole code without regard to case: "s1" finds S1, and never S10. The search is
// linear, and if a code stood twice the first row would win.
const StandardReport* standardReport(std::string_view code) {
  for (const StandardReport& report : kReports)
    if (platform::EqualsText(report.code, code)) return &report;
  // Callers must test for null before using the routine, as an unknown or empty code ends here.
  return nullptr;
}

}  // namespace kr::reports
