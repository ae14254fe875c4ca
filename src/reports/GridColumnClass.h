#pragma once
// The column catalogue: one column definition, and the catalogue of every column a view or
// report layout of one row type ("Players", "Player", "Team") may show.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reports/ColumnValue.h"
#include "reports/CustomFieldCaptions.h"

namespace kr::reports {

class GridColumnClass;
class ColumnValueSource;

// The entries of a catalogue in insertion order, found by key without regard to case.
class GridColumnCollection {
 public:
  GridColumnCollection();
  ~GridColumnCollection();
  GridColumnCollection(const GridColumnCollection&);
  GridColumnCollection& operator=(const GridColumnCollection&);
  GridColumnCollection(GridColumnCollection&&) noexcept;
  GridColumnCollection& operator=(GridColumnCollection&&) noexcept;

  // Adds an entry under its DataFieldName; false (nothing added) when the key is taken.
  bool Add(GridColumnClass column);
  // The entry of a key, or nullptr.
  GridColumnClass* Find(std::string_view key);
  const GridColumnClass* Find(std::string_view key) const;
  // Entry i counted from 1.
  GridColumnClass& Item(std::size_t i);
  const GridColumnClass& Item(std::size_t i) const;
  std::size_t Count() const;
  void Clear();

  std::vector<GridColumnClass>::const_iterator begin() const;
  std::vector<GridColumnClass>::const_iterator end() const;

 private:
  std::vector<GridColumnClass> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // upper-case key -> entry
};

class GridColumnClass {
 public:
  // Alignment
  static constexpr std::int16_t kAlignLeft = 0;
  static constexpr std::int16_t kAlignRight = 1;
  static constexpr std::int16_t kAlignCentre = 2;
  // DataType
  static constexpr std::int16_t kTypeDate = 0;
  static constexpr std::int16_t kTypeText = 1;
  static constexpr std::int16_t kTypeFloat = 2;
  static constexpr std::int16_t kTypeInteger = 3;
  static constexpr std::int16_t kTypeTime = 6;
  static constexpr std::int16_t kTypeCheckBox = 10;
  // ColumnFlag
  static constexpr std::int16_t kFlagText = 0;
  static constexpr std::int16_t kFlagNumberPlus = 2;
  static constexpr std::int16_t kFlagSpacer = 16;
  static constexpr std::int16_t kCatalogueWidth = 500;

  // Name of group 1..9 of a catalogue of this type for the editors' group list.
  std::string GetGroupNames(int group, std::string_view ReportType, bool ReportFlag) const;
  // The header text with its placeholders replaced by the custom-field captions.
  std::string SetWildCardsForHeader(std::string_view SearchHeaderText, std::string_view FieldName) const;
  // Fills GridColumns with the catalogue of ReportType; ReportFlag adds the special columns.
  void AssignColumnProperties(std::string_view ReportType, bool ReportFlag);
  // The value of a catalogue column for the records loaded in the data objects.
  ColumnValue RetrieveDataforGrid(std::string_view FieldName, int rownumber) const;

  std::string ColumnNumber;
  std::int16_t groupnum = 0;
  std::int16_t ColumnFlag = 0;
  std::string ColumnHeaderName;
  std::string ColumnDescription;
  std::string DataFieldName;
  std::int16_t Alignment = 0;
  std::int16_t Width = 0;
  std::int16_t DataType = 0;
  GridColumnCollection GridColumns;

  // The captions used for descriptions and header placeholders; the owner refreshes them
  // from the master record before building a catalogue or formatting a grid.
  const CustomFieldCaptions& Captions() const { return captions_; }
  void SetCaptions(CustomFieldCaptions captions) { captions_ = std::move(captions); }

  // Where column values come from (the program's data objects); without one every value
  // is empty text.
  const ColumnValueSource* ValueSource() const { return valueSource_; }
  void SetValueSource(const ColumnValueSource* source) { valueSource_ = source; }

 private:
  CustomFieldCaptions captions_;
  const ColumnValueSource* valueSource_ = nullptr;
};

}  // namespace kr::reports
