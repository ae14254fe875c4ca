/*
 * Carries a layout from opening to saving. Opening replaces the grid object, then fills the
 * settings and the chooser from defaults or from the loaded file; the editor changes those two,
 * and save copies them back into the grid object, which writes the layout. The chooser refers to
 * the catalogue inside the grid object, so each opening makes a new chooser after the catalogue is
 * in place.
 */
#include "reports/editors/LayoutBuilderModel.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/BasicText.h"
#include "reports/ColumnValueSource.h"
#include "reports/editors/LayoutNames.h"
#include "reports/editors/ViewList.h"
#include "shared/CommaFile.h"

namespace kr::reports {
namespace {

constexpr const char* kDefaultFont = "ARIAL";
constexpr int kSmallestFontSize = 6;
// Replaces a size below the smallest one: 5 becomes 11, while 6 stays 6.
constexpr int kFontSizeForSmall = 11;

LayoutFont fontOf(std::string name, int size, int style) { return {std::move(name), size, style}; }

// Fills in an empty font name and an undersized font at saving only; the settings keep what was
// entered.
LayoutFont savedFont(LayoutFont font) {
  if (font.name.empty()) font.name = kDefaultFont;
  if (font.size < kSmallestFontSize) font.size = kFontSizeForSmall;
  return font;
}

}  // namespace

std::string fontBoxText(const LayoutFont& font) {
  static constexpr const char* kStyles[] = {"Regular", "Bold ", "Italic", "Bold Italic"};
  // The mask keeps the index within the four texts: style 3 (1 + 2) gives "Bold Italic", and
  // higher bits are dropped.
  return font.name + " - " + std::to_string(font.size) + "\n" + kStyles[font.style & 3];
}

// The members are declared in this order on purpose: layout_ is built from dataFolder_ and
// source_, which must be set before it.
LayoutBuilderModel::LayoutBuilderModel(std::filesystem::path dataFolder, std::string reportType, std::string extension,
                                       const ColumnValueSource* source)
    : dataFolder_(std::move(dataFolder)),
      reportType_(std::move(reportType)),
      extension_(std::move(extension)),
      source_(source),
      layout_(dataFolder_, source) {
  buildCatalogue();
}

// Positions are 1-based and others are ignored. Choice 1 becomes the first title of a new layout,
// so it has to be set before the layout is opened.
void LayoutBuilderModel::SetReportHeaderItem(int i, std::string choice) {
  if (i >= 1 && i <= 5) headerChoices_[static_cast<std::size_t>(i - 1)] = std::move(choice);
}

void LayoutBuilderModel::buildCatalogue() {
  GridColumnClass catalogue;
  // Captions go in before the column properties are assigned; without a source the catalogue is
  // built without them.
  if (source_ != nullptr) catalogue.SetCaptions(source_->Captions());
  catalogue.AssignColumnProperties(reportType_, true);
  layout_.SetGridColProp(std::move(catalogue));
  // Made only after the catalogue has moved into the layout, because the chooser keeps a reference
  // to that copy.
  chooser_ = std::make_unique<ColumnChooser>(layout_.GridColProp());
}

void LayoutBuilderModel::applyNewDefaults() {
  settings = LayoutSettings{};
  settings.golfersPerRow = 1;
  settings.title = fontOf(kDefaultFont, 15, 1);
  settings.columnHeaders = fontOf(kDefaultFont, 10, 1);
  settings.body = fontOf(kDefaultFont, 10, 0);
  settings.separator = true;
  settings.separatorRows = 5;
  settings.lineColour = 1;
  settings.titles = {headerChoices_[0], kNoLine, kNoLine};
  settings.pageNumber = true;
  settings.reportDate = true;
  settings.reportNumber = false;
  settings.reportNumberText = "CST";
}

// Starts from a fresh grid object so nothing of an earlier layout remains. With the opening name
// empty, saving under the name of an existing file brings the replace question.
BuilderOpening LayoutBuilderModel::openNew() {
  layout_ = GridClass(dataFolder_, source_);
  layout_.SetReportType(reportType_);
  buildCatalogue();
  openingName_.clear();
  applyNewDefaults();
  return BuilderOpening::Ready;
}

// Loads into a fresh grid object, copies its values into the settings within the ranges the
// controls allow, and then rebuilds the chosen list from the stored column order.
BuilderOpening LayoutBuilderModel::openEdit(std::string_view name) {
  layout_ = GridClass(dataFolder_, source_);
  openingName_ = typedLayoutName(name);
  settings = LayoutSettings{};
  const int count = layout_.LoadGridReport(openingName_, extension_, nullptr);
  if (count <= 0) {
    // A failed load may have left values behind, so the grid object is replaced once more before
    // the defaults are applied.
    layout_ = GridClass(dataFolder_, source_);
    layout_.SetReportType(reportType_);
    buildCatalogue();
    applyNewDefaults();
    return BuilderOpening::Unreadable;
  }
  const GridClass& l = layout_;
  // The lower bound of 1 also protects the division by this value further down.
  settings.golfersPerRow = std::clamp<int>(l.ReportGolferPerRow(), 1, 3);
  settings.title = fontOf(l.ReportTitleFont(), l.ReportTitleFontSize(), l.ReportTitleFontStyle());
  settings.columnHeaders =
      fontOf(l.ReportColumnHeaderFont(), l.ReportColumnHeaderFontSize(), l.ReportColumnHeaderFontStyle());
  settings.body = fontOf(l.ReportBodyFont(), l.ReportBodyFontSize(), l.ReportBodyFontStyle());
  settings.horizontalGrid = l.ReportShowHGrid();
  settings.verticalGrid = l.ReportShowVGrid();
  // One stored number holds both settings: 0 means no separator, and any other value is its row
  // count. For 0 the count is still raised to 1, so the control has a valid value if the separator
  // is turned on.
  settings.separator = l.ReportSeparatorLine() != 0;
  settings.separatorRows = std::clamp<int>(l.ReportSeparatorLine(), 1, 12);
  settings.lineColour = static_cast<int>(std::clamp<std::int32_t>(l.ReportSeparatorLineColor(), 1, 3));
  for (int i = 1; i <= 3; ++i) settings.titles[static_cast<std::size_t>(i - 1)] = l.ReportTitle(i);
  settings.pageNumber = l.ReportHeaderItem(1);
  settings.reportDate = l.ReportHeaderItem(2);
  settings.reportNumber = l.ReportHeaderItem(3);
  settings.reportNumberText = l.reportnum();

  // The chooser from before the load is replaced before any keys are set, so that rows come from
  // the loaded catalogue.
  chooser_ = std::make_unique<ColumnChooser>(layout_.GridColProp());
  std::vector<std::string> keys;
  // The stored order repeats the columns for each golfer in the row, so only the first block is
  // read: 12 columns at 3 per row give 4 keys.
  const int perBlock = count / settings.golfersPerRow;
  for (int col = 1; col <= perBlock; ++col) keys.push_back(l.ColumnOrder(col));
  chooser_->setChosen(keys);
  if (isPermanentName(openingName_)) {
    // The empty name makes checkSave refuse until the user has typed a name for the copy.
    openingName_.clear();
    return BuilderOpening::PermanentCopy;
  }
  return BuilderOpening::Ready;
}

bool LayoutBuilderModel::addColumn(std::size_t from, std::size_t before) {
  if (!chooser_->add(from, before)) return false;
  // Widths are reset only after a real move; a refused one leaves them as they were.
  resetColumnWidths();
  return true;
}

bool LayoutBuilderModel::removeColumn(std::size_t from, std::size_t before) {
  if (!chooser_->remove(from, before)) return false;
  resetColumnWidths();
  return true;
}

std::string LayoutBuilderModel::perRowLabel() const {
  return (reportType_.empty() ? std::string("Golfer") : reportType_) + "(s) per row.";
}

// Tests run from the name to the columns to the existing file, and the first that applies decides
// the result. Nothing is written here; the caller acts on the outcome.
BuilderSave LayoutBuilderModel::checkSave(std::string_view nameBox) const {
  BuilderSave check;
  check.name = typedLayoutName(nameBox);
  // Refused is the starting value, so the refusing branches need to set only their text.
  check.outcome = BuilderSave::Outcome::Refused;
  check.title = "Notice";
  if (check.name.empty()) {
    check.text = "You did not enter a name for your Report Layout.";
  } else if (!isAcceptableLayoutName(check.name, extension_, openingName_)) {
    check.text = kNameRefusedNotice;
  } else if (chooser_->chosen().empty()) {
    check.text = "This report layout has no columns.";
    check.showColumns = true;
  } else if (!platform::EqualsText(check.name, openingName_) && viewFileExists(dataFolder_, check.name, extension_)) {
    // Reached only when the name differs, without case, from the opening name; saving a layout
    // under its own name asks nothing.
    check.outcome = BuilderSave::Outcome::AskReplace;
    check.text = "A report layout with this name already exists.  Do you want to replace that layout with this layout?";
    check.title = "Replace existing report layout with this layout?";
  } else {
    check.outcome = BuilderSave::Outcome::Ready;
    check.text.clear();
    check.title.clear();
  }
  return check;
}

// Copies settings and chosen columns into the grid object and lets it write them. It repeats none
// of the name or column checks, so checkSave comes first. Ranges are clamped again because the
// settings are public and can hold any value.
bool LayoutBuilderModel::save(const std::string& name) {
  GridClass& l = layout_;
  const int perRow = std::clamp(settings.golfersPerRow, 1, 3);
  l.SetReportGolferPerRow(static_cast<std::int16_t>(perRow));
  const LayoutFont title = savedFont(settings.title);
  const LayoutFont headers = savedFont(settings.columnHeaders);
  const LayoutFont body = savedFont(settings.body);
  l.SetReportTitleFont(title.name);
  l.SetReportTitleFontSize(static_cast<std::int16_t>(title.size));
  l.SetReportTitleFontStyle(static_cast<std::int16_t>(title.style));
  l.SetReportColumnHeaderFont(headers.name);
  l.SetReportColumnHeaderFontSize(static_cast<std::int16_t>(headers.size));
  l.SetReportColumnHeaderFontStyle(static_cast<std::int16_t>(headers.style));
  l.SetReportBodyFont(body.name);
  l.SetReportBodyFontSize(static_cast<std::int16_t>(body.size));
  l.SetReportBodyFontStyle(static_cast<std::int16_t>(body.style));
  l.SetReportType(reportType_);
  // Stores 0 for no separator, the value openEdit reads back as off; otherwise 1 to 12 rows.
  l.SetReportSeparatorLine(
      static_cast<std::int16_t>(settings.separator ? std::clamp(settings.separatorRows, 1, 12) : 0));
  l.SetReportSeparatorLineColor(std::clamp(settings.lineColour, 1, 3));
  l.SetReportShowHGrid(settings.horizontalGrid);
  l.SetReportShowVGrid(settings.verticalGrid);
  l.SetReportHeaderItem(1, settings.pageNumber);
  l.SetReportHeaderItem(2, settings.reportDate);
  l.SetReportHeaderItem(3, settings.reportNumber);
  for (int i = 1; i <= 3; ++i)
    l.SetReportTitle(i, shared::oneLineText(settings.titles[static_cast<std::size_t>(i - 1)]));
  // Cut to three characters before trimming, so "AB CD" is stored as "AB".
  l.Setreportnum(platform::Trim(platform::Left(shared::oneLineText(settings.reportNumberText), 3)));

  const auto& chosen = chooser_->chosen();
  // Old numbers are cleared first, in a pass of their own, since the loop below fills in only
  // empty ones.
  for (const ChooserRow& row : chosen) {
    if (GridColumnClass* definition = l.GridColProp().GridColumns.Find(row.key)) definition->ColumnNumber.clear();
  }
  int col = 0;
  // Writes the chosen columns once per golfer in the row. With A and B chosen and 2 per row, the
  // order is 1 A, 2 B, 3 A, 4 B, while the positions restart in each block.
  for (int block = 1; block <= perRow; ++block) {
    int position = 0;
    for (const ChooserRow& row : chosen) {
      ++position;
      l.SetColumnOrder(++col, row.key);
      GridColumnClass* definition = l.GridColProp().GridColumns.Find(row.key);
      if (definition == nullptr) continue;
      definition->ColumnHeaderName = row.header;
      // The first position wins: a spacer chosen at positions 2 and 4 keeps "2".
      if (definition->ColumnNumber.empty()) definition->ColumnNumber = std::to_string(position);
    }
  }
  return l.SaveGridReport(name, extension_, nullptr);
}

}  // namespace kr::reports
