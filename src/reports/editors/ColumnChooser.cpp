/*
 * Keeps the two lists in step over one catalogue. Choosing a group or setting the chosen keys
 * rebuilds the available list from the catalogue, while add and remove move single rows between
 * the lists without a rebuild. Keys are compared without case.
 */
#include "reports/editors/ColumnChooser.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"
#include "shared/CommaFile.h"

namespace kr::reports {

// The catalogue is kept by reference, so it must outlive the chooser and a replaced catalogue
// needs a new chooser.
ColumnChooser::ColumnChooser(const GridColumnClass& catalogue) : catalogue_(catalogue) { chooseGroup(1); }

std::string ColumnChooser::shownHeader(const ChooserRow& row) const {
  const std::string expanded = catalogue_.SetWildCardsForHeader(row.header, row.key);
  std::string shown;
  for (const char c : expanded) shown += c == '\r' ? std::string("<L>") : std::string(1, c);
  return shown;
}

std::vector<std::string> ColumnChooser::groupNames(std::string_view type, bool reportFlag) const {
  std::vector<std::string> names;
  for (int group = 1; group <= catalogue_.groupnum; ++group)
    names.push_back(catalogue_.GetGroupNames(group, type, reportFlag));
  return names;
}

ChooserRow ColumnChooser::rowOf(const GridColumnClass& definition) const {
  return {definition.DataFieldName, definition.ColumnDescription, definition.ColumnHeaderName, definition.groupnum,
          definition.ColumnFlag};
}

bool ColumnChooser::isChosen(std::string_view key) const {
  return std::any_of(chosen_.begin(), chosen_.end(),
                     [key](const ChooserRow& row) { return platform::EqualsText(row.key, key); });
}

void ColumnChooser::chooseGroup(int group) {
  group_ = group;
  available_.clear();
  for (const GridColumnClass& definition : catalogue_.GridColumns) {
    if (definition.groupnum != group) continue;
    ChooserRow row = rowOf(definition);
    // A repeatable column is listed even when chosen, so it can be added again.
    if (!row.repeatable() && isChosen(row.key)) continue;
    available_.push_back(std::move(row));
  }
}

std::vector<std::string> ColumnChooser::chosenKeys() const {
  std::vector<std::string> keys;
  for (const ChooserRow& row : chosen_) keys.push_back(row.key);
  return keys;
}

void ColumnChooser::setChosen(const std::vector<std::string>& keys) {
  chosen_.clear();
  for (const std::string& key : keys) {
    if (const GridColumnClass* definition = catalogue_.GridColumns.Find(key)) chosen_.push_back(rowOf(*definition));
  }
  // Rebuilt last, because the available list leaves out what is now chosen.
  chooseGroup(group_);
}

bool ColumnChooser::add(std::size_t from, std::size_t before) {
  if (from >= available_.size()) return false;
  // A copy, since the erase below would invalidate a reference into the list.
  const ChooserRow row = available_[from];
  // A position past the end is cut to the list's size: before = 9 with 3 chosen rows appends.
  chosen_.insert(chosen_.begin() + static_cast<std::ptrdiff_t>(std::min(before, chosen_.size())), row);
  if (!row.repeatable()) available_.erase(available_.begin() + static_cast<std::ptrdiff_t>(from));
  return true;
}

bool ColumnChooser::remove(std::size_t from, std::size_t before) {
  if (from >= chosen_.size()) return false;
  const ChooserRow row = chosen_[from];
  chosen_.erase(chosen_.begin() + static_cast<std::ptrdiff_t>(from));
  // A repeatable row never left the available list, so putting it back would show it twice.
  if (!row.repeatable()) {
    available_.insert(available_.begin() + static_cast<std::ptrdiff_t>(std::min(before, available_.size())), row);
  }
  return true;
}

void ColumnChooser::setHeader(std::size_t row, std::string_view header) {
  if (row >= chosen_.size()) return;
  const std::string text = shared::oneLineText(header);
  const ChooserRow& changed = chosen_[row];
  if (!changed.repeatable()) {
    chosen_[row].header = text;
    return;
  }
  const std::string key = changed.key;
  // A save writes headers into the one catalogue definition per key, so rows sharing a key must
  // agree or the last one would win.
  for (ChooserRow& other : chosen_) {
    if (platform::EqualsText(other.key, key)) other.header = text;
  }
}

}  // namespace kr::reports
