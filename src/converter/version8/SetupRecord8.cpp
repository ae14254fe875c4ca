/*
 * Builds the layout of the caption record once, on first use, and shares it with later callers.
 * The fields are listed in offset order.
 */
#include "converter/version8/SetupRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& SetupRecord8::layout() {
  static const platform::RecordLayout layout("SetupRecord8", kSize,
                                             {MiscInTourTextCaption, Unused15, Unused20, Unused22, Unused32, Unused34,
                                              Unused44, Unused48, Unused49, Unused89, Unused95, MiscTextCaption});
  return layout;
}

}  // namespace kr::converter::version8
