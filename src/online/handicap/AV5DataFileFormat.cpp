/*
 * Gives access to a roster stored as three files of fixed-size records that share one stem.
 * Opening a roster attaches the files; the Get methods then fill one buffer per kind of record,
 * and the header and golfer buffers can be edited and saved back. A Get replaces unsaved edits in
 * its buffer. Record numbers start at 1, and the header is record 1 of its own file.
 */
#include "online/handicap/AV5DataFileFormat.h"

#include <algorithm>
#include <system_error>

#include "model/records/RecordIo.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"

namespace kr::online {

namespace fs = std::filesystem;
using model::records::readRecord;
using model::records::writeRecord;

std::vector<std::string> handicapRosterNames(const fs::path& dataFolder) {
  std::vector<std::string> names;
  std::error_code error;
  // increment sets error afresh, so an entry whose type cannot be read is merely skipped, while a
  // folder that cannot be opened gives an empty list.
  for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& file = it->path();
    if (platform::EqualsText(file.extension().string(), ".av5") && it->is_regular_file(error))
      names.push_back(file.stem().string());
  }
  return names;
}

AV5DataFileFormat::AV5DataFileFormat(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      header_(AVRosterHeaderRecord::layout()),
      golfer_(AVGolferRecord::layout()),
      stored_(AVGolferRecord::layout()),
      scores_(AVScoreListRecord::layout()) {}

bool AV5DataFileFormat::OpenRosterFiles(std::string_view rosterName) {
  const std::string name(rosterName);
  const fs::path headerPath = platform::resolveInFolder(dataFolder_, name + ".av5");
  std::error_code error;
  // Checked before the close, so a name refused here leaves the roster opened earlier as it was.
  if (!platform::isSafeFileName(name) || !fs::is_regular_file(headerPath, error)) return false;
  CloseRosterFiles();
  // Taken from the file found rather than the name asked for, so the other two files are looked up
  // with its spelling.
  const std::string stem = headerPath.stem().string();
  return headerFile_.open(headerPath, AVRosterHeaderRecord::kSize) &&
         golferFile_.open(platform::resolveInFolder(dataFolder_, stem + ".avg"), AVGolferRecord::kSize) &&
         scoreFile_.open(platform::resolveInFolder(dataFolder_, stem + ".avs"), AVScoreListRecord::kSize);
}

void AV5DataFileFormat::CloseRosterFiles() {
  headerFile_.close();
  golferFile_.close();
  scoreFile_.close();
}

// Needs the header in its buffer (GetHeader), because SaveHeader writes that buffer whole. The
// golfers are written first and the header last, so a run that stops midway leaves the old version
// number in the header file.
void AV5DataFileFormat::UpgradeRosterFiles() {
  for (long n = 1; n <= GolferFileLength(); ++n) {
    GetGolfer(n);
    golfer_.setInteger(AVGolferRecord::OnInternet, 1);
    // The stored characters themselves, so the password is the last name as the product wrote it.
    const auto lastName = golfer_.bytes().subspan(AVGolferRecord::LastName.offset, AVGolferRecord::WebPassword.width);
    std::ranges::copy(lastName, golfer_.bytes().begin() + AVGolferRecord::WebPassword.offset);
    golfer_.setText(AVGolferRecord::GolferGUID, shared::NewGuidHex());
    SaveGolfer(n);
  }
  header_.setInteger(AVRosterHeaderRecord::Version, AVRosterHeaderRecord::kUpgradedVersion);
  header_.setText(AVRosterHeaderRecord::RosterGUID, shared::NewGuidHex());
  SaveHeader();
}

void AV5DataFileFormat::GetHeader() { readRecord(headerFile_, 1, header_); }
void AV5DataFileFormat::SaveHeader() { writeRecord(headerFile_, 1, header_); }

long AV5DataFileFormat::GolferFileLength() const { return golferFile_.recordCount(); }

void AV5DataFileFormat::GetGolfer(long n) { readRecord(golferFile_, n, golfer_); }

void AV5DataFileFormat::SaveGolfer(long n) {
  // Reads into stored_ so that the edits in golfer_ survive the comparison.
  readRecord(golferFile_, n, stored_);
  if (!std::ranges::equal(stored_.bytes(), golfer_.bytes())) writeRecord(golferFile_, n, golfer_);
}

void AV5DataFileFormat::GetScoreList(long n) { readRecord(scoreFile_, n, scores_); }

platform::RecordBuffer AV5DataFileFormat::scoreEntry(int k) const {
  platform::RecordBuffer entry(AVScoreEntry::layout());
  // An entry number outside the list gives a newly built entry instead of reading past the buffer.
  if (k < 1 || k > AVScoreListRecord::kEntries) return entry;
  // Entries count from 1: entry 3 starts after two whole entries, at 2 * kSize.
  const auto from = scores_.bytes().subspan(static_cast<std::size_t>(k - 1) * AVScoreEntry::kSize, AVScoreEntry::kSize);
  std::ranges::copy(from, entry.bytes().begin());
  return entry;
}

}  // namespace kr::online
