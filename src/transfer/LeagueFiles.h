#pragma once
// One league division's five files in the league data folder, found without regard to case,
// and the rules of the league chooser the three league windows share: its list of leagues
// and divisions, the text a chosen entry leaves in a window, and the key taken back from it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::transfer {

// The league chooser's entries: for each "0*.PL8" file of the folder, by name, a "LEAGUE "
// line before division 1 and a "  DIV<digit> " line, each with the 40-character league name,
// 60 blanks and the division's key (the first five characters of the file name). A header that
// is missing or short gives a blank name; nothing is created.
std::vector<std::string> leagueListEntries(const std::filesystem::path& leagueFolder);

// What a chosen entry leaves in the window's league field: a "LEAGUE" line loses everything up
// to its first ":", then the entry is trimmed.
std::string chosenLeagueEntry(std::string_view entry);

// The key of a league field's text: its last five characters without leading blanks.
std::string leagueKeyOf(std::string_view text);
// The first four characters of a key: the substitute file all divisions of a league share.
std::string leagueStemOf(std::string_view key);
// "0", three letters or digits, and the division digit.
bool hasLeagueKeyForm(std::string_view key);
// A key this program opens a division by: of that form, with its header file in the folder.
bool isLeagueKey(const std::filesystem::path& leagueFolder, std::string_view key);

// The notice that refuses a league set to an event outside 1 to 50 (a league keeps 50); empty
// for an event in range.
std::string eventOutOfRangeNotice(int event);

class LeagueFiles {
 public:
  explicit LeagueFiles(std::filesystem::path leagueFolder);

  // Opens the division of an accepted key (isLeagueKey) and reads its header; false, with
  // nothing open, for any other key. Files of the division that are missing read as empty and
  // are not created; an existing file that cannot be opened is named in problems().
  bool open(std::string_view key);
  void close();
  bool isOpen() const { return open_; }
  const std::string& key() const { return key_; }
  // Each existing file of the division that could not be opened for writing, and why.
  const std::vector<std::string>& problems() const { return problems_; }
  // The notice naming those files; empty when every file is open.
  std::string problemsNotice() const;

  const platform::RecordBuffer& header() const { return header_; }
  long playerFileLength() const { return players_.recordCount(); }
  long substituteFileLength() const { return substitutes_.recordCount(); }
  // Records past a file's end read as blank records (false).
  bool readPlayer(long n, platform::RecordBuffer& record) const;
  bool writePlayer(long n, const platform::RecordBuffer& record);
  bool readSubstitute(long n, platform::RecordBuffer& record) const;
  bool writeSubstitute(long n, const platform::RecordBuffer& record);
  bool readTeam(long n, platform::RecordBuffer& record) const;
  bool readEvent(long n, platform::RecordBuffer& record) const;

 private:
  void openExisting(platform::RecordFile& file, const std::string& name, const platform::RecordLayout& layout);

  std::filesystem::path folder_;
  bool open_ = false;
  std::string key_;
  std::vector<std::string> problems_;
  platform::RecordFile headerFile_, players_, substitutes_, teams_, events_;
  platform::RecordBuffer header_;
};

}  // namespace kr::transfer
