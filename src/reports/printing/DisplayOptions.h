#pragma once
// Which display check boxes the list printing dialog shows: a bit mask the caller sets.
namespace kr::reports {

enum DisplayOption : int {
  kShowColumnHeaders = 1,
  kShowGridLines = 2,
  kShowPrintInColor = 4,
  kShowRowHeaders = 8,
  kShowShadowHeaders = 16,
};
// Every box; the main window passes 23 (all but "Row Headers"), the trials view 31.
inline constexpr int kAllDisplayOptions = 31;

inline bool displayOptionShown(int mask, DisplayOption option) { return (mask & option) != 0; }

}  // namespace kr::reports
