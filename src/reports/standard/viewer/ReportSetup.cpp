// Set-up of a standard report from its layout, and the state save into the layout.
#include <algorithm>
#include <cmath>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "reports/options/OptionValues.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {
constexpr int kOfferedFilters = 8;
// Eight filters are handed to the options dialog, but only the first six are written back to the
// layout.
constexpr int kSavedFilters = 6;
}  // namespace

// Prepares a standard report up to the ranked sort grid; the body rows are not built here. False
// means the layout could not be loaded, the options were cancelled or the player filter gave no
// go-ahead. The body's redraw is off on every return, so the caller has to switch it on to show
// anything.
bool ReportViewerCore::GetReportSetup(const std::string& reportTitle, const std::string& reportType, bool showOptions) {
  layout_ = std::make_unique<GridClass>(context_.dataFolder(), &values_);
  if (layout_->LoadGridReport(fields_.layoutName, fields_.layoutExtension, &sort_) == 0) {
    platform::showMessage(kReportMissing, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    FinishReportView(false);
    body_.SetReDraw(false);
    return false;
  }
  // The grid sort takes the layout's keys even without the dialog, so the state saved below
  // never carries the keys of whatever grid was sorted last.
  sortByLayoutKeys();
  std::string action;
  if (showOptions) {
    ReportPlayerFilter& filter = dialogs_.playerFilter();
    filter.SetUpForm(reportType);
    takeFilterSettings(kOfferedFilters);
    ReportOptionsRequest request{reportTitle, fields_.layoutName, fields_.layoutExtension, reportType};
    request.ballCountHidden = fields_.ballCountHidden;
    action = dialogs_.showReportOptions(request);
    keepReportSort();
  }
  if (showOptions && action == "Cancel") {
    body_.SetReDraw(false);
    return false;
  }

  // The team columns of a best-ball or best-X layout count the balls the options chose.
  const OptionValues& options = dialogs_.reportOptionValues();
  // The list positions count from 0, so position 2 means 3 balls. With nothing chosen (-1) the sum
  // is 0, and the lower limit makes it 1.
  values_.SetBestBallChoice(std::max(1, options.number("T11List") + 1));
  values_.SetBestTotalChoice(std::max(1, options.number("T12List") + 1));
  // The body is loaded only now, after the two ball counts are set.
  layout_->LoadGridReport(fields_.layoutName, fields_.layoutExtension, &body_);
  SaveReportState(false);
  progress_.showWorking("Sorting...");
  if (reportType == "Team") {
    fillSortGrid(
        context_.tournament().NumTeams(), RecordKind::Team, [](long t) { return t; }, true);
  } else {
    // The working message is already up, so this early return has to take it down.
    if (!dialogs_.playerFilter().GetFilteredPlayers()) {
      progress_.hideWorking();
      body_.SetReDraw(false);
      return false;
    }
    fillPlayers(fields_.layoutExtension == ".rm" ? RecordKind::Golfer : RecordKind::TournamentPlayer);
  }
  rankSortGrid();
  body_.SetReDraw(false);
  return true;
}

// Saves the sort keys and filters into the layout, with the column widths on request. A blank
// layout name means there is no report to save for.
void ReportViewerCore::SaveReportState(bool withWidths) {
  if (platform::Trim(fields_.layoutName).empty()) return;
  // Layouts with ".rr" keep only their column widths, rounded to whole numbers, in the team
  // results options. They do so whatever withWidths says, and sort keys and filters are not saved
  // for them.
  if (fields_.layoutExtension == ".rr") {
    XReportParameterValues* options = dialogs_.teamResultsOptions();
    if (options == nullptr) return;
    for (long col = 1; col <= body_.MaxCols(); ++col) {
      options->Setcolumnwidth(static_cast<int>(col), static_cast<std::int32_t>(std::lround(body_.ColWidth(col))));
    }
    dialogs_.saveTeamResultsOptions();
    return;
  }
  if (!layout_) return;
  for (std::size_t k = 0; k < 3; ++k) {
    layout_->SetColumnSorted(static_cast<int>(k + 1), static_cast<std::int16_t>(reportSort_.cols[k]));
    // Ascending is stored as -1 and descending as 0.
    layout_->SetColumnSortedHow(static_cast<int>(k + 1), reportSort_.ascending[k] ? -1 : 0);
  }
  const ReportPlayerFilter& filter = dialogs_.playerFilter();
  for (int i = 1; i <= kSavedFilters; ++i) {
    layout_->SetFilteredHowInt(i, filter.SetupFilter(i));
    layout_->SetFilteredHowStr(i, filter.SetupFilterStr(i));
  }
  // A null grid stands for a save without column widths.
  layout_->SaveGridReport(fields_.layoutName, fields_.layoutExtension, withWidths ? &body_ : nullptr);
}

}  // namespace kr::reports
