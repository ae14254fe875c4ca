#pragma once
// The two column lists of the view and layout builders: the columns of one catalogue group
// still available, and the columns chosen for the view or layout in their order. Columns
// flagged as repeatable (spacers and lines) stay available when added and are not put back
// when removed; every other column is in exactly one of the lists.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reports/GridColumnClass.h"

namespace kr::reports {

struct ChooserRow {
  std::string key;  // DataFieldName
  std::string description;
  std::string header;
  int group = 0;
  int flag = 0;  // ColumnFlag
  bool repeatable() const { return (flag & GridColumnClass::kFlagSpacer) != 0; }
};

class ColumnChooser {
 public:
  // catalogue: a catalogue built for the view or layout type; its entries give the rows.
  explicit ColumnChooser(const GridColumnClass& catalogue);

  // The row's header as the user reads it: custom field names in place of their tags (the
  // header itself keeps the tags, so a view follows a renamed field); line breaks stay "<L>".
  std::string shownHeader(const ChooserRow& row) const;

  // Names of groups 1 to the catalogue's highest group.
  std::vector<std::string> groupNames(std::string_view type, bool reportFlag) const;
  // Shows group (1..) in the available list: its catalogue columns less those chosen.
  void chooseGroup(int group);
  int group() const { return group_; }

  const std::vector<ChooserRow>& available() const { return available_; }
  const std::vector<ChooserRow>& chosen() const { return chosen_; }
  std::vector<std::string> chosenKeys() const;

  // Fills the chosen list with the catalogue columns of keys (headers from the catalogue's
  // definitions); unknown keys are skipped. The available list is rebuilt.
  void setChosen(const std::vector<std::string>& keys);

  // Moves available row `from` into the chosen list before position `before` (the list's
  // size appends); false when `from` is not a row.
  bool add(std::size_t from, std::size_t before);
  // Moves chosen row `from` back into the available list before `before`; false when
  // `from` is not a row.
  bool remove(std::size_t from, std::size_t before);

  // Sets the header of chosen row `row` as the view and layout files keep it (line breaks
  // become spaces); a repeatable column's other chosen rows take the same header.
  void setHeader(std::size_t row, std::string_view header);

 private:
  bool isChosen(std::string_view key) const;
  ChooserRow rowOf(const GridColumnClass& definition) const;

  const GridColumnClass& catalogue_;
  std::vector<ChooserRow> available_;
  std::vector<ChooserRow> chosen_;
  int group_ = 1;
};

}  // namespace kr::reports
