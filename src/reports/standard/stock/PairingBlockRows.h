#pragma once
// The rows of a team's block on the two-column team pairing sheet and on the pairing labels:
// the shaded heading row with the team name, a row a player and the summary line, written at
// a block offset (0 left, 19 right), and the columns of both blocks hidden by the panel's
// options and fitted to 5200 twips once the last block is written.
#include <string>
#include <string_view>

#include "reports/standard/stock/PairingBlocks.h"

namespace kr::reports {

class OptionValues;
struct ReportRun;
struct StockTeam;

class PairingBlockRows {
 public:
  // panel "T2" (sheet) or "T3" (labels); tagRows: every row written is tagged -1 for the
  // printing's page breaks, the heading rows 0.
  PairingBlockRows(ReportRun& run, std::string_view panel, bool tagRows);

  void heading(long row, long offset, const std::string& teamName);
  // The player loaded in the context's player object, with the cart beside him.
  void player(long row, long offset, const std::string& cart);
  void summary(long row, long offset, const StockTeam& team, bool withHandicap);
  // True when any of the summary's items is printed.
  bool summaryShown() const;

  // Widths from the layout, the gap column, and for each block the hiding and the fitting;
  // false when the right block had to be cut.
  bool finishColumns();

 private:
  void cell(long row, long col, const std::string& value, int style);
  bool on(long box) const;

  ReportRun& run_;
  const OptionValues& options_;
  std::string panel_;
  bool tagRows_;
  int quotaDecimals_;
};

// The summary line's time and hole: "Time: " and the tee time, "Hole: " and the start hole,
// or both as tee time, two blanks, "#" and start hole.
std::string timeAndHoleText(bool teeTime, bool startHole, const std::string& time, const std::string& hole);

}  // namespace kr::reports
