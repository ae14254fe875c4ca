#pragma once
// The settings of the two printing dialogs, kept per list or report layout in a small
// comma-separated file of the data folder, and how they turn into a grid's print settings.
//   list   <GridName><ext>2: title box, title lines 1 and 2 / the eight boxes and the style /
//          the four margins in inches
//   report <GridName><ext>3: the style / the four margins / shading and border boxes
// A file that is missing or cannot be read leaves the values read before the failure.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/grid/GridTypes.h"
#include "platform/print/PageHeader.h"
#include "platform/runtime/Currency.h"

namespace kr::reports {

// The style options: "Smart" printing (fit all columns on one page), portrait, landscape.
enum class PrintStyle : int { Smart = 0, Portrait = 1, Landscape = 2 };

struct PrintMargins {
  platform::Currency left, right, top, bottom;  // inches
  bool operator==(const PrintMargins&) const = default;
};
// The largest margin a setup keeps; a larger one is set to 0 before the file is written.
inline constexpr double kMaxMarginInches = 3;
void dropMarginsOverLimit(PrintMargins& margins);

struct ListPrintSetup {
  bool titleOn = true;
  std::string title1, title2;
  bool pageNumbers = true, reportDate = true;
  bool colHeaders = true, rowHeaders = false, shadows = true, gridLines = true, colour = true;
  PrintStyle style = PrintStyle::Smart;
  PrintMargins margins;
  bool operator==(const ListPrintSetup&) const = default;

  // The dialog's values before its file is read: title line 1 is the grid's name.
  static ListPrintSetup defaults(std::string_view gridName);
};

struct ReportPrintSetup {
  PrintStyle style = PrintStyle::Smart;
  PrintMargins margins;
  bool shading = true;  // "Print Shading \ Background Colors"
  bool border = false;  // "Print Border around report"
  bool operator==(const ReportPrintSetup&) const = default;
};

// "<GridName><ext>2" and "<GridName><ext>3" in the folder.
std::filesystem::path listSetupFile(const std::filesystem::path& folder, std::string_view gridName,
                                    std::string_view extension);
std::filesystem::path reportSetupFile(const std::filesystem::path& folder, std::string_view gridName,
                                      std::string_view extension);

// Reads over the values given; false when the file was missing or ended early.
bool loadListSetup(const std::filesystem::path& file, ListPrintSetup& setup);
bool loadReportSetup(const std::filesystem::path& file, ReportPrintSetup& setup);
// Drops margins over the limit in the setup, then writes it; false when it could not be written.
bool saveListSetup(const std::filesystem::path& file, ListPrintSetup& setup);
bool saveReportSetup(const std::filesystem::path& file, ReportPrintSetup& setup);

// The list's page header: page number left and date right in Arial 12 bold, the titles
// centred in Arial 14 bold, line 2 under line 1; none when the title box is off. today is
// the date as the header shows it.
platform::PageHeader listPageHeader(const ListPrintSetup& setup, std::string_view today);

// The print job name of every printout.
inline constexpr const char* kPrintJobName = "Ostrelle";
void applyListSetup(const ListPrintSetup& setup, std::string_view today, platform::GridPrintSettings& print);
// Report grids print up to their last row and column, without headers, with grid lines.
void applyReportSetup(const ReportPrintSetup& setup, platform::GridPrintSettings& print);

}  // namespace kr::reports
