#pragma once
// What one program's build of the data classes does differently from the main program's.
// Each program hands its build to its DataContext; the main program's is the default.
#include <cstddef>
#include <optional>

#include "model/records/TournamentRecord.h"

namespace kr::model {

struct DataClassBuild {
  // Bytes of the tournament control record this build reads and writes (a prefix of the
  // main program's record); the build has no members for the fields behind it.
  std::size_t controlRecordLength = records::TournamentRecord::kSize;
  // A control record without the version stamp gets the later fields' defaults on reading.
  bool upgradeControlRecord = true;
  // The highest golfer tee group GroupTee keeps; other values are stored as 1.
  int highestGroupTee = 5;
  // Limits of the typed putts and adjusted score; none means the value is stored unchanged.
  std::optional<int> puttsLimit = 200;
  std::optional<int> adjustedScoreLimit = 250;

  static DataClassBuild mainProgram() { return {}; }
  // The old-version converter: the control record up to the Peoria holes, read without a
  // version check, tee groups up to 9 and no limits on putts and adjusted scores.
  static DataClassBuild converter() {
    return {records::TournamentRecord::kConverterSize, false, 9, std::nullopt, std::nullopt};
  }

  bool controlRecordHolds(const platform::FieldDef& field) const {
    return static_cast<std::size_t>(field.end()) <= controlRecordLength;
  }
};

}  // namespace kr::model
