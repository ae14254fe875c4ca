#pragma once
// One list view or one report layout: which catalogue columns it shows, in what order, with
// their widths and headers, and for a report layout its fonts, row heights, grid and
// separator lines, titles, header items, golfers per row, sort keys and filter settings.
// It reads and writes the view and layout files of the data folder, formats grids from them
// and fills their rows record by record.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reports/GridColumnClass.h"

namespace kr::platform {
class GridModel;
}

namespace kr::reports {

class ColumnValueSource;

class GridClass {
 public:
  // Files are read and written in dataFolder; values and captions come from source (none:
  // empty values and captions).
  explicit GridClass(std::filesystem::path dataFolder, const ColumnValueSource* source = nullptr);

  // ---- Files. name is the view or layout name, extension ".lm", ".lt", ".rm" or ".rt".
  // The number of the last view column (count + firstColumn - 1); 0 on failure.
  std::int16_t LoadGridList(std::string_view name, std::string_view extension, platform::GridModel* grid = nullptr,
                            int firstColumn = 1);
  // The number of layout columns; 0 on failure.
  std::int16_t LoadGridReport(std::string_view name, std::string_view extension, platform::GridModel* grid = nullptr);
  bool SaveGridList(std::string_view name, std::string_view extension, const platform::GridModel* grid = nullptr,
                    int firstColumn = 1);
  bool SaveGridReport(std::string_view name, std::string_view extension, const platform::GridModel* grid = nullptr);

  // ---- Formatting grids and building rows
  void FormatGridList(platform::GridModel& grid, bool rebuild, int firstColumn);
  void FormatColumnsList(platform::GridModel& grid, int firstColumn);
  void FormatGridReport(platform::GridModel& grid);
  // Fills the grid's current row (ActiveRow) from the first column on.
  void BuildRowList(platform::GridModel& grid, int firstColumn);
  // Fills the next row of the current golfer block and leaves the grid's current row on it.
  bool BuildRowReport(platform::GridModel& grid);
  void EndReportBuild(platform::GridModel& grid);
  void EndListBuild(platform::GridModel& grid);
  void SetRowHeight(platform::GridModel& grid, long row) const;
  void SetColWidth(platform::GridModel& grid, long col) const;

  // ---- Properties
  const std::string& ReportType() const { return reportType_; }
  void SetReportType(std::string v) { reportType_ = std::move(v); }
  std::int32_t NumTimesReportLoaded() const { return numTimesReportLoaded_; }
  void SetNumTimesReportLoaded(std::int32_t v) { numTimesReportLoaded_ = v; }
  const std::string& ListType() const { return listType_; }
  void SetListType(std::string v) { listType_ = std::move(v); }
  std::int32_t NumTimesListLoaded() const { return numTimesListLoaded_; }
  void SetNumTimesListLoaded(std::int32_t v) { numTimesListLoaded_ = v; }
  // Key of grid column i (from 1); "" past the end. Setting key i makes the list i long.
  std::string ColumnOrder(int i) const;
  void SetColumnOrder(int i, std::string key);
  // Number of keys in ColumnOrder (the grid's column count).
  int ColumnCount() const { return static_cast<int>(columnOrder_.size()); }
  std::string ReportTitle(int i) const;
  void SetReportTitle(int i, std::string v);
  bool ReportHeaderItem(int i) const;
  void SetReportHeaderItem(int i, bool v);
  const std::string& reportnum() const { return reportnum_; }
  void Setreportnum(std::string v) { reportnum_ = std::move(v); }
  std::int16_t ReportSeparatorLine() const { return reportSeparatorLine_; }
  void SetReportSeparatorLine(std::int16_t v) { reportSeparatorLine_ = v; }
  std::int32_t ReportSeparatorLineColor() const { return reportSeparatorLineColor_; }
  void SetReportSeparatorLineColor(std::int32_t v) { reportSeparatorLineColor_ = v; }
  std::int16_t ReportBodyFontStyle() const { return body_.style; }
  void SetReportBodyFontStyle(std::int16_t v) { body_.style = v; }
  const std::string& ReportBodyFont() const { return body_.name; }
  void SetReportBodyFont(std::string v) { body_.name = std::move(v); }
  std::int16_t ReportBodyFontSize() const { return body_.size; }
  void SetReportBodyFontSize(std::int16_t v) { body_.size = v; }
  std::int32_t ReportBodyRowHeight() const { return body_.rowHeight; }
  void SetReportBodyRowHeight(std::int32_t v) { body_.rowHeight = v; }
  const std::string& ReportColumnHeaderFont() const { return columnHeader_.name; }
  void SetReportColumnHeaderFont(std::string v) { columnHeader_.name = std::move(v); }
  std::int16_t ReportColumnHeaderFontStyle() const { return columnHeader_.style; }
  void SetReportColumnHeaderFontStyle(std::int16_t v) { columnHeader_.style = v; }
  std::int16_t ReportColumnHeaderFontSize() const { return columnHeader_.size; }
  void SetReportColumnHeaderFontSize(std::int16_t v) { columnHeader_.size = v; }
  std::int32_t ReportColumnHeaderRowHeight() const { return columnHeader_.rowHeight; }
  void SetReportColumnHeaderRowHeight(std::int32_t v) { columnHeader_.rowHeight = v; }
  std::int16_t ReportTitleFontStyle() const { return title_.style; }
  void SetReportTitleFontStyle(std::int16_t v) { title_.style = v; }
  std::int16_t ReportTitleFontSize() const { return title_.size; }
  void SetReportTitleFontSize(std::int16_t v) { title_.size = v; }
  const std::string& ReportTitleFont() const { return title_.name; }
  void SetReportTitleFont(std::string v) { title_.name = std::move(v); }
  std::int16_t ReportGolferPerRow() const { return reportGolferPerRow_; }
  void SetReportGolferPerRow(std::int16_t v) { reportGolferPerRow_ = v; }
  std::int16_t NumberRowsPerPage() const { return numberRowsPerPage_; }
  void SetNumberRowsPerPage(std::int16_t v) { numberRowsPerPage_ = v; }
  std::int16_t ListNumberofColsFrozen() const { return listNumberofColsFrozen_; }
  void SetListNumberofColsFrozen(std::int16_t v) { listNumberofColsFrozen_ = v; }
  bool ReportShowHGrid() const { return reportShowHGrid_; }
  void SetReportShowHGrid(bool v) { reportShowHGrid_ = v; }
  bool ReportShowVGrid() const { return reportShowVGrid_; }
  void SetReportShowVGrid(bool v) { reportShowVGrid_ = v; }
  // Sort key i (1..3): a column of the report grid, and True (-1) ascending or False (0).
  std::int16_t ColumnSorted(int i) const;
  void SetColumnSorted(int i, std::int16_t v);
  std::int16_t ColumnSortedHow(int i) const;
  void SetColumnSortedHow(int i, std::int16_t v);
  // Stored filter settings i (1..12).
  std::int16_t FilteredHowInt(int i) const;
  void SetFilteredHowInt(int i, std::int16_t v);
  std::string FilteredHowStr(int i) const;
  void SetFilteredHowStr(int i, std::string v);

