/*
 * Keeps one roster's files open and moves records between them and one buffer per record kind.
 * Callers open a roster, load a record into its buffer, change it there and save it by number;
 * changes stay in memory until a save. Posting a score works on the golfer, history, entry and
 * header buffers together, so these have to be loaded for the same golfer and roster first. An
 * index from ID number to record is built at the first search and lasts until the roster is closed
 * or a save makes it doubtful.
 */
#include "transfer/AV5DataFileFormat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "model/records/RecordIo.h"
#include "services/handicap/HandicapRecords.h"
#include "services/handicap/HandicapScoreList.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/ProgramFolder.h"
#include "transfer/TransferRosterRecords.h"

namespace kr::transfer {

namespace fs = std::filesystem;
using model::records::readRecord;
using model::records::writeRecord;
using services::AVGolferRecord;
using services::AVRosterHeaderRecord;
using services::AVScoreEntry;
using services::AVScoreListRecord;

namespace {

constexpr int kReportsRecordSize = 4744;
constexpr double kSecondsPerDay = 86400.0;

fs::path rosterFile(const fs::path& folder, std::string_view stem, std::string_view extension) {
  return platform::resolveInFolder(folder, std::string(stem) + std::string(extension));
}

// Dates are counted in days, and a fraction of a day rarely holds a second exactly, so stamps are
// compared as rounded seconds: 45000.5 gives 3888043200.
long long wholeSeconds(double date) { return std::llround(date * kSecondsPerDay); }

}  // namespace

std::string rosterOpenNotice(const FileOpenProblem& problem) {
  return "The Ardvale roster file " + problem.file.string() + " cannot be opened for writing (" +
         problem.error.message() +
         "), so nothing was transferred.  Make the file and its folder writable for your "
         "account and transfer again.";
}

AV5DataFileFormat::AV5DataFileFormat(fs::path handicapDataFolder, fs::path programFolder)
    : dataFolder_(std::move(handicapDataFolder)),
      programFolder_(std::move(programFolder)),
      header_(AVRosterHeaderRecord::layout()),
      golfer_(AVGolferRecord::layout()),
      entry_(AVScoreEntry::layout()),
      history_(AVScoreListRecord::layout()),
      system_(AVSystemRecord::layout()),
      now_(platform::Now) {}

bool AV5DataFileFormat::OpenRosterFiles(std::string_view rosterName) {
  const std::string name(rosterName);
  // Both tests come before anything is closed, so a refused name leaves the open roster as it was.
  // The name is tested before a path is made from it.
  std::error_code error;
  if (!platform::isSafeFileName(name) || !fs::is_regular_file(rosterFile(dataFolder_, name, ".av5"), error))
    return false;
  CloseRosterFiles();
  // The stem is taken from the file that was found, so the other files follow its spelling on
  // disk: a request for "CLUB" that finds "Club.av5" goes on with "Club.avg" and "Club.avs".
  const std::string stem = rosterFile(dataFolder_, name, ".av5").stem().string();
  // Set after the closing above, which empties the paths. The order has to match the list of files
  // in rosterOpenProblem, which pairs the two by index.
  rosterPaths_ = {rosterFile(dataFolder_, stem, ".av5"), rosterFile(dataFolder_, stem, ".avg"),
                  rosterFile(dataFolder_, stem, ".avs"), platform::resolveInFolder(dataFolder_, "REPORTS.CFG")};
  // The header file also holds the online program's longer header, so its length says nothing
  // of damage; the golfer and score files are whole records or cut short.
  headerFile_.open(rosterPaths_[0], kRosterHeaderSize);
  model::records::openRecordFile(golferFile_, rosterPaths_[1], AVGolferRecord::layout());
  model::records::openRecordFile(historyFile_, rosterPaths_[2], AVScoreListRecord::layout());
  reportsFile_.open(rosterPaths_[3], kReportsRecordSize);
  // True means only that the roster exists. Whether each file opened for writing is told by
  // rosterOpenProblem, which callers ask before they write.
  return true;
}

void AV5DataFileFormat::CloseRosterFiles() {
  reportsFile_.close();
  historyFile_.close();
  golferFile_.close();
  headerFile_.close();
  rosterPaths_ = {};
  // The index holds record numbers of this golfer file; kept for the next roster, it would lead to
  // the wrong golfers.
  idIndex_.reset();
  idsByRecord_.clear();
}

std::optional<FileOpenProblem> AV5DataFileFormat::rosterOpenProblem() const {
  const std::array<const platform::RecordFile*, 4> files{&headerFile_, &golferFile_, &historyFile_, &reportsFile_};
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i]->isOpen() && files[i]->openError()) return FileOpenProblem{rosterPaths_[i], files[i]->openError()};
  return std::nullopt;
}

void AV5DataFileFormat::CloseAllFiles() {
  CloseRosterFiles();
  systemFile_.close();
}

