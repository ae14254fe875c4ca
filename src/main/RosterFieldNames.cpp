/*
 * Translates between the rows of the miscellaneous field list and the name fields of the master
 * record. Reading and storing both walk kMiscFieldRows, so a row index means the same field in
 * both directions; row 11, for example, is date 2. Only the program object's buffer is touched.
 */
#include "main/RosterFieldNames.h"

#include "model/ProgramClass.h"

namespace kr::main {

namespace {

constexpr const char* kSameInAll = " - value the same in all tournaments";

// Counts bytes, and leaves shorter names as they are.
std::string cut(const std::string& name) { return name.substr(0, std::min(name.size(), kMiscFieldNameLength)); }

}  // namespace

std::string miscFieldTypeText(MiscFieldKind kind) {
  switch (kind) {
    case MiscFieldKind::TourText: return "Text - value can be different in each tournament";
    case MiscFieldKind::Text: return std::string("Text") + kSameInAll;
    case MiscFieldKind::Date: return std::string("Date") + kSameInAll;
    case MiscFieldKind::Number: return std::string("Number #.##") + kSameInAll;
  }
  // Reached only by a value outside the enumeration.
  return {};
}

MiscFieldNames readMiscFieldNames(const model::ProgramClass& program) {
  MiscFieldNames names;
  for (int row = 0; row < kMiscFieldRowCount; ++row) {
    const MiscFieldRow field = kMiscFieldRows[row];
    switch (field.kind) {
      case MiscFieldKind::TourText: names[row] = program.MiscTourTextFieldName(field.number); break;
      case MiscFieldKind::Text: names[row] = program.MiscTextFieldName(field.number); break;
      case MiscFieldKind::Date: names[row] = program.MiscDateFieldName(field.number); break;
      case MiscFieldKind::Number: names[row] = program.MiscCurrFieldName(field.number); break;
    }
    // Cut on reading too, so a longer stored name cannot exceed the limit in the list.
    names[row] = cut(names[row]);
  }
  return names;
}

void storeMiscFieldNames(model::ProgramClass& program, const MiscFieldNames& names) {
  // All seventeen rows are written, so an empty name replaces the stored one.
  for (int row = 0; row < kMiscFieldRowCount; ++row) {
    const MiscFieldRow field = kMiscFieldRows[row];
    const std::string name = cut(names[row]);
    switch (field.kind) {
      case MiscFieldKind::TourText: program.SetMiscTourTextFieldName(field.number, name); break;
      case MiscFieldKind::Text: program.SetMiscTextFieldName(field.number, name); break;
      case MiscFieldKind::Date: program.SetMiscDateFieldName(field.number, name); break;
      case MiscFieldKind::Number: program.SetMiscCurrFieldName(field.number, name); break;
    }
  }
}

}  // namespace kr::main
