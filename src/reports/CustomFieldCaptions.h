#pragma once
// The club's own captions of the custom fields, as the master record holds them. The column
// catalogue shows them as descriptions and puts them into headers in place of placeholders.
#include <array>
#include <string>

namespace kr::model {
class ProgramClass;
}

namespace kr::reports {

struct CustomFieldCaptions {
  std::array<std::string, 10> tourText;  // MiscTourTextFieldName 1..10
  std::array<std::string, 10> text;      // MiscTextFieldName 1..10
  std::array<std::string, 5> date;       // MiscDateFieldName 1..5
  std::array<std::string, 5> currency;   // MiscCurrFieldName 1..5

  // Field i counted from 1; an index outside the field's range gives empty text.
  std::string TourText(int i) const;
  std::string Text(int i) const;
  std::string Date(int i) const;
  std::string Currency(int i) const;

  // The captions held in the master record buffer now.
  static CustomFieldCaptions fromProgram(const model::ProgramClass& program);
};

}  // namespace kr::reports
