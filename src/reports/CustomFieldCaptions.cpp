/*
 * Copies the custom-field captions out of the master record into fixed arrays and answers lookups
 * counted from 1. The result of fromProgram is a snapshot that later changes to the record don't
 * reach; the accessors share pick for their range check.
 */
#include "reports/CustomFieldCaptions.h"

#include "model/ProgramClass.h"

namespace kr::reports {
namespace {

// Field 1 is captions[0]; with N = 5, i = 0 or 6 gives empty text instead of reading outside the
// array.
template <std::size_t N>
std::string pick(const std::array<std::string, N>& captions, int i) {
  if (i < 1 || i > static_cast<int>(N)) return {};
  return captions[static_cast<std::size_t>(i - 1)];
}

}  // namespace

std::string CustomFieldCaptions::TourText(int i) const { return pick(tourText, i); }
std::string CustomFieldCaptions::Text(int i) const { return pick(text, i); }
std::string CustomFieldCaptions::Date(int i) const { return pick(date, i); }
std::string CustomFieldCaptions::Currency(int i) const { return pick(currency, i); }

CustomFieldCaptions CustomFieldCaptions::fromProgram(const model::ProgramClass& program) {
  CustomFieldCaptions captions;
  for (int i = 1; i <= 10; ++i) {
    captions.tourText[static_cast<std::size_t>(i - 1)] = program.MiscTourTextFieldName(i);
    captions.text[static_cast<std::size_t>(i - 1)] = program.MiscTextFieldName(i);
  }
  for (int i = 1; i <= 5; ++i) {
    captions.date[static_cast<std::size_t>(i - 1)] = program.MiscDateFieldName(i);
    captions.currency[static_cast<std::size_t>(i - 1)] = program.MiscCurrFieldName(i);
  }
  return captions;
}

}  // namespace kr::reports
