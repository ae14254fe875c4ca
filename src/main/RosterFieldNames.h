#pragma once
// The names of the golfer's and tournament player's miscellaneous fields as "Roster Options"
// lists them: seventeen rows, each a kind of field and its number, stored in the master record.
#include <array>
#include <string>

namespace kr::model {
class ProgramClass;
}

namespace kr::main {

enum class MiscFieldKind { TourText, Text, Date, Number };
struct MiscFieldRow {
  MiscFieldKind kind;
  int number;  // 1..5 (dates 1..2)
};
inline constexpr int kMiscFieldRowCount = 17;
inline constexpr std::size_t kMiscFieldNameLength = 12;
using MiscFieldNames = std::array<std::string, kMiscFieldRowCount>;

inline constexpr MiscFieldRow kMiscFieldRows[kMiscFieldRowCount] = {
    {MiscFieldKind::TourText, 1}, {MiscFieldKind::TourText, 2}, {MiscFieldKind::TourText, 3},
    {MiscFieldKind::TourText, 4}, {MiscFieldKind::TourText, 5}, {MiscFieldKind::Text, 1},
    {MiscFieldKind::Text, 2},     {MiscFieldKind::Text, 3},     {MiscFieldKind::Text, 4},
    {MiscFieldKind::Text, 5},     {MiscFieldKind::Date, 1},     {MiscFieldKind::Date, 2},
    {MiscFieldKind::Number, 1},   {MiscFieldKind::Number, 2},   {MiscFieldKind::Number, 3},
    {MiscFieldKind::Number, 4},   {MiscFieldKind::Number, 5},
};

// The row's text in the "Miscellaneous field type" column.
std::string miscFieldTypeText(MiscFieldKind kind);
// The names stored in the master record, row by row, each at most 12 characters.
MiscFieldNames readMiscFieldNames(const model::ProgramClass& program);
// Stores the names (cut to 12 characters) into the master record buffer; the caller saves it.
void storeMiscFieldNames(model::ProgramClass& program, const MiscFieldNames& names);

}  // namespace kr::main
