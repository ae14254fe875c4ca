/*
 * Describes the fields of a 733-byte record in one table, built on the first call and shared by
 * later ones.
 */
#include "transfer/TransferRosterRecords.h"

namespace kr::transfer {

const platform::RecordLayout& AVSystemRecord::layout() {
  static const platform::RecordLayout table("AVSystemRecord", kSize,
                                            {Version, Text128, Text60, Number, Marker, FontNames});
  return table;
}

}  // namespace kr::transfer
