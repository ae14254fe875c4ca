/*
 * Builds the roster record's layout on the first call and returns that same object from then on.
 */
#include "converter/version8/RosterListRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& RosterListRecord8::layout() {
  static const platform::RecordLayout layout(
      "RosterListRecord8", kSize, {Unused0, Unused2, Unused62, Name, AddressLine, Phone, Unused209, Unused213});
  return layout;
}

}  // namespace kr::converter::version8
