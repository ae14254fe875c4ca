/*
 * Builds two sheets by the same path: a shared helper names the layout, runs the options panel and
 * lets the viewer fill and fit the grid, then each builder shows or hides columns from the panel's
 * check boxes. When the helper returns false the builder stops before touching a column. Check
 * boxes are found by a name made of the panel prefix and a number, so box and column numbers must
 * stay in step.
 */
#include "reports/standard/players/RegistrationSheets.h"

#include <string>

#include "reports/options/OptionValues.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

constexpr int kRegistrationChecks = 16;
constexpr int kSignUpChecks = 9;
constexpr long kNarrowestShown = 10;
constexpr long kWidthWhenShown = 500;
constexpr long kPlayerSpacerWidth = 50;
constexpr long kLineSpacerColumn = 24;
constexpr long kLineSpacerWidth = 8;

std::string check(std::string_view panel, int box) { return std::string(panel) + "Check(" + std::to_string(box) + ")"; }

// Title, layout and panel, then the set-up with its options and the sheet from the layout.
bool buildFromLayout(ReportViewerCore& viewer, const char* title, std::string_view layout, const char* extension,
                     int panel, const char* reportType) {
  ReportViewerFields& fields = viewer.fields();
  fields.reportTitle = title;
  fields.layoutName = layout;
  fields.layoutExtension = extension;
  viewer.dialogs().SetReportTabtoUse(panel);
  if (!viewer.GetReportSetup(title, reportType, true)) return false;
  viewer.DisplayCustomReport(std::string(layout), extension, false);
  viewer.AutoFitNarrowColumns();
  return true;
}

}  // namespace

void BuildRegistrationSheet(ReportRun& run) {
  ReportViewerCore& viewer = run.viewer;
  if (!buildFromLayout(viewer, "Registration Sheet", kRegistrationSheetLayout, ".rt", kRegistrationPanel, "Player"))
    return;
  const OptionValues& options = viewer.dialogs().reportOptionValues();
  platform::GridModel& body = viewer.BodyGrid();
  // Box 1 governs column 1 but box 2 governs column 3, because column 2 has no box and is left as
  // the layout has it.
  body.SetColHidden(1, !options.checked(check("T9", 1)));
  for (int box = 2; box <= kRegistrationChecks; ++box) body.SetColHidden(box + 1, !options.checked(check("T9", box)));
  if (GridClass* layout = viewer.layout()) layout->EndReportBuild(body);
  viewer.FinishReportView(true);
}

void BuildSignUpSheet(ReportRun& run, int playersPerLine) {
  ReportViewerCore& viewer = run.viewer;
  const bool twoALine = playersPerLine == 2;
  if (!buildFromLayout(viewer, "Sign Up Sheet", kSignUpSheetLayouts[twoALine ? 1 : 0], ".rm", kSignUpPanel, "Players"))
    return;
  const OptionValues& options = viewer.dialogs().reportOptionValues();
  platform::GridModel& body = viewer.BodyGrid();
  auto applyOption = [&](long col, int box) {
    const bool shown = options.checked(check("T8", box));
    body.SetColHidden(col, !shown);
    // A ticked column whose width is under 10 would be all but invisible, so it is widened to 500;
    // wider ones keep their width.
    if (shown && body.ColWidth(col) < kNarrowestShown) body.SetColWidth(col, kWidthWhenShown);
  };
  // One pass for a single player; for two, offsets 0 and 12, so box 2 rules columns 4 and 16.
  for (long offset = 0; offset <= (twoALine ? kSignUpColumnsPerPlayer : 0); offset += kSignUpColumnsPerPlayer) {
    applyOption(offset + 2, 1);
    // Handicap, cart, preferred tee time and the five custom fields, in the panel's order.
    for (int box = 2; box <= kSignUpChecks; ++box) applyOption(offset + box + 2, box);
  }
  // Column 12 lies just past column 11, the last one a box of the first player rules, so no option
  // hides it.
  body.SetColWidth(kSignUpColumnsPerPlayer, kPlayerSpacerWidth);
  body.SetColWidth(kLineSpacerColumn, kLineSpacerWidth);
  viewer.BodyColumnWidthChanged(1);
  viewer.FinishReportView(true);
}

}  // namespace kr::reports
