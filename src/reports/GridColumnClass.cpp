/*
 * Connects a catalogue object to its column tables and its value source, and resolves header
 * placeholders. Cell values come from the ColumnValueSource set by the owner, which is held as a
 * plain pointer and must outlive its use. Headers keep their tags in the catalogue;
 * SetWildCardsForHeader turns them into captions on each call.
 */
#include "reports/GridColumnClass.h"

#include <array>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/ColumnValueSource.h"
#include "reports/GridColumnCatalogue.h"

namespace kr::reports {

using platform::EqualsText;
using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Right;

std::string GridColumnClass::GetGroupNames(int group, std::string_view ReportType, bool ReportFlag) const {
  return catalogue::groupName(group, ReportType, ReportFlag);
}

void GridColumnClass::AssignColumnProperties(std::string_view ReportType, bool ReportFlag) {
  catalogue::build(*this, ReportType, ReportFlag);
}

ColumnValue GridColumnClass::RetrieveDataforGrid(std::string_view FieldName, int rownumber) const {
  if (valueSource_ == nullptr) return {};
  return valueSource_->Value(FieldName, rownumber);
}

namespace {

bool startsWithText(std::string_view text, std::string_view prefix) {
  return EqualsText(Left(text, Len(prefix)), prefix);
}

// The caption that "<FIELDNAME>" stands for on the column of a key.
std::string fieldNameCaption(std::string_view key, const CustomFieldCaptions& captions) {
  // With "MiscT3X" the last two characters "3X" are read as 3; without the trailing X the last
  // character alone is the number.
  const bool miscWithX = EqualsText(Right(key, 1), "X") && InStr(1, key, "Misc", true) > 0;
  const int k = static_cast<int>(platform::Val(Right(key, miscWithX ? 2 : 1)));
  if (startsWithText(key, "MiscD")) return captions.Date(k);
  if (startsWithText(key, "MiscT")) return captions.Text(k);
  if (startsWithText(key, "MiscC")) return captions.Currency(k);
  if (startsWithText(key, "RMiscT") || startsWithText(key, "TMiscT")) return captions.TourText(k);
  return std::string(key);
}

// A number outside 1 to 17 gives an empty caption, so its tag disappears from the header.
std::string miscTagCaption(int n, const CustomFieldCaptions& captions) {
  if (n >= 1 && n <= 5) return captions.TourText(n);
  if (n >= 6 && n <= 10) return captions.Text(n - 5);
  if (n == 11 || n == 12) return captions.Date(n - 10);
  if (n >= 13 && n <= 17) return captions.Currency(n - 12);
  return {};
}

}  // namespace

std::string GridColumnClass::SetWildCardsForHeader(std::string_view SearchHeaderText,
                                                   std::string_view FieldName) const {
  std::string result(SearchHeaderText);

  static constexpr std::string_view kFieldName = "<FIELDNAME>";
  // Only the first tag is replaced. This runs first, so tags inside an inserted caption are still
  // seen by the steps below.
  if (long at = InStr(1, result, kFieldName, true); at > 0) {
    result = Left(result, at - 1) + platform::Trim(fieldNameCaption(FieldName, captions_)) +
             Mid(result, at + Len(kFieldName));
  }

  static constexpr std::string_view kMiscTag = "<MISCFIELDNAME";
  if (long at = InStr(1, result, kMiscTag, true); at > 0) {
    // For tag number 7 at the start of the header, the digit is at position 15 and the bracket at
    // 16, so n is 7 and the caption is Text(2). A tag with no closing bracket stays as it is.
    const long close = InStr(at, result, ">");
    if (close > 0) {
      const long digitsAt = at + Len(kMiscTag);
      const int n = static_cast<int>(platform::Val(Mid(result, digitsAt, close - digitsAt)));
      result = Left(result, at - 1) + miscTagCaption(n, captions_) + Mid(result, close + 1);
    }
  }

  static constexpr std::string_view kLineBreak = "<L>";
  // The search resumes at the same place, which now holds the carriage return, so adjacent tags
  // are replaced too.
  for (long at = InStr(1, result, kLineBreak, true); at > 0; at = InStr(at, result, kLineBreak, true)) {
    result = Left(result, at - 1) + "\r" + Mid(result, at + Len(kLineBreak));
  }
  return result;
}

}  // namespace kr::reports
