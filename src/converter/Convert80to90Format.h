#pragma once
// The conversion of the version-8 data of a data folder into the current files, written
// through the converter's build of the data classes: the custom-field captions, the rosters
// that golfers use, the golfers, the marker "KR9Converted.K9D", then every tournament with
// its players and teams.
//
// Every statement is guarded on its own: one that fails (a value the current files cannot
// hold, a let that rejects its value) is left out and the next one runs; the run always
// completes. Old files are only read. Without the old golfer file no marker is written, so
// the data can be converted again once the file is back.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DataContext.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::converter {

namespace version8 {
class Version8File;
}

class Convert80to90Format {
 public:
  // Called with each golfer's and tournament's name as it is handled.
  using ShowName = std::function<void(const std::string& name)>;

  static constexpr const char* kMarkerFile = "KR9Converted.K9D";

  Convert80to90Format(std::filesystem::path dataFolder, ShowName showName);
  ~Convert80to90Format();

  void run();
  // Each current file the run could not open or write, and why (collected over the run).
  const std::vector<model::DataContext::FileProblem>& unwritableFiles() const { return unwritable_; }

 private:
  // Closes every file and makes the data objects anew.
  void ResetDataObjects();
  // Set-up, rosters, golfers and the marker.
  void scanGolfers(const version8::Version8File& golfers);
  void convertSetup(const version8::Version8File& setup);
  void convertRosters(const version8::Version8File& rosters);
  void convertGolfers(const version8::Version8File& golfers);
  void convertGolfer(const platform::RecordBuffer& old);
  void writeMarker();
  // Tournaments.
  void convertTournament(long t, const std::string& listedName);
  void convertControlRecord(const platform::RecordBuffer& old);
  void convertPlayers(long t, const std::string& numberText, const platform::RecordBuffer& control);
  void convertPlayer(const platform::RecordBuffer& old);
  void convertTeams(long t, const std::string& numberText);
  void convertTeam(long i, const platform::RecordBuffer& old);
  // The new roster whose code is that character; 0 when no converted roster has it.
  int newRosterOfCode(std::uint8_t code) const;
  void showName(const std::string& name) const;

  std::filesystem::path dataFolder_;
  ShowName showName_;
  std::unique_ptr<model::DataContext> data_;
  std::array<bool, 59> rosterUsed_{};
  std::array<std::uint8_t, 59> oldRosterCode_{};
  std::vector<std::uint8_t> newRosterCodes_;  // entry j - 1: the code of new roster j
  std::vector<std::uint8_t> lastRosterRecord_;
  std::vector<model::DataContext::FileProblem> unwritable_;
};

}  // namespace kr::converter
