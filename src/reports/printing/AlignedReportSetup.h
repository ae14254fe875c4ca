#pragma once
// The print setup that the label, card and sign reports write for their own layout, so that
// the printout lines up with the stock it is printed on: the style, the left and top margins
// from the options' alignment bars (hundredths of an inch), the right and bottom margins at
// the edge. Our print engine holds every margin below the printer's smallest margin at that
// margin, so the edge (and a negative alignment) means "as close as the printer prints".
#include <filesystem>
#include <string_view>

#include "reports/printing/PrintSetup.h"

namespace kr::reports {

inline constexpr double kEdgeMargin = -2;

// Rewrites "<layout><extension>3" in the data folder; shading and border keep their stored
// values. False when it could not be written.
bool saveAlignedReportSetup(const std::filesystem::path& dataFolder, std::string_view layout,
                            std::string_view extension, PrintStyle style, int alignLeft, int alignTop);

}  // namespace kr::reports
