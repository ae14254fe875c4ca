#pragma once
// What one program's build of the data classes does differently from the main program's.
// Each program hands its build to its DataContext; the main program's is the default.
#include <cstddef>
#include <optional>
#include <string>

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
  // BlankPlayerRecord dates the golfer's birthday today; a build without a birthday leaves it blank.
  bool golferBirthday = true;
  // Equitable stroke control modes 19 and 28 cap every hole at par plus a step of the course
  // handicap (4 at 19 / 33 or more, 3 at 10 / 19, 2 at 1, else 1) instead of the maximum of
  // modes 9 and 18.
  bool parPlusStepStrokeControl = false;
  // The pattern dates are shown in; empty: the system's month/day/year patterns.
  std::string dateFormat;

  static DataClassBuild mainProgram() { return {}; }
  // The old-version converter: the control record up to the Peoria holes, read without a
  // version check, tee groups up to 9 and no limits on putts and adjusted scores.
  static DataClassBuild converter() {
    DataClassBuild build;
    build.controlRecordLength = records::TournamentRecord::kConverterSize;
    build.upgradeControlRecord = false;
    build.highestGroupTee = 9;
    build.puttsLimit = std::nullopt;
    build.adjustedScoreLimit = std::nullopt;
    return build;
  }

  // The transfer program: the control record without its last 36 bytes (identifier flag,
  // identifier and carry-decimals option, which a save leaves as stored, so its course
  // handicaps are always whole), no birthday, the par-plus-step stroke control, and dates in
  // the pattern it read from the system at start.
  static DataClassBuild transfer(std::string dateFormat) {
    DataClassBuild build;
    build.controlRecordLength = records::TournamentRecord::kTransferSize;
    build.golferBirthday = false;
    build.parPlusStepStrokeControl = true;
    build.dateFormat = std::move(dateFormat);
    return build;
  }

  // The pattern dates are shown in: the build's own, else the system pattern given.
  std::string datePattern(std::string systemPattern) const { return dateFormat.empty() ? systemPattern : dateFormat; }

  bool controlRecordHolds(const platform::FieldDef& field) const {
    return static_cast<std::size_t>(field.end()) <= controlRecordLength;
  }
};

}  // namespace kr::model
