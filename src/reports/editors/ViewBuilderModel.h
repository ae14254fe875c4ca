#pragma once
// The "View Builder" without its controls: the view being built, its chosen columns and
// frozen columns, and the checks and writing of a save.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "reports/GridClass.h"
#include "reports/editors/BuilderSave.h"
#include "reports/editors/ColumnChooser.h"

namespace kr::reports {

class ViewBuilderModel {
 public:
  static constexpr int kMostFrozenColumns = 4;

  // listType "Players" or "Player"; extension ".lm" or ".lt".
  ViewBuilderModel(std::filesystem::path dataFolder, std::string listType, std::string extension,
                   const ColumnValueSource* source = nullptr);

  BuilderOpening openNew();
  // Loads the view without a grid; a permanent view opens as a copy with an empty name.
  BuilderOpening openEdit(std::string_view name);
  // The name the builder was opened with, as the name box shows it.
  const std::string& openingName() const { return openingName_; }

  ColumnChooser& columns() { return *chooser_; }
  // Moves a column between the lists (ColumnChooser::add and remove); a move sizes the
  // columns anew at the next use.
  bool addColumn(std::size_t from, std::size_t before);
  bool removeColumn(std::size_t from, std::size_t before);
  const GridClass& view() const { return view_; }
  const std::string& listType() const { return listType_; }

  int frozen() const { return view_.ListNumberofColsFrozen(); }
  // 0 to 4; other values are clamped.
  void setFrozen(int columns);
  // The columns are sized anew at the next use (after a move and from the reset button).
  void resetColumnWidths() { view_.SetNumTimesListLoaded(0); }

  // Checks the name box's text and the chosen columns before a save.
  BuilderSave checkSave(std::string_view nameBox) const;
  // Writes the view under name; false when the file cannot be written.
  bool save(const std::string& name);

 private:
  void buildCatalogue();

  std::filesystem::path dataFolder_;
  std::string listType_, extension_;
  const ColumnValueSource* source_;
  GridClass view_;
  std::unique_ptr<ColumnChooser> chooser_;
  std::string openingName_;
};

}  // namespace kr::reports
