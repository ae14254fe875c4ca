#pragma once
// The product grid of the updater's second page: installed products in rows 2 to 100 under
// the band of row 1, the other products of the catalogue from row 103 under the band of row
// 102, one pair of rows each (the product row and its message or description row), pairs
// three rows apart. Column 0 of a row with a button holds the address the button opens.
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::updater {

inline constexpr platform::GridColour kBandBack = 0x00D7FF;      // gold
inline constexpr platform::GridColour kUpToDateText = 0x215E21;  // dark green
inline constexpr platform::GridColour kProductBack = 0xE0E0E0;
inline constexpr platform::GridColour kNewVersionText = 0x0000FF;  // red
inline constexpr long kFirstInstalledRow = 2;
inline constexpr long kLastInstalledRow = 100;
inline constexpr long kOtherBandRow = 102;
inline constexpr long kFirstOtherRow = 103;
inline constexpr long kPairStep = 3;

enum ProductColumn : long { kMarginCol = 1, kNameCol = 2, kMajorCol = 3, kMinorCol = 4, kInfoCol = 6 };

// Empties the grid and lays out its columns, headers and the two bands.
void layOutProductGrid(platform::GridModel& grid);

// A product row: display name, major version and (for installed products) the installed
// version text, in bold on grey.
void setProductRow(platform::GridModel& grid, long row, const std::string& name, const std::string& major,
                   const std::string& version);
// The text of a message or description row, in the colour given.
void setMessage(platform::GridModel& grid, long row, const std::string& text, platform::GridColour colour);
// A button in column 6 of the row that opens the address kept in column 0.
void setButton(platform::GridModel& grid, long row, const std::string& caption, const std::string& address);

// Hides the unused rows of the installed part, from three below the last installed product
// row (row 2 when there is none) to row 100, and ends the grid one row below its last text.
void finishProductGrid(platform::GridModel& grid, long lastInstalledRow);

}  // namespace kr::updater
