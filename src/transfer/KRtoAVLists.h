#pragma once
// What the window "Transfer Kestrun to Ardvale" lists and chooses, without its controls: the
// tournaments of the main program, the handicap product's courses for a roster and their
// tees, the course and tees a tournament round played, the matching of names, and the texts
// its entries end in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

// The tournament's name, 3 blanks, the date of round 1, 20 blanks and the control file name.
std::string tournamentEntry(std::string_view name, std::string_view round1Date, std::string_view controlFile);
// The tournament number in the last 8 characters of an entry ("0001.K9C" gives 1).
long tournamentOfEntry(std::string_view entry);
// The course record number in the last 5 characters of a course entry (0 = the away course).
long courseOfEntry(std::string_view entry);
// The tee number in the last character of a tee entry.
int teeOfEntry(std::string_view entry);

// The entry that shares the longest beginning with the name (compared in upper case); of
// those sharing it, the last; 0 when none shares even the first character.
int bestNameMatch(std::string_view name, const std::vector<std::string>& entries);

// The points option is kept only on a typed "YES" (upper-case comparison); a cancel clears it.
bool confirmsPoints(const std::optional<std::string>& answer);
inline constexpr std::string_view kPointsTitle = "Transfer KR points to AV Score?";
inline constexpr std::string_view kPointsPrompt =
    "Type in  YES  if you want Points won in the Kestrun to be posted into the score recorded in the Ardvale.  This "
    "option is used by groups that want the Ardvale to calculate a Point Quota.";

// Captions of the transfer button.
std::string pointsCaption(bool points);
inline constexpr std::string_view kTournamentCaption = "Transfer scores";
std::string roundCaption(int round);

struct PlayedRound {
  int rounds = 1;
  std::string course;                // the course played in the round
  std::vector<std::string> menTees;  // the tee of each men's tee group
  std::vector<std::string> ladiesTees;
};

struct TeeLists {
  std::vector<std::string> men, ladies;
};

class KRtoAVLists {
 public:
  // Makes the main program's data folder that of the data objects.
  explicit KRtoAVLists(TransferProgram& program);

  // One entry per tournament control file "X*.K9C" of the main program's data folder, by
  // file name; a file that cannot be opened for writing is listed by its name and the reason.
  std::vector<std::string> tournamentEntries();
  // The handicap library's course entries, from the away course (entry 0): the 18-hole list
  // for an 18-hole roster, the 9-hole list for another roster, all courses when the roster
  // does not open. The data objects are made anew first.
  std::vector<std::string> handicapCourses(const std::string& handicapRoster);
  // The tournament's rounds and, for the round, its course and tees from the main program's
  // library; one round and no course when its control file cannot be opened for writing.
  PlayedRound playedRound(long tournament, int round);
  // The men's and ladies' tee entries of a handicap course.
  TeeLists tees(long courseRecord);

 private:
  TransferProgram& program_;
};

}  // namespace kr::transfer
