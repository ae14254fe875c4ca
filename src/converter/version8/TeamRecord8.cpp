/*
 * Assembles the team record's layout from its field definitions on first use and keeps it for
 * later calls.
 */
#include "converter/version8/TeamRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& TeamRecord8::layout() {
  static const platform::RecordLayout layout("TeamRecord8", kSize,
                                             {Unused0, TeeTime, StartHole, StartHoleLetter, Cart1, Cart2, Unused76});
  return layout;
}

}  // namespace kr::converter::version8
