#pragma once
// One roster of the handicap product open at a time: its header, golfer and score-list files
// in the handicap data folder, a buffer per record kind (the header, one golfer, that
// golfer's score list, the current score), the course library of the same folder, the upgrade
// of an old roster and the routines that keep a score list in order.
// Records are read and written whole, so bytes the suite does not interpret survive.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/handicap/HandicapRecords.h"
#include "services/handicap/HandicapScoreList.h"
#include "services/handicap/OX5DataFileFormat.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::services {

// The rosters of the data folder: the names, without extension, of the files whose extension
// is ".av5" in any case, in directory order.
std::vector<std::string> handicapRosterNames(const std::filesystem::path& dataFolder);

class AV5DataFileFormat {
 public:
  // Calculation modes from this value up are custom.
  static constexpr int kFirstCustomMode = 100;

  explicit AV5DataFileFormat(std::filesystem::path dataFolder);

  // When "<roster>.av5" exists (name found without regard to case), closes the roster open
  // so far and opens the roster's three files; otherwise false and nothing is opened.
  bool OpenRosterFiles(std::string_view rosterName);
  void CloseRosterFiles();

  // Header version `version` (20070 unless told) and a new roster GUID; every golfer record gets
  // on internet 1, the first 12 characters of its last-name field as web password and a new
  // golfer GUID, and is written back; then the header is written.
  void UpgradeRosterFiles(int version = AVRosterHeaderRecord::kUpgradedVersion);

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
  void SaveScoreList(long n);
  platform::RecordBuffer& scoreList() { return scores_; }
  platform::RecordBuffer scoreEntry(int k) const { return ScoreEntryAt(scores_, k); }

  // The current score and the score-list routines on the golfer and score-list buffers, with
  // the counters kept against the header's dates.
  platform::RecordBuffer& currentScore() { return current_; }
  // A blank score entry: numbers 0, the date today, the stamp 0.
  void ClearScoreRecord();
  void AddScore();
  // Puts the current score, an edited copy of entry n, back into entry n.
  void ReplaceScore(int n);
  // Removes entry n from the list; entry 300 becomes a blank score entry.
  void RemoveScore(int n);

  // The current golfer's course handicap on a slope (below 55: the current tee's slope of the
  // course library's current course for the golfer's sex), from the golfer's index (index
  // modes) or handicap (custom); a golfer without one counts at the roster's default maximum.
  // A result below -9 becomes 0. The number goes into `handicap`; the text is "#0;+0".
  std::string CourseHandicapText(int& handicap, int slope);

  // A course name with its tees: mode below 0 names the given course and tees, any other the
  // header's home course and home tees; that course becomes the course library's current
  // course. Mode 0 adds " (<men's tee>)", 1 " (<ladies' tee>)", 2 and -2 " (<men's> / <ladies'>)",
  // each shortening `length` by what it adds; the name is cut to `length`.
  std::string CourseNameWithTees(int mode, int& length, int course = 0, int mensTee = 0, int ladiesTee = 0);

  OX5DataFileFormat& courseLibrary() { return courses_; }

  // Replaces the clock that dates blank score entries (tests).
  void setClock(std::function<double()> today) { today_ = std::move(today); }

 private:
  ScoreListDates dates() const { return ScoreListDates::of(header_); }
  platform::RecordBuffer blankScore() const;

  std::filesystem::path dataFolder_;
  platform::RecordFile headerFile_, golferFile_, scoreFile_;
  platform::RecordBuffer header_, golfer_, stored_, scores_, current_;
  OX5DataFileFormat courses_;
  std::function<double()> today_;
};

}  // namespace kr::services
