/*
 * Prepares the shared start of the cart sign builders and chooses who appears on the signs. The
 * first function must succeed before the grid is filled, since it clears the report and saves the
 * print setup. The second reads the panel's options and returns the sorted teams, filtered if
 * asked.
 */
#include <algorithm>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/stock/StockPrintSetup.h"

namespace kr::reports {

namespace {

constexpr const char* kTitle = "Cart Signs";
constexpr const char* kLayout = ")CartSigns";

}  // namespace

bool startCartSigns(ReportRun& run, int panel, bool aligned) {
  if (!setUpTeamReport(run, kTitle, kLayout, panel)) return false;
  ReportViewerCore& viewer = run.viewer;
  viewer.ClearReport();
  const OptionValues& options = viewer.dialogs().reportOptionValues();
  std::optional<StockAlignment> alignment;
  if (aligned) alignment = StockAlignment{options.number("XScroll(3)"), options.number("YScroll(3)")};
  saveStockPrintSetup(run.context.dataFolder(), kLayout, ".rt", alignment);
  viewer.progress().showWorking("Building...");
  return true;
}

std::vector<StockTeam> cartSignTeams(ReportRun& run, std::string_view panel) {
  const bool markedOnly = run.viewer.dialogs().reportOptionValues().selected(std::string(panel) + "Option1(1)");
  std::vector<StockTeam> teams = sortedStockTeams(run);
  if (!markedOnly) return teams;
  model::PlayerClass& player = run.context.player();
  // Players whose record cannot be loaded go as well as those with a zero cart mark. A team left
  // empty stays in the list and simply yields no sign.
  for (StockTeam& team : teams) {
    std::erase_if(team.players,
                  [&player](long record) { return !player.GetRecord(record, true) || player.TourCart() == 0; });
  }
  return teams;
}

}  // namespace kr::reports
