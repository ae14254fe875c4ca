#pragma once
// Cart signs, a sign for each cart's riders with the tournament, tee time and start hole:
// S10 with a table of the players (1 to 4 a sign, 1 or 2 signs a page), S11 and S12 with two
// players a sign in large print, two signs a page. Teams come in the order chosen on the
// panel, each with all its players or only those marked on carts.
#include <string_view>
#include <vector>

#include "reports/standard/stock/StockCells.h"

namespace kr::reports {

struct ReportRun;

void BuildCartSigns(ReportRun& run);
void BuildCartSignsLayout2(ReportRun& run);
void BuildCartSignsLayout3(ReportRun& run);

inline constexpr const char* kNoCartSignPlayers = "No players found to place on cart signs";
inline constexpr const char* kCartSignNotFitted = "Cannot fit all selected items on the cart sign";

// ---- What the three builders share
// The set-up of the panel, the cleared grid and the print setup of ")CartSigns": its left and
// top margins from the large-print panel's alignment bars when aligned, else as stored. False
// when the layout is missing or the panel cancelled.
bool startCartSigns(ReportRun& run, int panel, bool aligned);
// The teams with the players the option of the panel ("T1" or "T15") puts on signs.
std::vector<StockTeam> cartSignTeams(ReportRun& run, std::string_view panel);

}  // namespace kr::reports
