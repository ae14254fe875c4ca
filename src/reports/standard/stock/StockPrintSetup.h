#pragma once
// The print setup that printed stock (label sheets, cart signs) writes for its layout before
// each build, so that the page lines up with the stock: portrait, the right and bottom margins
// at the edge and the left and top margins from the options' alignment bars.
//
// The edge margin is -2 inches: below any margin a setup keeps, the print engine takes the
// printer's own smallest margin for it. Any negative margin reads the same way, so an
// alignment up or to the left prints at the printer's smallest margin.
#include <filesystem>
#include <optional>
#include <string>

namespace kr::reports {

inline constexpr double kEdgeMargin = -2;

// Hundredths of an inch, as the alignment bars give them.
struct StockAlignment {
  int horizontal = 0, vertical = 0;
};

// Rewrites the setup of layout/extension in the data folder; without an alignment the left and
// top margins stay as stored.
void saveStockPrintSetup(const std::filesystem::path& dataFolder, const std::string& layout,
                         const std::string& extension, std::optional<StockAlignment> alignment);

}  // namespace kr::reports