bool AV5DataFileFormat::OpenHeaderFile(std::string_view rosterName) {
  const std::string name(rosterName);
  if (!platform::isSafeFileName(name)) return false;
  // This leaves the roster paths empty, so GetHeader afterwards reads through the header file and
  // not by a path.
  CloseRosterFiles();
  return headerFile_.open(rosterFile(dataFolder_, name, ".av5"), kRosterHeaderSize);
}

void AV5DataFileFormat::OpenSystemFile() {
  systemFile_.close();
  // When the file does not open, the system buffer keeps what it held before.
  if (!systemFile_.open(platform::resolveInFolder(programFolder_, "AVSYSTEM.FIL"), AVSystemRecord::kSize)) return;
  readRecord(systemFile_, 1, system_);
  // A record with the expected version is left alone. Otherwise the whole record is rebuilt from
  // blank and written at once, so the next open finds the version and keeps it.
  if (system_.integer(AVSystemRecord::Version) == AVSystemRecord::kInitialisedVersion) return;
  system_.blank();
  system_.setInteger(AVSystemRecord::Version, AVSystemRecord::kInitialisedVersion);
  system_.setText(AVSystemRecord::Text128, "None");
  system_.setText(AVSystemRecord::Text60, "None");
  system_.setInteger(AVSystemRecord::Number, 0);
  system_.setByte(AVSystemRecord::Marker, 255);
  for (int i = 0; i < AVSystemRecord::kFonts; ++i) system_.setText(AVSystemRecord::FontNames, "MS Sans Serif", i);
  writeRecord(systemFile_, 1, system_);
}

