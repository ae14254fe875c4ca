#pragma once
// A data folder with version-8 files, converted, and read back through the main program's
// build of the data classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converter/Convert80to90Format.h"
#include "converter/Version8Fixtures.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"

namespace kr::converter::testing {

class ConversionFixture : public ::testing::Test {
 protected:
  std::filesystem::path data() const { return folder_.path(); }
  void write(std::string_view name, const std::vector<RawRecord>& records) { writeRecords(folder_ / name, records); }
  // Golfers with the given codes, named G1, G2 ...; a roster list of five rosters.
  void writeGolfersAndRosters(const std::vector<OldGolfer>& golfers) {
    std::vector<RawRecord> records;
    for (const OldGolfer& g : golfers) records.push_back(oldGolfer(g));
    write("krgolfer.dat", records);
    write("KRROSTER.DAT",
          {oldRoster("All"), oldRoster("Men's Club"), oldRoster("Unused"), oldRoster("Juniors"), oldRoster("Ladies")});
  }
  void convert() {
    Convert80to90Format conversion(data(), [this](const std::string& name) { names_.push_back(name); });
    conversion.run();
  }
  // The converted files through the main program's classes.
  model::DataContext& current() {
    if (!current_) current_ = std::make_unique<model::DataContext>(data());
    return *current_;
  }
  std::vector<std::string> rosterNames() {
    model::ProgramClass& program = current().program();
    program.OpenRosterListFile();
    std::vector<std::string> names;
    for (long r = 1; r <= program.RosterListFileLength(); ++r) {
      program.GetRosterRecord(r);
      names.push_back(program.ClubName());
    }
    return names;
  }
  model::PlayerClass& golfer(long record) {
    model::PlayerClass& player = current().player();
    player.OpenRosterFile();
    player.GetRecord(record, false);
    return player;
  }

  kr::testing::TempFolder folder_;
  std::vector<std::string> names_;
  std::unique_ptr<model::DataContext> current_;
};

}  // namespace kr::converter::testing
