#pragma once
// The "Report Layout Builder" without its controls: the layout being built, its chosen
// columns, golfers per row, header, fonts and lines, and the checks and writing of a save.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "reports/GridClass.h"
#include "reports/editors/BuilderSave.h"
#include "reports/editors/ColumnChooser.h"

namespace kr::reports {

struct LayoutFont {
  std::string name;
  int size = 0;
  int style = 0;  // 1 bold plus 2 italic
};

// A font box's text: "<name> - <size>", a line break, and "Bold ", "Italic", "Bold Italic"
// or "Regular".
std::string fontBoxText(const LayoutFont& font);

// What the layout builder's controls hold.
struct LayoutSettings {
  int golfersPerRow = 1;  // 1 to 3
  LayoutFont title, columnHeaders, body;
  bool horizontalGrid = false;
  bool verticalGrid = false;
  bool separator = false;
  int separatorRows = 1;  // 1 to 12
  int lineColour = 1;     // 1 light gray, 2 gray, 3 black
  std::array<std::string, 3> titles;
  bool pageNumber = false;
  bool reportDate = false;
  bool reportNumber = false;
  std::string reportNumberText;
};

class LayoutBuilderModel {
 public:
  static constexpr const char* kNoLine = "(No line)";

  // reportType "Players", "Player" or "Team"; extension ".rm" or ".rt".
  LayoutBuilderModel(std::filesystem::path dataFolder, std::string reportType, std::string extension,
                     const ColumnValueSource* source = nullptr);

  // The caller's choices for the title lines (1 to 5; missing ones stay empty).
  void SetReportHeaderItem(int i, std::string choice);
  const std::array<std::string, 5>& headerChoices() const { return headerChoices_; }

  BuilderOpening openNew();
  // Loads the layout without a grid; a permanent layout opens as a copy with an empty name,
  // and one that cannot be loaded opens with no columns and the settings of a new layout.
  BuilderOpening openEdit(std::string_view name);
  const std::string& openingName() const { return openingName_; }

  ColumnChooser& columns() { return *chooser_; }
  bool addColumn(std::size_t from, std::size_t before);
  bool removeColumn(std::size_t from, std::size_t before);
  const GridClass& layout() const { return layout_; }
  LayoutSettings settings;

  // "Golfer(s) per row." without a type, else the type and "(s) per row.".
  std::string perRowLabel() const;
  // The columns and row heights are sized anew at the next use.
  void resetColumnWidths() { layout_.SetNumTimesReportLoaded(0); }

  BuilderSave checkSave(std::string_view nameBox) const;
  // Writes both parts of the layout under name; false when they cannot be written.
  bool save(const std::string& name);

 private:
  void buildCatalogue();
  void applyNewDefaults();

  std::filesystem::path dataFolder_;
  std::string reportType_, extension_;
  const ColumnValueSource* source_;
  GridClass layout_;
  std::unique_ptr<ColumnChooser> chooser_;
  std::array<std::string, 5> headerChoices_;
  std::string openingName_;
};

}  // namespace kr::reports
