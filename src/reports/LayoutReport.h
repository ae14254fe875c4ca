#pragma once
// A report built from a custom layout over a list of records: the layout formats the grid and
// fills one block per record, each record read first by the caller's reader (which sets the
// data objects the column values come from). The row header of each filled row holds the
// record's code.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::platform {
class GridModel;
}

namespace kr::reports {

class GridClass;

struct LayoutRecord {
  long number = 0;
  std::string code;  // written into the row header
};

// False (grid untouched) when the layout does not load.
bool buildLayoutReport(GridClass& layout, std::string_view name, std::string_view extension, platform::GridModel& grid,
                       const std::vector<LayoutRecord>& records, const std::function<void(long)>& readRecord);

}  // namespace kr::reports
