/*
 * Carries a view from opening to saving. Opening replaces the grid object and makes a chooser over
 * its catalogue; the editor then moves columns and sets the frozen count, and save writes the
 * chosen order and headers back before the file is written. The frozen count lives in the grid
 * object itself, while the column choice stays in the chooser until save.
 */
#include "reports/editors/ViewBuilderModel.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"
#include "reports/ColumnValueSource.h"
#include "reports/editors/LayoutNames.h"
#include "reports/editors/ViewList.h"

namespace kr::reports {

// view_ is built from dataFolder_ and source_, so these must stay declared before it.
ViewBuilderModel::ViewBuilderModel(std::filesystem::path dataFolder, std::string listType, std::string extension,
                                   const ColumnValueSource* source)
    : dataFolder_(std::move(dataFolder)),
      listType_(std::move(listType)),
      extension_(std::move(extension)),
      source_(source),
      view_(dataFolder_, source) {
  buildCatalogue();
}

void ViewBuilderModel::buildCatalogue() {
  GridColumnClass catalogue;
  if (source_ != nullptr) catalogue.SetCaptions(source_->Captions());
  catalogue.AssignColumnProperties(listType_, false);
  view_.SetGridColProp(std::move(catalogue));
  // Refers to the catalogue now held by the view, so it has to follow the move above.
  chooser_ = std::make_unique<ColumnChooser>(view_.GridColProp());
}

BuilderOpening ViewBuilderModel::openNew() {
  view_ = GridClass(dataFolder_, source_);
  view_.SetListType(listType_);
  buildCatalogue();
  openingName_.clear();
  return BuilderOpening::Ready;
}

// Loads into a fresh grid object and rebuilds the chosen list from the stored order; a view that
// does not load gets a new catalogue and an empty chosen list.
BuilderOpening ViewBuilderModel::openEdit(std::string_view name) {
  view_ = GridClass(dataFolder_, source_);
  openingName_ = typedLayoutName(name);
  const int lastColumn = view_.LoadGridList(openingName_, extension_, nullptr, 1);
  // Set after the load, so the builder's own list type holds whatever the load did.
  view_.SetListType(listType_);
  if (lastColumn <= 0) {
    buildCatalogue();
    return BuilderOpening::Unreadable;
  }
  // Passes the loaded count through the clamp, so a stored 6 becomes 4.
  setFrozen(view_.ListNumberofColsFrozen());
  // Must precede setChosen, which looks the keys up in the chooser's catalogue.
  chooser_ = std::make_unique<ColumnChooser>(view_.GridColProp());
  std::vector<std::string> keys;
  for (int col = 1; col <= view_.ColumnCount(); ++col) keys.push_back(view_.ColumnOrder(col));
  chooser_->setChosen(keys);
  if (isPermanentName(openingName_)) {
    // An empty opening name forces the user to name the copy, as checkSave refuses an empty one.
    openingName_.clear();
    return BuilderOpening::PermanentCopy;
  }
  return BuilderOpening::Ready;
}

bool ViewBuilderModel::addColumn(std::size_t from, std::size_t before) {
  if (!chooser_->add(from, before)) return false;
  resetColumnWidths();
  return true;
}

bool ViewBuilderModel::removeColumn(std::size_t from, std::size_t before) {
  if (!chooser_->remove(from, before)) return false;
  resetColumnWidths();
  return true;
}

void ViewBuilderModel::setFrozen(int columns) {
  view_.SetListNumberofColsFrozen(static_cast<std::int16_t>(std::clamp(columns, 0, kMostFrozenColumns)));
}

// The first test that applies decides: name missing, name refused, no columns, then a file that
// would be replaced. The opening name, compared without case, skips the replace question.
BuilderSave ViewBuilderModel::checkSave(std::string_view nameBox) const {
  BuilderSave check;
  check.name = typedLayoutName(nameBox);
  check.outcome = BuilderSave::Outcome::Refused;
  check.title = "Notice";
  if (check.name.empty()) {
    check.text = "You did not enter a name for your View.";
  } else if (!isAcceptableLayoutName(check.name, extension_, openingName_)) {
    check.text = kNameRefusedNotice;
  } else if (chooser_->chosen().empty()) {
    check.text = "This view has no columns.";
    check.showColumns = true;
  } else if (!platform::EqualsText(check.name, openingName_) && viewFileExists(dataFolder_, check.name, extension_)) {
    check.outcome = BuilderSave::Outcome::AskReplace;
    check.text = "A view with this name already exists.  Do you want to replace that view with this view?";
    check.title = "Replace existing view with this view?";
  } else {
    check.outcome = BuilderSave::Outcome::Ready;
    check.text.clear();
    check.title.clear();
  }
  return check;
}

// Relies on checkSave having been called, as neither the name nor an empty column list is tested
// here.
bool ViewBuilderModel::save(const std::string& name) {
  view_.SetListType(listType_);
  int col = 0;
  for (const ChooserRow& row : chooser_->chosen()) {
    // Column positions count from 1, hence the increment before use.
    view_.SetColumnOrder(++col, row.key);
    if (GridColumnClass* definition = view_.GridColProp().GridColumns.Find(row.key))
      definition->ColumnHeaderName = row.header;
  }
  return view_.SaveGridList(name, extension_, nullptr, 1);
}

}  // namespace kr::reports
