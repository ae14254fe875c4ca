#pragma once
// The values of catalogue columns read from the program's data objects: the golfer and
// tournament-player records loaded in the player object, the team record loaded in the
// first team object, the tournament's own facts and the standings positions of the grid
// sort. It reads only, and a key it does not know gives empty text.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "reports/ColumnValueSource.h"

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model

namespace kr::reports {

class DataColumnValues : public ColumnValueSource {
 public:
  explicit DataColumnValues(model::DataContext& context, const model::GridSort* positions = nullptr);
  DataColumnValues(const DataColumnValues&) = delete;
  DataColumnValues& operator=(const DataColumnValues&) = delete;

  // The grid sort whose last positions the Position column shows.
  void SetPositions(const model::GridSort* positions) { positions_ = positions; }
  // The report options' choices for team best-ball columns ("1 best ball" .. "5 best ball"
  // gives 1..5) and best-total columns ("Best 1 total score" .. "Best 8 total score" gives
  // 1..8); 0 while nothing is chosen. The report options keep them current.
  void SetBestBallChoice(int x) { bestBall_ = x; }
  void SetBestTotalChoice(int y) { bestTotal_ = y; }

  ColumnValue Value(std::string_view key, int rownumber) const override;
  // Whether the key reads something at all (an unknown key always gives empty text).
  bool HasReader(std::string_view key) const { return static_cast<bool>(lookupOf(key).read); }
  CustomFieldCaptions Captions() const override;

  // What a key reads: round is the round digit of a "T" key (0 = the active round), number
  // the hole or score type of the hole families.
  struct Reading;
  struct Lookup {
    std::function<ColumnValue(const Reading&)> read;
    int round = 0;
    int number = 0;
  };
  // One read of a key for a row.
  struct Reading {
    model::DataContext& context;
    const Lookup& lookup;
    int rownumber;
    int bestBall;
    int bestTotal;
  };

 private:
  const Lookup& lookupOf(std::string_view key) const;
  ColumnValue position(int rownumber) const;

  model::DataContext& context_;
  const model::GridSort* positions_;
  int bestBall_ = 0;
  int bestTotal_ = 0;
  mutable std::unordered_map<std::string, Lookup> resolved_;  // by the key as given
};

}  // namespace kr::reports
