#pragma once
// The GUID of a record and the marker field that says one was assigned. Marking is one-way:
// setting "not assigned" leaves the marker as it is.
#include <string>
#include <string_view>

#include "platform/runtime/RecordLayout.h"

namespace kr::model {

template <class Record>
struct RecordGuid {
  static bool assigned(const platform::RecordBuffer& record) {
    return record.integer(Record::GuidMarker) == Record::kGuidAssignedMarker;
  }
  static void setAssigned(platform::RecordBuffer& record, bool value) {
    if (value) record.setInteger(Record::GuidMarker, Record::kGuidAssignedMarker);
  }
  static std::string guid(const platform::RecordBuffer& record) { return record.text(Record::Guid); }
  static void setGuid(platform::RecordBuffer& record, std::string_view value) { record.setText(Record::Guid, value); }
};

}  // namespace kr::model
