#pragma once
// Where the values of catalogue columns, and the club's captions of the custom fields,
// come from for the row being built.
#include <string_view>

#include "reports/ColumnValue.h"
#include "reports/CustomFieldCaptions.h"

namespace kr::reports {

class ColumnValueSource {
 public:
  virtual ~ColumnValueSource() = default;
  // The value of a column key; rownumber is the row's place in the sorted report body
  // (0 for lists). A key the source does not know gives empty text.
  virtual ColumnValue Value(std::string_view key, int rownumber) const = 0;
  // The captions held in the master record now.
  virtual CustomFieldCaptions Captions() const = 0;
};

}  // namespace kr::reports
