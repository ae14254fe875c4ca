/*
 * Loads and saves the list and report print setups and turns them into a grid's print settings.
 * The files hold bare values without names, so each load function must read in the order its save
 * function writes. Loading goes over the values already in the struct and stops at the first one
 * that is not there; saving first drops margins that are too large. The apply functions share the
 * style and margin step and then set headers, lines and colour in their own way.
 */
#include "reports/printing/PrintSetup.h"

#include <array>
#include <cmath>

#include "platform/runtime/BasicText.h"
#include "shared/CommaFile.h"

namespace kr::reports {

namespace {
using platform::Currency;

// This order is also the order of the margins in the file, as both reading and writing go through
// here; changing it would swap the margins of stored setups.
std::array<Currency*, 4> marginsOf(PrintMargins& m) { return {&m.left, &m.right, &m.top, &m.bottom}; }

// There are 1440 twips to the inch, rounded to the nearest whole one: 0.25 inch gives 360.
long twips(Currency inches) { return std::lround(inches.toDouble() * 1440); }

bool readFlag(shared::CommaFileReader& file, bool& flag) {
  const auto value = file.Integer();
  // A number other than 0 means on. Without a number the flag keeps its value and the false result
  // ends the caller's reading.
  if (value) flag = *value != 0;
  return value.has_value();
}

bool readStyle(shared::CommaFileReader& file, PrintStyle& style) {
  const auto value = file.Integer();
  // A number outside 0 to 2 leaves the style as it was but still counts as read, so the caller
  // goes on to the margins.
  if (value && *value >= 0 && *value <= 2) style = static_cast<PrintStyle>(*value);
  return value.has_value();
}

bool readMargins(shared::CommaFileReader& file, PrintMargins& margins) {
  for (Currency* margin : marginsOf(margins)) {
    const auto value = file.Currency();
    if (!value) return false;
    *margin = *value;
  }
  return true;
}

// The margins are not const only because marginsOf hands out pointers that can change them;
// writing leaves them alone.
void writeMargins(shared::CommaFileWriter& file, PrintMargins& margins) {
  for (Currency* margin : marginsOf(margins)) file.Currency(*margin);
  file.EndLine();
}

void applyStyleAndMargins(PrintStyle style, const PrintMargins& margins, platform::GridPrintSettings& print) {
  // The cast relies on the numbers given to PrintStyle: Smart is 0, so it leaves the orientation
  // to the printer and is marked by smartPrint instead.
  print.orientation = static_cast<int>(style);  // 0 the printer's own, 1 portrait, 2 landscape
  print.smartPrint = style == PrintStyle::Smart;
  print.marginLeft = twips(margins.left);
  print.marginRight = twips(margins.right);
  print.marginTop = twips(margins.top);
  print.marginBottom = twips(margins.bottom);
  print.jobName = kPrintJobName;
}
}  // namespace

// Only the upper side is checked: 3 stays 3 and 3.5 becomes 0, while a negative margin such as
// kEdgeMargin passes unchanged.
void dropMarginsOverLimit(PrintMargins& margins) {
  for (Currency* margin : marginsOf(margins))
    if (margin->toDouble() > kMaxMarginInches) *margin = Currency{};
}

ListPrintSetup ListPrintSetup::defaults(std::string_view gridName) {
  ListPrintSetup setup;
  setup.title1 = std::string(gridName);
  return setup;
}

std::filesystem::path listSetupFile(const std::filesystem::path& folder, std::string_view gridName,
                                    std::string_view extension) {
  // The "2" keeps this apart from the report setup of the same grid, which ends in "3": "List" and
  // ".abc" give "List.abc2" here.
  return folder / (std::string(gridName) + std::string(extension) + "2");
}

std::filesystem::path reportSetupFile(const std::filesystem::path& folder, std::string_view gridName,
                                      std::string_view extension) {
  return folder / (std::string(gridName) + std::string(extension) + "3");
}

bool loadListSetup(const std::filesystem::path& file, ListPrintSetup& setup) {
  auto reader = shared::CommaFileReader::Open(file);
  if (!reader) return false;
  if (!readFlag(*reader, setup.titleOn)) return false;
  for (std::string* title : {&setup.title1, &setup.title2}) {
    const auto text = reader->Text();
    if (!text) return false;
    *title = platform::Trim(*text);
  }
  // These seven flags must stand in the same order as in saveListSetup, or a stored box would come
  // back as another one.
  for (bool* flag : {&setup.pageNumbers, &setup.reportDate, &setup.colHeaders, &setup.rowHeaders, &setup.shadows,
                     &setup.gridLines, &setup.colour})
    if (!readFlag(*reader, *flag)) return false;
  return readStyle(*reader, setup.style) && readMargins(*reader, setup.margins);
}

bool loadReportSetup(const std::filesystem::path& file, ReportPrintSetup& setup) {
  auto reader = shared::CommaFileReader::Open(file);
  if (!reader) return false;
  // The && chain stops at the first value that fails, so everything after it keeps what the caller
  // passed in.
  return readStyle(*reader, setup.style) && readMargins(*reader, setup.margins) && readFlag(*reader, setup.shading) &&
         readFlag(*reader, setup.border);
}

bool saveListSetup(const std::filesystem::path& file, ListPrintSetup& setup) {
  dropMarginsOverLimit(setup.margins);
  shared::CommaFileWriter out;
  out.Integer(setup.titleOn);
  out.Text(platform::Trim(setup.title1));
  out.Text(platform::Trim(setup.title2));
  out.EndLine();
  // A new flag has to be added at the same place in loadListSetup; setups stored earlier would
  // then be read one value out of step.
  for (bool flag : {setup.pageNumbers, setup.reportDate, setup.colHeaders, setup.rowHeaders, setup.shadows,
                    setup.gridLines, setup.colour})
    out.Integer(flag);
  out.Integer(static_cast<int>(setup.style));
  out.EndLine();
  writeMargins(out, setup.margins);
  return out.Save(file);
}

bool saveReportSetup(const std::filesystem::path& file, ReportPrintSetup& setup) {
  dropMarginsOverLimit(setup.margins);
  shared::CommaFileWriter out;
  out.Integer(static_cast<int>(setup.style));
  out.EndLine();
  writeMargins(out, setup.margins);
  out.Integer(setup.shading);
  out.Integer(setup.border);
  out.EndLine();
  return out.Save(file);
}

platform::PageHeader listPageHeader(const ListPrintSetup& setup, std::string_view today) {
  using platform::HeaderAlign;
  platform::PageHeader header;
  if (!setup.titleOn) return header;
  const platform::GridFont titleFont{"Arial", 14, true};
  const platform::GridFont itemFont{"Arial", 12, true};
  if (setup.pageNumbers) {
    header.addText(HeaderAlign::Left, itemFont, "Page: ");
    header.addPageNumber(HeaderAlign::Left, itemFont);
  }
  if (setup.reportDate) header.addText(HeaderAlign::Right, itemFont, today);
  header.addText(HeaderAlign::Centre, titleFont, platform::Trim(setup.title1));
  // A second title made of blanks trims to nothing and adds no line to the header.
  if (!platform::Trim(setup.title2).empty()) {
    header.newLine();
    header.addText(HeaderAlign::Centre, titleFont, platform::Trim(setup.title2));
  }
  return header;
}

void applyListSetup(const ListPrintSetup& setup, std::string_view today, platform::GridPrintSettings& print) {
  applyStyleAndMargins(setup.style, setup.margins, print);
  print.useDataMax = true;
  print.colHeaders = setup.colHeaders;
  print.rowHeaders = setup.rowHeaders;
  print.shadows = setup.shadows;
  print.gridLines = setup.gridLines;
  print.colour = setup.colour;
  // A list setup has no border choice of its own, so the border goes with the shadows.
  print.border = setup.shadows;
  print.header = listPageHeader(setup, today).codes();
}

// The print header is left as it was, whereas applyListSetup replaces it.
void applyReportSetup(const ReportPrintSetup& setup, platform::GridPrintSettings& print) {
  applyStyleAndMargins(setup.style, setup.margins, print);
  print.useDataMax = false;
  print.colHeaders = false;
  print.rowHeaders = false;
  print.shadows = false;
  print.gridLines = true;
  // The shading choice acts through the grid's colour setting.
  print.colour = setup.shading;
  print.border = setup.border;
}

}  // namespace kr::reports
