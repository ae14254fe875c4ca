#pragma once
// One roster of the handicap product open at a time: its header, golfer and score-list files
// in the handicap data folder, a buffer per record kind, and the upgrade of an old roster.
// Records are read and written whole, so bytes the suite does not interpret survive.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "online/HandicapRecords.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::online {

// The rosters of the data folder: the names, without extension, of the files whose extension
// is ".av5" in any case, in directory order.
std::vector<std::string> handicapRosterNames(const std::filesystem::path& dataFolder);

class AV5DataFileFormat {
 public:
  explicit AV5DataFileFormat(std::filesystem::path dataFolder);

  // When "<roster>.av5" exists (name found without regard to case), closes the roster open
  // so far and opens the roster's three files; otherwise false and nothing is opened.
  bool OpenRosterFiles(std::string_view rosterName);
  void CloseRosterFiles();

  // Header version 20070 and a new roster GUID; every golfer record gets on internet 1, the
  // first 12 characters of its last-name field as web password and a new golfer GUID, and is
  // written back; then the header is written.
  void UpgradeRosterFiles();

  platform::RecordBuffer& header() { return header_; }
  void GetHeader();
  void SaveHeader();

  long GolferFileLength() const;
  platform::RecordBuffer& golfer() { return golfer_; }
  void GetGolfer(long n);
  // Writes the golfer buffer as record n unless the record already holds those bytes.
  void SaveGolfer(long n);

  // Reads the score list of golfer n; entry k (1 to 300) is then scoreEntry(k).
  void GetScoreList(long n);
  platform::RecordBuffer scoreEntry(int k) const;

 private:
  std::filesystem::path dataFolder_;
  platform::RecordFile headerFile_, golferFile_, scoreFile_;
  platform::RecordBuffer header_, golfer_, stored_, scores_;
};

}  // namespace kr::online