void AV5DataFileFormat::GetHeader() {
  // Only the first part of the buffer is filled from the file, so without blanking the rest would
  // still show the header read before.
  header_.blank();
  const std::span<std::uint8_t> bytes = header_.bytes().first(kRosterHeaderSize);
  if (headerFile_.isOpen() || rosterPaths_[0].empty()) {
    headerFile_.read(1, bytes);
    return;
  }
  // A header that cannot be opened for writing still tells the windows the roster's holes and
  // captions; the transfers refuse such a roster before they write.
  std::fill(bytes.begin(), bytes.end(), 0);
  // This stream asks only for reading, which a write-protected file allows. If the file is missing
  // or short, the bytes not read keep the zeros set above.
  std::ifstream header(rosterPaths_[0], std::ios::binary);
  header.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void AV5DataFileFormat::SaveHeader() { headerFile_.write(1, header_.bytes().first(kRosterHeaderSize)); }

void AV5DataFileFormat::BlankRosterHeader(int holes) {
  using Header = AVRosterHeaderRecord;
  // Only the value 9 selects the lower limits; the others get those for 18 holes, while the holes
  // field stores the number as given.
  const bool nine = holes == 9;
  // The clock is read once, so the four dates set below are equal.
  const double now = now_();
  header_.blank();
  header_.setInteger(Header::Version, 5000);
  header_.setByte(Header::Holes, static_cast<std::uint8_t>(holes));
  header_.setByte(Header::Changed, 0);
  header_.setLong(Header::Options, 639);
  header_.setInteger(Header::DefaultCourse, 1);
  for (int i = 0; i < Header::DefaultTees.count; ++i) header_.setInteger(Header::DefaultTees, 1, i);
  for (int i = 0; i < Header::Courses.count; ++i) header_.setInteger(Header::Courses, 1, i);
  for (int i = 0; i < Header::CourseTees.count; ++i) header_.setInteger(Header::CourseTees, 1, i);
  header_.setSingle(Header::DefaultRating, 0);
  header_.setByte(Header::DefaultSlope, 113);
  header_.setInteger(Header::Default9Course, 0);
  header_.setSingle(Header::Default9Rating, 36.0F);
  header_.setByte(Header::Default9Slope, 113);
  header_.setInteger(Header::HomeCourse, 1);
  for (int i = 0; i < Header::HomeTees.count; ++i) header_.setInteger(Header::HomeTees, 1, i);
  for (const platform::FieldDef& date :
       {Header::AdjustmentDate, Header::PreviousAdjustmentDate, Header::SeasonDate, Header::HistoryDate})
    header_.setDate(date, now);
  header_.setByte(Header::CalculationMode, 1);
  header_.setSingle(Header::Percent, 80.0F);
  header_.setInteger(Header::ScoresConsidered, 10);
  header_.setInteger(Header::ScoresNeeded, 1);
  // The limits for nine holes are half of those for eighteen: 18 and 20 against 36 and 40, and for
  // the index 18.2 and 20.2 against 36.4 and 40.4.
  header_.setInteger(Header::MaxHandicap, nine ? 18 : 36, 0);
  header_.setInteger(Header::MaxHandicap, nine ? 20 : 40, 1);
  header_.setSingle(Header::MaxIndex, nine ? 18.2F : 36.4F, 0);
  header_.setSingle(Header::MaxIndex, nine ? 20.2F : 40.4F, 1);
  for (int i = 0; i < Header::SortColumns.count; ++i) {
    header_.setInteger(Header::SortColumns, 1, i);
    header_.setBoolean(Header::SortDirections, true, i);
  }
  for (int i = 0; i < Header::MiscTextCaptions.count; ++i)
    header_.setText(Header::MiscTextCaptions, "Misc Text" + std::to_string(i + 1), i);
  // One loop sets both kinds of caption and is bounded by the date captions, so it covers as many
  // number captions as there are date captions. The numbers shown start at 1.
  for (int i = 0; i < Header::MiscDateCaptions.count; ++i) {
    header_.setText(Header::MiscDateCaptions, "Misc Date" + std::to_string(i + 1), i);
    header_.setText(Header::MiscNumberCaptions, "Misc Curr" + std::to_string(i + 1), i);
  }
}

void AV5DataFileFormat::GetGolfer(long n) { readRecord(golferFile_, n, golfer_); }

// Keeps the ID index in step with the file. If record 5 was indexed with ID 120, saving it with
// 120 keeps the index, while saving it with 121 drops it and the next search builds it anew. A
// record number beyond the indexed ones, such as an appended golfer, drops it too.
void AV5DataFileFormat::SaveGolfer(long n) {
  if (!writeRecord(golferFile_, n, golfer_) || !idIndex_) return;
  // The index stays true while the record keeps the ID number it was built with.
  const bool sameId = n >= 1 && n <= static_cast<long>(idsByRecord_.size()) &&
                      idsByRecord_[static_cast<std::size_t>(n - 1)] == golfer_.longValue(AVGolferRecord::IDNumber);
  if (!sameId) idIndex_.reset();
}

void AV5DataFileFormat::buildIdIndex() {
  idIndex_.emplace();
  idsByRecord_.clear();
  const long count = GolferFileLength();
  idsByRecord_.reserve(static_cast<std::size_t>(count));
  // A buffer of its own, so that building the index does not overwrite the golfer the caller is
  // working on.
  platform::RecordBuffer record(AVGolferRecord::layout());
  for (long n = 1; n <= count; ++n) {
    readRecord(golferFile_, n, record);
    const std::int32_t id = record.longValue(AVGolferRecord::IDNumber);
    idsByRecord_.push_back(id);
    // try_emplace keeps the first entry for an ID, so the lowest record wins: IDs 7, 9, 7 in
    // records 1 to 3 give 7 -> 1 and 9 -> 2.
    idIndex_->try_emplace(id, n);
  }
}

// Searches the records as saved, not the golfer buffer, and then loads a record over that buffer;
// unsaved changes in it are lost. With an empty golfer file the buffer stays as it was.
long AV5DataFileFormat::FindGolferRecord(std::int32_t id) {
  if (!idIndex_) buildIdIndex();
  const long count = GolferFileLength();
  if (count == 0) return 0;
  const auto found = idIndex_->find(id);
  // The comparison with the count refuses an indexed record that the file no longer reaches.
  if (found != idIndex_->end() && found->second <= count) {
    GetGolfer(found->second);
    return found->second;
  }
  // After a miss the buffer holds a golfer who was not asked for, so callers must test the result
  // for 0 before they use or save it.
  GetGolfer(count);
  return 0;
}

void AV5DataFileFormat::GetScoreHistory(long n) { readRecord(historyFile_, n, history_); }

void AV5DataFileFormat::SaveScoreHistory(long n) { writeRecord(historyFile_, n, history_); }

void AV5DataFileFormat::BlankScoreRecord() { entry_ = services::BlankScoreEntry(now_()); }

// Changes only the buffers; the golfer and the history still have to be saved by the caller.
void AV5DataFileFormat::AddScoreToHistory() {
  // The online program finds a posted score by its stamp to the second, so no two scores of
  // one golfer share a second.
  long long stamp = wholeSeconds(now_());
  const int count = golfer_.integer(AVGolferRecord::ScoreCount);
  // Each increase can land on a second that an earlier entry holds, so the list is scanned again
  // until a whole pass finds no match. With entries at 101 and 100 and a stamp of 100, the first
  // pass gives 101, the second 102, and the third ends the loop.
  for (bool taken = true; taken;) {
    taken = false;
    for (int k = 1; k <= count && k <= AVScoreListRecord::kEntries; ++k) {
      if (wholeSeconds(services::ScoreStamp(history_, k)) == stamp) {
        ++stamp;
        taken = true;
      }
    }
  }
  // The stamp has to be in the entry before AddScore receives it. Dividing turns the whole seconds
  // back into days.
  entry_.setDate(AVScoreEntry::Stamp, static_cast<double>(stamp) / kSecondsPerDay);
  services::AddScore(golfer_, history_, entry_, services::ScoreListDates::of(header_));
}

// Takes the number of scores from the golfer buffer, so that has to belong to the loaded history
// and already count a score just added. The new order is in memory until SaveScoreHistory.
void AV5DataFileFormat::SortScoreByDate(int position) {
  services::PlaceScoreByDate(history_, golfer_.integer(AVGolferRecord::ScoreCount), position);
}

}  // namespace kr::transfer
