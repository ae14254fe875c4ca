#pragma once
// The handicap product's roster files as this program uses them: one roster open at a time
// (its 781-byte header, golfers, score histories and the shared "REPORTS.CFG" of the handicap
// data folder), the system file of the program folder, and one buffer per record kind: the
// header, one golfer, the work score entry and one golfer's score history.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::transfer {

struct FileOpenProblem {
  std::filesystem::path file;
  std::error_code error;
};

// The notice for a roster file that could not be opened for reading and writing: the file
// and the reason, and that nothing was transferred.
std::string rosterOpenNotice(const FileOpenProblem& problem);

class AV5DataFileFormat {
 public:
  AV5DataFileFormat(std::filesystem::path handicapDataFolder, std::filesystem::path programFolder);

  // When "<name>.av5" exists (found without regard to case), closes the roster open so far
  // and opens the roster's files (those missing are created empty; a golfer or score file
  // cut inside its last record is kept aside and completed, with a notice); otherwise false
  // and the open roster stays open. Reads no record.
  bool OpenRosterFiles(std::string_view rosterName);
  void CloseRosterFiles();
  // The first file of the roster opened last that could not be opened for reading and
  // writing, and why; none when all of them opened.
  std::optional<FileOpenProblem> rosterOpenProblem() const;
  // Closes the roster files and the system file.
  void CloseAllFiles();
  // Opens only the header file of a roster, creating it (for a new roster).
  bool OpenHeaderFile(std::string_view rosterName);

  // Opens "AVSYSTEM.FIL" of the program folder and reads record 1; a record of another
  // version gets the initial values and is written back. Errors are ignored.
  void OpenSystemFile();
  const platform::RecordBuffer& systemRecord() const { return system_; }

  // The header buffer holds the online header's layout; this program reads and writes only
  // its first 781 bytes.
  platform::RecordBuffer& header() { return header_; }
  void GetHeader();
  void SaveHeader();
  // The header buffer as a new roster of 18 or 9 holes has it; writes nothing.
  void BlankRosterHeader(int holes);

  long GolferFileLength() const { return golferFile_.recordCount(); }
  platform::RecordBuffer& golfer() { return golfer_; }
  void GetGolfer(long n);
  void SaveGolfer(long n);
  // The first golfer record, from record 1, whose ID number is `id` (in use or not); 0 when
  // none. The golfer buffer then holds that record, or after a miss the file's last record.
  long FindGolferRecord(std::int32_t id);

  platform::RecordBuffer& scoreEntry() { return entry_; }
  platform::RecordBuffer& scoreHistory() { return history_; }
  void GetScoreHistory(long n);
  void SaveScoreHistory(long n);
  // Numbers of the work entry 0, its date now and its putts, fairways and stamp 0.
  void BlankScoreRecord();
  // Stamps the work entry with the time of posting (one second later while the golfer's list
  // already holds that second) and adds it to the history in memory, counting it in the
  // golfer's counters against the header's dates.
  void AddScoreToHistory();
  // Moves history entry `position` (1 to 300) to its place in date order.
  void SortScoreByDate(int position);

  // Replaces the clock that dates blank entries and stamps posted ones (tests).
  void setClock(std::function<double()> now) { now_ = std::move(now); }

 private:
  void buildIdIndex();

  std::filesystem::path dataFolder_;
  std::filesystem::path programFolder_;
  platform::RecordFile headerFile_, golferFile_, historyFile_, reportsFile_, systemFile_;
  std::array<std::filesystem::path, 4> rosterPaths_;  // header, golfers, histories, reports
  platform::RecordBuffer header_, golfer_, entry_, history_, system_;
  std::function<double()> now_;
  // ID number -> lowest record holding it, built once per opened roster and dropped when a
  // save changes the ID number of a record.
  std::optional<std::unordered_map<std::int32_t, long>> idIndex_;
  std::vector<std::int32_t> idsByRecord_;
};

}  // namespace kr::transfer
