/*
 * Turns the report finder's answer into a report run in the viewer. The answer is first sorted
 * into a kind, with the active tournament taken into account, and the kind then selects a table
 * routine, a custom layout or the team results layout. Refusals show their notice and return
 * before the viewer is used, which keeps the current report on screen.
 */
#include "reports/standard/ReportMenu.h"

#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/finder/FinderChoice.h"
#include "reports/standard/teams/CustomTeamResults.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/StandardReports.h"

namespace kr::reports {

namespace {

// A layout named "Spring" gets the title "Custom Report - Spring", set before the report is
// displayed and finished.
void runCustomLayout(ReportRun& run, const FinderChoice& choice) {
  ReportViewerCore& viewer = run.viewer;
  viewer.fields().reportTitle = kCustomReportTitle + choice.layout;
  viewer.DisplayCustomReport(choice.layout, choice.extension, true);
  viewer.FinishReportView(true);
}

ReportMenuOutcome runTeamResultsLayout(ReportRun& run, const FinderChoice& choice) {
  // Any nonzero value means that scores were not entered hole by hole, which this layout needs.
  if (run.context.tournament().ScoreEntryTotal() != 0) {
    platform::showMessage(kNoHoleByHoleScores, "No hole-by-hole scores", platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
    return ReportMenuOutcome::Refused;
  }
  TeamResultsLayoutReport(run, choice.layout);
  return ReportMenuOutcome::Ran;
}

}  // namespace

ReportMenuOutcome runReportChoice(ReportRun& run, std::string_view finderResult) {
  const bool activeTournament = run.context.program().ActiveTournament() > 0;
  const FinderChoice choice = finderChoice(finderResult, activeTournament);
  switch (choice.kind) {
    case FinderChoiceKind::Nothing: return ReportMenuOutcome::Nothing;
    case FinderChoiceKind::NeedsTournament:
      platform::showMessage(kNoActiveTournament, "No active tournament", platform::MessageButtons::Ok,
                            platform::MessageIcon::Warning);
      return ReportMenuOutcome::Refused;
    case FinderChoiceKind::StandardReport: {
      const StandardReport* report = standardReport(choice.code);
      // A code missing from the table counts as no choice, so no notice appears.
      if (report == nullptr) return ReportMenuOutcome::Nothing;
      report->routine(run);
      return ReportMenuOutcome::Ran;
    }
    case FinderChoiceKind::RosterLayout:
    case FinderChoiceKind::TournamentLayout: runCustomLayout(run, choice); return ReportMenuOutcome::Ran;
    case FinderChoiceKind::TeamResultsLayout: return runTeamResultsLayout(run, choice);
  }
  // Each case above returns, so this is reached only by a value outside the enumeration.
  return ReportMenuOutcome::Nothing;
}

}  // namespace kr::reports
