/*
 * Turns a record's date into stamp text, catching zero before the conversion.
 */
#include "exporters/ExportStamp.h"

#include "shared/DateStamps.h"

namespace kr::exporters {

std::string exportStamp(platform::Date date) {
  return date == 0 ? std::string(shared::kNeverStamp) : shared::DateToStamp(date);
}

}  // namespace kr::exporters
