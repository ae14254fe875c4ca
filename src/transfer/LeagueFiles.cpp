/*
 * Lists the league divisions of a folder, turns a chosen list entry back into a five-character
 * key, and opens the files that belong to that key. The key links all steps: it ends each list
 * entry, leagueKeyOf cuts it off again, isLeagueKey tests it, and LeagueFiles::open builds the
 * file names from it. An open division may still have files that are missing or could not be
 * opened, so a caller looks at problemsNotice before it writes. The record methods then work by
 * record number on the opened files.
 */
#include "transfer/LeagueFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <system_error>

#include "model/records/RecordIo.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "transfer/LeagueRecords.h"

namespace kr::transfer {

namespace fs = std::filesystem;
using model::records::readRecord;
using model::records::writeRecord;
using platform::RecordBuffer;
using platform::Space;

namespace {

constexpr std::size_t kKeyLength = 5;

bool isRegularFile(const fs::path& path) {
  // The form with an error code does not throw; a path that cannot be examined counts as no file.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The 40-character name of a header file, read without opening it for writing.
std::string headerName(const fs::path& file) {
  RecordBuffer header(LeagueHeaderRecord::layout());
  // Blanked before the read, so whatever a missing or short file does not supply stays blank.
  header.blank();
  if (isRegularFile(file)) {
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.bytes().data()), LeagueHeaderRecord::kSize);
  }
  return header.text(LeagueHeaderRecord::LeagueName);
}

}  // namespace

std::vector<std::string> leagueListEntries(const fs::path& leagueFolder) {
  std::vector<fs::path> files = shared::matchingFiles(leagueFolder / "0*.PL8");
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    const std::string upperA = platform::UCase(a.filename().string());
    const std::string upperB = platform::UCase(b.filename().string());
    // Names that differ only in case are equal in upper case; the exact name then decides, which
    // keeps the order fixed.
    return upperA != upperB ? upperA < upperB : a.filename() < b.filename();
  });
  std::vector<std::string> entries;
  for (const fs::path& file : files) {
    // "0ABC1.PL8" gives key "0ABC1" and division "1".
    const std::string key = platform::Left(file.filename().string(), kKeyLength);
    const std::string division = platform::Right(key, 1);
    const std::string name = headerName(platform::resolveInFolder(leagueFolder, key + ".PL8"));
    // The heading depends on the division 1 file: a league without one shows only its "DIV" lines.
    if (division == "1") entries.push_back("LEAGUE " + name + Space(60) + key);
    entries.push_back("  DIV" + division + " " + name + Space(60) + key);
  }
  return entries;
}

std::string chosenLeagueEntry(std::string_view entry) {
  std::string_view kept = entry;
  // "LEAGUE Monday: Men" leaves "Men", and without a colon the line is kept whole. A division line
  // starts with blanks and so is not cut. The key stands at the end and survives either way.
  if (kept.starts_with('L')) {
    if (const std::size_t colon = kept.find(':'); colon != std::string_view::npos) kept.remove_prefix(colon + 1);
  }
  return platform::Trim(kept);
}

std::string leagueKeyOf(std::string_view text) { return platform::LTrim(platform::Right(text, kKeyLength)); }

std::string leagueStemOf(std::string_view key) { return platform::Left(key, kKeyLength - 1); }

bool hasLeagueKeyForm(std::string_view key) {
  // The length is tested first, since the characters are then read by index. Only letters and
  // digits pass, so a key cannot bring a dot or a folder separator into a file name.
  if (key.size() != kKeyLength || key[0] != '0') return false;
  // The character tests are undefined for negative values, which a plain char can have, hence the
  // cast.
  const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  return alnum(key[1]) && alnum(key[2]) && alnum(key[3]) && std::isdigit(static_cast<unsigned char>(key[4])) != 0;
}

bool isLeagueKey(const fs::path& leagueFolder, std::string_view key) {
  return hasLeagueKeyForm(key) && isRegularFile(platform::resolveInFolder(leagueFolder, std::string(key) + ".PL8"));
}

std::string eventOutOfRangeNotice(int event) {
  if (event >= 1 && event <= kLeagueEvents) return {};
  // The 50 is written into the text, while the test uses kLeagueEvents; the two have to change
  // together.
  return "The league is set to event " + std::to_string(event) +
         ", but a league keeps events 1 to 50 only.  Nothing was transferred.";
}

LeagueFiles::LeagueFiles(fs::path leagueFolder)
    : folder_(std::move(leagueFolder)), header_(LeagueHeaderRecord::layout()) {}

void LeagueFiles::openExisting(platform::RecordFile& file, const std::string& name,
                               const platform::RecordLayout& layout) {
  const fs::path path = platform::resolveInFolder(folder_, name);
  // A missing file is no problem and stays closed; only one that exists and fails to open is
  // recorded.
  if (!isRegularFile(path)) return;
  if (std::string why = model::records::openRecordFile(file, path, layout); !why.empty())
    problems_.push_back(path.string() + ": " + why);
}

bool LeagueFiles::open(std::string_view key) {
  // Closes the former division even when the new key is then refused. It also clears key_, so the
  // argument must not be a view of this object's own key().
  close();
  if (!isLeagueKey(folder_, key)) return false;
  key_ = std::string(key);
  const std::string stem = leagueStemOf(key_);
  openExisting(headerFile_, key_ + ".PL8", LeagueHeaderRecord::layout());
  openExisting(players_, key_ + ".PP8", LeaguePlayerRecord::layout());
  // Named by the four-character stem: divisions "0ABC1" and "0ABC2" both open "0ABC.PS8", so a
  // substitute written for one is changed for the other.
  openExisting(substitutes_, stem + ".PS8", LeaguePlayerRecord::layout());
  openExisting(teams_, key_ + ".PT8", LeagueTeamRecord::layout());
  openExisting(events_, key_ + ".PE8", LeagueEventRecord::layout());
  readRecord(headerFile_, 1, header_);
  // Set even when some files failed to open; isOpen tells that the key was accepted, not that each
  // file can be used.
  open_ = true;
  return true;
}

std::string LeagueFiles::problemsNotice() const {
  if (problems_.empty()) return {};
  std::string notice = "The league's files cannot be opened for writing, so nothing was transferred:";
  for (const std::string& problem : problems_) notice += "\r\n" + problem;
  return notice;
}

void LeagueFiles::close() {
  // Also serves open as its reset, so header, problems and key of one division do not reach the
  // next.
  for (platform::RecordFile* file : {&headerFile_, &players_, &substitutes_, &teams_, &events_}) file->close();
  header_.blank();
  problems_.clear();
  key_.clear();
  open_ = false;
}

// Record numbers count from 1, as in the header read above. Players and substitutes can be
// written; teams and events are only read.
bool LeagueFiles::readPlayer(long n, RecordBuffer& record) const { return readRecord(players_, n, record); }
bool LeagueFiles::writePlayer(long n, const RecordBuffer& record) { return writeRecord(players_, n, record); }
bool LeagueFiles::readSubstitute(long n, RecordBuffer& record) const { return readRecord(substitutes_, n, record); }
bool LeagueFiles::writeSubstitute(long n, const RecordBuffer& record) { return writeRecord(substitutes_, n, record); }
bool LeagueFiles::readTeam(long n, RecordBuffer& record) const { return readRecord(teams_, n, record); }
bool LeagueFiles::readEvent(long n, RecordBuffer& record) const { return readRecord(events_, n, record); }

}  // namespace kr::transfer
