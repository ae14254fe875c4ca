#pragma once
// The registration sheet of the active tournament's players (S5) and the sign-up sheet of
// the membership roster, one or two players a line (S1, S2): built from their layouts, then
// the optional columns shown or hidden by the check boxes of their options panel.
#include <string_view>

#include "reports/standard/ReportRun.h"

namespace kr::reports {

inline constexpr std::string_view kRegistrationSheetLayout = ")RegistrationSheet";
inline constexpr std::string_view kSignUpSheetLayouts[2] = {")SignUpSheet1Player", ")SignUpSheet2Player"};
inline constexpr int kRegistrationPanel = 9;
inline constexpr int kSignUpPanel = 8;
// The sign-up columns of one player; the second player of a line starts this much further right.
inline constexpr long kSignUpColumnsPerPlayer = 12;

void BuildRegistrationSheet(ReportRun& run);
// playersPerLine 1 or 2.
void BuildSignUpSheet(ReportRun& run, int playersPerLine);

}  // namespace kr::reports
