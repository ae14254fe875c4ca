#pragma once
// Where the values of catalogue columns come from for the row being built.
#include <string_view>

#include "reports/ColumnValue.h"

namespace kr::reports {

class ColumnValueSource {
 public:
  virtual ~ColumnValueSource() = default;
  // The value of a column key; rownumber is the row's place in the sorted report body
  // (0 for lists). A key the source does not know gives empty text.
  virtual ColumnValue Value(std::string_view key, int rownumber) const = 0;
};

}  // namespace kr::reports