  GridColumnClass& GridColProp() { return catalogue_; }
  const GridColumnClass& GridColProp() const { return catalogue_; }
  void SetGridColProp(GridColumnClass catalogue);

  // Gives each layout column's definition the text of its position inside its golfer
  // block at the key's first occurrence in that block ("1", "2", ...).
  void NumberColumnsInBlocks();

 private:
  struct FontSetting {
    std::string name;
    std::int16_t size = 0;
    std::int16_t style = 0;
    std::int32_t rowHeight = 0;
  };

  std::filesystem::path fileOf(std::string_view name, std::string_view extension, int part) const;
  void rebuildCatalogue(std::string_view type, bool reportFlag);
  void refreshCaptions();
  const GridColumnClass* definitionOf(int col) const;
  void formatColumn(platform::GridModel& grid, long col, const GridColumnClass& definition) const;
  void FormatColumnsReport(platform::GridModel& grid);
  void DrawSeparatorLine(platform::GridModel& grid, std::int32_t colourIndex, int borderType) const;
  std::string cellText(const GridColumnClass& definition, int rownumber) const;
  long widthLimit() const;

  std::filesystem::path dataFolder_;
  const ColumnValueSource* source_ = nullptr;
  GridColumnClass catalogue_;

  std::vector<std::string> columnOrder_;  // key of grid column i at [i - 1]
  std::string listType_;
  std::string reportType_;
  std::int16_t listNumberofColsFrozen_ = 0;
  std::int32_t numTimesListLoaded_ = 0;
  std::int32_t numTimesReportLoaded_ = 0;
  std::int16_t reportGolferPerRow_ = 1;
  FontSetting title_, columnHeader_, body_;
  bool reportShowHGrid_ = false;
  bool reportShowVGrid_ = false;
  std::int16_t reportSeparatorLine_ = 0;
  std::int32_t reportSeparatorLineColor_ = 0;
  std::array<std::string, 3> reportTitle_;
  std::string reportnum_;
  std::array<bool, 20> reportHeaderItem_{};
  std::array<std::int16_t, 3> columnSorted_{};
  std::array<std::int16_t, 3> columnSortedHow_{};
  std::array<std::int16_t, 12> filteredHowInt_{};
  std::array<std::string, 12> filteredHowStr_;
  std::int16_t numberRowsPerPage_ = 0;

  // Report build state
  int currentBlock_ = 1;
  long lastRowFilled_ = 1;
  long pageCounter_ = 0;
  int separatorCount_ = 0;
  int recordsBuilt_ = 0;
};

}  // namespace kr::reports
