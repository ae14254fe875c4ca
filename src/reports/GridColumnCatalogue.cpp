/*
 * Fills a grid column catalogue for one row type and names its column groups. build() clears the
 * catalogue, picks the tables for the row type and sends the chosen entries through one Builder,
 * which stores each column and tracks the highest group number. Tables of per-round columns go
 * through addRoundGroups, which derives the keys and captions of groups 2 to 7; the other tables
 * carry finished keys. Insertion order becomes column order. groupName() holds the titles for the
 * same group numbers, so a change to the grouping in build() has to be matched there.
 */
#include "reports/GridColumnCatalogue.h"

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/runtime/BasicText.h"
#include "reports/GridColumnClass.h"

namespace kr::reports::catalogue {
namespace {

constexpr std::int16_t L = GridColumnClass::kAlignLeft, R = GridColumnClass::kAlignRight,
                       C = GridColumnClass::kAlignCentre;
constexpr std::int16_t DATE = GridColumnClass::kTypeDate, TEXT = GridColumnClass::kTypeText,
                       FLOAT = GridColumnClass::kTypeFloat, INT = GridColumnClass::kTypeInteger,
                       TIME = GridColumnClass::kTypeTime, CHECK = GridColumnClass::kTypeCheckBox;
constexpr std::int16_t NUM = GridColumnClass::kFlagNumberPlus, SPACER = GridColumnClass::kFlagSpacer;

struct Entry {
  // Rows are filled by position and may stop early: {"Sex", "Gender", "Gender", C} ends up as a
  // centred text column with flag 0. The last three members share one integer type, so codes given
  // in the wrong order still compile.
  std::string key, header, description;
  std::int16_t align = C, cell = TEXT, flag = 0;
};

enum class RowType { Players, Player, Team, Other };

RowType rowTypeOf(std::string_view type) {
  if (platform::EqualsText(type, "Players")) return RowType::Players;
  if (platform::EqualsText(type, "Player")) return RowType::Player;
  if (platform::EqualsText(type, "Team")) return RowType::Team;
  return RowType::Other;
}

// Builds a header placeholder that GridColumnClass::SetWildCardsForHeader later swaps for a
// caption. The numbers are shared with miscTagCaption there: 1 to 5 are tour texts, 6 to 10 texts,
// 11 and 12 dates, 13 to 17 currencies. Shifting a range here means shifting it there too.
std::string miscTag(int n) { return "<MISCFIELDNAME" + std::to_string(n) + ">"; }
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class Builder {
 public:
  explicit Builder(GridColumnClass& catalogue) : catalogue_(catalogue) {}

  // Add() refuses a key that is already present and its result is not looked at here, so of two
  // entries with the same key the first one stays. Keys therefore have to be unique across the
  // tables used for one row type, compared without regard to case.
  void add(int group, const Entry& e) {
    GridColumnClass column;
    column.DataFieldName = e.key;
    column.ColumnHeaderName = e.header;
    column.ColumnDescription = e.description;
    column.Alignment = e.align;
    column.DataType = e.cell;
    column.ColumnFlag = e.flag;
    column.Width = GridColumnClass::kCatalogueWidth;
    column.groupnum = static_cast<std::int16_t>(group);
    catalogue_.GridColumns.Add(std::move(column));
    // Ends as the highest group in use: 8 for "Team" without the special columns, 9 with them.
    // Entries of group 0 never raise it.
    if (group > catalogue_.groupnum) catalogue_.groupnum = static_cast<std::int16_t>(group);
  }

 private:
  GridColumnClass& catalogue_;
};

// ---- entries shared by "Players" and "Player" --------------------------------------------

struct GeneralEntry {
  Entry entry;
  int playersGroup;  // 0: not in that catalogue
  // The same field can sit in different groups: DueAmount is in group 3 for "Players" and in group
  // 1 for "Player".
  int playerGroup;
};

// The list order is the column order in both catalogues. The custom-field captions are copied into
// the descriptions now, while the headers only get placeholder tags; captions changed later reach
// the headers when the tags are resolved, but the descriptions only when the catalogue is rebuilt.
std::vector<GeneralEntry> generalPlayerEntries(const CustomFieldCaptions& captions) {
  // PrintFlag has to stay the first element: build() adds general.front() on its own for "Players"
  // and starts its loop at index 1.
  std::vector<GeneralEntry> list = {
      {{"PrintFlag", "Print?", "Marked to Print?", C, CHECK}, 1, 0},
      {{"IDNum", "ID#", "ID Number", C, INT}, 1, 1},
      {{"LFName", "Name", "LastName, FirstName", L}, 1, 1},
      {{"FirstName", "First", "   First Name", L}, 1, 1},
      {{"LastName", "Last", "   Last Name", L}, 1, 1},
      {{"FLName", "Name", "   FirstName LastName", L}, 1, 1},
      {{"InRosters", "In Roster", "In Roster(s)", L}, 1, 1},
      {{"Sex", "Gender", "Gender", C}, 1, 1},
      {{"Email", "E-Mail", "E-Mail", L}, 1, 1},
      {{"HomePhone", "Home Phone", "Home Phone", L}, 1, 1},
      {{"WorkPhone", "Work Phone", "Work Phone", L}, 1, 1},
      {{"Fax", "Fax Number", "Fax Number", L}, 1, 1},
      {{"HomeAddress", "Home Address", "Home Address (Full)", L}, 1, 1},
      {{"HomeAddress1", "Home Address 1", "   Home Address (Line 1)", L}, 1, 1},
      {{"HomeAddress2", "Home Address 2", "   Home Address (Line 2)", L}, 1, 1},
      {{"HomeAddress3", "Home Address 3", "   Home Address (Line 3)", L}, 1, 1},
      {{"WorkAddress", "Work Address", "Work Address (Full)", L}, 1, 1},
      {{"WorkAddress1", "Work Address 1", "   Work Address (Line 1)", L}, 1, 1},
      {{"WorkAddress2", "Work Address 2", "   Work Address (Line 2)", L}, 1, 1},
      {{"WorkAddress3", "Work Address 3", "   Work Address (Line 3)", L}, 1, 1},
      {{"Birthday", "Birthday", "Birthday", C, DATE}, 1, 1},
      {{"Age", "Age", "Player's Age", C, INT}, 1, 1},
      {{"RIndex", "Index", "Index", C, TEXT, NUM}, 2, 0},
      {{"RHandicap", "Hcp", "Handicap", C, TEXT, NUM}, 2, 0},
      {{"RFlight", "Flight", "Flight", C}, 2, 0},
      {{"RGroupTee", "Tee Group", "Tee Group", C, INT}, 2, 0},
      {{"RGroupText", "Group", "Group Text", L}, 2, 0},
      {{"RCart", "Cart", "Reserve Cart", C}, 2, 0},
      {{"RReportFlags", "Reports Flags", "Reports Flags", L}, 2, 0},
      {{"RPreferredTime", "Preferred Time", "Preferred Tee Time", C}, 2, 0},
  };
  // Tags 1 to 5 stand for the tour texts. "Players" gets them as RMiscT1X to RMiscT5X; the loop at
  // the end of this function gives "Player" the same captions under TMiscT keys.
  for (int i = 1; i <= 5; ++i) {
    list.push_back({{"RMiscT" + std::to_string(i) + "X", miscTag(i), captions.TourText(i), L}, 2, 0});
  }
  list.push_back({{"DueAmount", "Amount Due", "Amount Due", R, FLOAT}, 3, 1});
  list.push_back({{"DueDate", "Due Date", "Due Date", C, DATE}, 3, 1});
  list.push_back({{"DueNotes", "Due Notes", "Due Notes", L}, 3, 1});
  // The offset moves i into the tag range of its caption kind: i = 2 gives tag 7, which resolves
  // to Text(2).
  for (int i = 1; i <= 5; ++i) {
    list.push_back({{"MiscT" + std::to_string(i) + "X", miscTag(i + 5), captions.Text(i), L}, 3, 1});
  }
  for (int i = 1; i <= 2; ++i) {
    list.push_back({{"MiscD" + std::to_string(i) + "X", miscTag(i + 10), captions.Date(i), C, DATE}, 3, 1});
  }
  for (int i = 1; i <= 5; ++i) {
    list.push_back({{"MiscC" + std::to_string(i) + "X", miscTag(i + 12), captions.Currency(i), R, FLOAT}, 3, 1});
  }
  list.push_back({{"Comments", "Comments", "Comments", L}, 3, 1});
  for (int i = 1; i <= 5; ++i) {
    list.push_back({{"TMiscT" + std::to_string(i) + "X", miscTag(i), captions.TourText(i), L}, 0, 1});
  }
  return list;
}

// ---- per-round entries ------------------------------------------------------------------

struct RoundEntry {
  Entry entry;               // key without the round digit
  bool everyRound;           // also in the groups of rounds 1 to 5
  bool roundDigit = true;    // false: the key carries no round digit (current round only)
  bool plainHeader = false;  // the header takes no round prefix
};

// The hole is padded to two digits in the key, while header and description show it plain. With
// the stem "THoleGrossScore", hole 7 gives the key "THoleGrossScore07" and the header "7";
// addRoundGroups then appends the round, so round 3 ends up as "THoleGrossScore073".
void addHoles(std::vector<RoundEntry>& list, const std::string& stem, const std::string& description) {
  for (int hole = 1; hole <= 18; ++hole) {
    list.push_back(
        {{stem + twoDigits(hole), std::to_string(hole), description + std::to_string(hole), C, TEXT, NUM}, true});
  }
}

// everyRound comes before flag, and a flag constant converts to bool without complaint: passing
// NUM as the fourth argument would set everyRound to true and leave the flag at its default.
RoundEntry scoreText(const char* key, const char* header, const char* description, bool everyRound,
                     std::int16_t flag = NUM) {
  return {{key, header, description, C, TEXT, flag}, everyRound};
}

// The four tie-break keys of one score kind; they exist for the current round only.
void appendTieBreaks(std::vector<RoundEntry>& list, const std::string& stem, const std::string& suffix,
                     const std::string& caption) {
  // The key is stem, kind and suffix joined: "TieBreak", "1to18" and "Net" give
  // "TieBreak1to18Net", which addRoundGroups turns into "TieBreak1to18Net0". The caption "Total
  // Net" gives "Total Net- Hole 1 to 18 tiebreak" as both header and description.
  const std::pair<const char*, const char*> kinds[] = {
      {"USGA", "USGA"}, {"HandicapHole", "Handicap hole"}, {"1to18", "Hole 1 to 18"}, {"18to1", "Hole 18 to 1"}};
  for (const auto& [key, text] : kinds) {
    const std::string header = caption + "- " + text + " tiebreak";
    list.push_back({{stem + key + suffix, header, header, C, TEXT, 0}, false});
  }
}

// Keys are listed without their round digit, except for the five added last, which never get one.
std::vector<RoundEntry> playerRoundEntries() {
  std::vector<RoundEntry> list = {
      {{"TLockFlag", "Lock", "Locked on Team", C, CHECK}, false},
      {{"TTeamNumber", "Team #", "Team #", C, INT}, true},
      scoreText("TIndex", "Index", "Index", true),
      scoreText("TGrossHandicap", "Gross Hcp", "Gross Handicap", true),
      scoreText("TTourHandicap", "Tour Hcp", "Tournament Handicap", true),
      scoreText("TQuota", "Quota", "Point Quota", true),
      {{"TFlight", "Flight", "Flight", C}, true},
      {{"TGroupNumber", "Tee Group", "Tee Group", C, INT}, true},
      {{"TGroupText", "Group", "Group Text", L}, true},
      {{"TCart", "Cart", "Cart", C}, true},
      {{"TReportFlags", "Reports Flags", "Reports Flags", L}, true},
      {{"TPreferredTime", "Preferred Time", "Preferred Tee Time", C}, true},
      {{"TCourse", "Course", "Course", C}, true},
      {{"TTee", "Tee", "Tee", C}, true},
      {{"TRating", "Rating", "Rating", C}, true},
      {{"TSlope", "Slope", "Slope", C}, true},
      {{"TTeeTime", "Tee Time", "Tee Time", C, TIME}, true},
      {{"TStartHole", "Hole", "Start Hole", C}, true},
  };
  addHoles(list, "THoleGrossScore", "Hole Score ");
  list.push_back(scoreText("TGrossFrontTotal", "Gross Front Score", "Total Front Gross Score", true));
  list.push_back(scoreText("TGrossBackTotal", "Gross Back Score", "Total Back Gross Score", true));
  list.push_back(scoreText("TGrossTotal", "Gross Score", "Total Gross Score", true));
  auto addTieBreaks = [&list](const std::string& stem, const std::string& suffix, const std::string& caption) {
    appendTieBreaks(list, stem, suffix, caption);
  };
  addTieBreaks("TieBreak", "Gross", "Total Gross");
  list.push_back(scoreText("TAdjGrossTotal", "Adj Score", "Total Adjusted Gross Score", true));
  addHoles(list, "THoleNetScore", "Hole Net Score ");
  list.push_back(scoreText("TNetFrontTotal", "Net Front Score", "Total Front Net Score", true));
  list.push_back(scoreText("TNetBackTotal", "Net Back Score", "Total Back Net Score", true));
  list.push_back(scoreText("TNetTotal", "Net Score", "Total Net Score", true));
  addTieBreaks("TieBreak", "Net", "Total Net");
  addHoles(list, "THoleGrossPoints", "Hole Points ");
  list.push_back(scoreText("TPointsFront", "Front Points", "Points - Front", true));
  list.push_back(
      scoreText("TQuotaResultsFront", "Front Quota Results", "Quota Front Results = Front Points - Front Quota", true));
  list.push_back(scoreText("TPointsBack", "Back Points", "Points - Back", true));
  list.push_back(
      scoreText("TQuotaResultsBack", "Back Quota Results", "Quota Back Results = Back Points - Back Quota", true));
  list.push_back(scoreText("TPointsTotal", "Points", "Points Total", true));
  list.push_back(scoreText("TQuotaResults", "Quota Results", "Quota Results = Points - Quota", true));
  addHoles(list, "THoleNetPoints", "Hole Net Points ");
  list.push_back(scoreText("TPointsFrontNet", "Net Front Points", "Net Points - Front", true));
  list.push_back(scoreText("TPointsBackNet", "Net Back Points", "Net Points - Back", true));
  list.push_back(scoreText("TPointsTotalNet", "Net Points", "Net Points Total", true));
  list.push_back(scoreText("TPutts", "Putts", "Putts", true));
  list.push_back(scoreText("TFairways", "Fairways", "Fairways", true));
  list.push_back(scoreText("TGreens", "Greens", "Greens", true));
  list.push_back(scoreText("TEarnings", "Earnings", "Earnings", true));
  // Each suffix is exactly two characters, so the round digit that follows stays readable: bogeys
  // in round 2 have the key "TPBEStatsGross012". Gross and net counts share their headers and
  // differ in key and description.
  const std::pair<const char*, const char*> scoreTypes[] = {
      {"-4", "Triple Eagle"}, {"-3", "Double Eagle"},  {"-2", "Eagle"},         {"-1", "Birdies"},    {"00", "Pars"},
      {"01", "Bogeys"},       {"02", "Double Bogeys"}, {"03", "Triple Bogeys"}, {"04", "Quad Bogeys"}};
  for (const auto& [suffix, name] : scoreTypes) {
    // suffix is a plain char pointer; wrapping it in a string_view compares the text and not the
    // addresses.
    if (std::string_view(suffix) == "-4") continue;  // the gross counts start at double eagles
    list.push_back({{std::string("TPBEStatsGross") + suffix, name, std::string("Gross ") + name, C, TEXT, NUM}, true});
  }
  for (const auto& [suffix, name] : scoreTypes) {
    list.push_back({{std::string("TPBEStatsNet") + suffix, name, std::string("Net ") + name, C, TEXT, NUM}, true});
  }
  for (const auto& [key, header, description] :
       {std::tuple{"RTourID", "Tour ID#", "Tournament ID#"},
        std::tuple{"RTourName", "Tournament Name", "Tournament Name"},
        std::tuple{"RTourDate", "Date", "Tournament Date"}, std::tuple{"RoundID", "Round ID#", "Round ID#"},
        std::tuple{"TCourseID", "Course ID#", "Course ID#"}}) {
    // Both flags are false: these columns appear in group 2 alone, and their keys stay as written,
    // for example "RTourID" and not "RTourID0".
    list.push_back({{key, header, description, C, TEXT, NUM}, false, false});
  }
  return list;
}

// The tee time and start hole rows set plainHeader as well. For round 2 the tee time gets the key
// "TeamTeeTime2", the header "Tee Time" and the description "#2-Tee Time".
std::vector<RoundEntry> teamRoundEntries() {
  std::vector<RoundEntry> list = {
      {{"TeamFlight", "Flight", "Flight", C}, true},
      {{"TeamTeeTime", "Tee Time", "Tee Time", C, TIME}, true, true, true},
      {{"TeamStartHole", "Start Hole", "Start Hole", C}, true, true, true},
      scoreText("TGrossTeamFrontTotal", "Gross Front Score", "Total Front Gross Score", true),
      scoreText("TGrossTeamBackTotal", "Gross Back Score", "Total Back Gross Score", true),
      scoreText("TGrossTeamTotal", "Gross Score", "Total Gross Score", true),
      scoreText("TeamHandicap", "Team Handicap", "Team Handicap", true),
  };
  appendTieBreaks(list, "TTieBreak", "Gross", "Total Gross");
  list.push_back(scoreText("TNetTeamFrontTotal", "Net Front Score", "Total Front Net Score", true));
  list.push_back(scoreText("TNetTeamBackTotal", "Net Back Score", "Total Back Net Score", true));
  list.push_back(scoreText("TNetTeamTotal", "Net Score", "Total Net Score", true));
  appendTieBreaks(list, "TTieBreak", "Net", "Total Net");
  appendTieBreaks(list, "TTieBreak", "GrossScramble", "Gross Scramble");
  list.push_back(scoreText("TNetTeamFrontScramble", "Scramble Net Front", "Scramble Front Net Score", true));
  list.push_back(scoreText("TNetTeamBackScramble", "Scramble Net Back", "Scramble Back Net Score", true));
  list.push_back(scoreText("TNetTeamTotalScramble", "Scramble Net Total", "Scramble Total Net Score", true));
  appendTieBreaks(list, "TTieBreak", "NetScramble", "Net Scramble");
  return list;
}

// Group 2 holds every entry for the active round (digit 0); groups 3 to 7 repeat the entries
// kept for every round with the round's digit and a "#r-" prefix.
void addRoundGroups(Builder& builder, const std::vector<RoundEntry>& entries) {
  // For the entry "TQuota", round 0 gives the key "TQuota0" with the plain header "Quota" in group
  // 2, and round 3 gives "TQuota3" with the header "#3-Quota" in group 5.
  for (int round = 0; round <= 5; ++round) {
    const std::string digit = std::to_string(round);
    const std::string prefix = "#" + digit + "-";
    for (const RoundEntry& e : entries) {
      if (round > 0 && !e.everyRound) continue;
      // Works on a copy because the same list is walked once per round; edits in place would pile
      // up digits and prefixes.
      Entry entry = e.entry;
      if (e.roundDigit) entry.key += digit;
      if (round > 0) {
        if (!e.plainHeader) entry.header = prefix + entry.header;
        entry.description = prefix + entry.description;
      }
      builder.add(round + 2, entry);
    }
  }
}

// These go to group 0, for which groupName() returns an empty name, but Find() still reaches them
// by key. The keys already end in the round digit 0, since they bypass addRoundGroups: hole 7 is
// "THoleTeamGrossScore070".
std::vector<Entry> hiddenTeamEntries() {
  std::vector<Entry> list;
  for (int hole = 1; hole <= 18; ++hole) {
    list.push_back({"THoleTeamGrossScore" + twoDigits(hole) + "0", std::to_string(hole),
                    "Hole Score " + std::to_string(hole), C, TEXT, NUM});
  }
  // Several rows share a header such as "Front Points"; the key and the description tell them
  // apart.
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"TGrossPointsTeamFrontTotal0", "Front Points", "Total Front Gross Points"},
      {"TQuotaFrontResultsTeam0", "Front Results", "Quota Front Results"},
      {"TGrossPointsTeamBackTotal0", "Back Points", "Total Back Gross Points"},
      {"TQuotaBackResultsTeam0", "Back Results", "Quota Back Results"},
      {"TGrossPointsTeamTotal0", "Points", "Total Gross Points"},
      {"TQuotaResultsTeam0", "Results", "Quota Results"},
      {"TNetPointsTeamFrontTotal0", "Front Points", "Total Front Net Points"},
      {"TNetPointsTeamBackTotal0", "Back Points", "Total Back Net Points"},
      {"TNetPointsTeamTotal0", "Points", "Total Net Points"},
      {"TGrossBestballTeamFrontTotal0", "Front BestBall", "Front Gross Bestball"},
      {"TGrossBestballTeamBackTotal0", "Back BestBall", "Back Gross Bestball"},
      {"TGrossBestballTeamTotal0", "Total BestBall", "Total Gross Bestball"},
      {"TNetBestballTeamFrontTotal0", "Front BestBall", "Front Net Bestball"},
      {"TNetBestballTeamBackTotal0", "Back BestBall", "Back Net Bestball"},
      {"TNetBestballTeamTotal0", "Total BestBall", "Total Net Bestball"},
      {"TGrossNetBestballTeamFrontTotal0", "Front BestBall", "Front Gross\\Net Bestball"},
      {"TGrossNetBestballTeamBackTotal0", "Back BestBall", "Back Gross\\Net Bestball"},
      {"TGrossNetBestballTeamTotal0", "Total BestBall", "Total Gross\\Net Bestball"},
      {"TGrossBestballPointsTeamFrontTotal0", "Front Points", "Front Gross Bestball Points"},
      {"TGrossBestballPointsTeamBackTotal0", "Back Points", "Back Gross Bestball Points"},
      {"TGrossBestballPointsTeamTotal0", "Total Points", "Total Gross Bestball Points"},
      {"TNetBestballPointsTeamFrontTotal0", "Front Points", "Front Net Bestball Points"},
      {"TNetBestballPointsTeamBackTotal0", "Back Points", "Back Net Bestball Points"},
      {"TNetBestballPointsTeamTotal0", "Total Points", "Total Net Bestball Points"},
      {"TGrossBestXofYTeamFrontTotal0", "Front Best X of Y", "Front Gross Best X of Y"},
      {"TGrossBestXofYTeamBackTotal0", "Back Best X of Y", "Back Gross Best X of Y"},
      {"TGrossBestXofYTeamTotal0", "Total Best X of Y", "Total Gross Best X of Y"},
      {"TNetBestXofYTeamFrontTotal0", "Front Best X of Y", "Front Net Best X of Y"},
      {"TNetBestXofYTeamBackTotal0", "Back Best X of Y", "Back Net Best X of Y"},
      {"TNetBestXofYTeamTotal0", "Total Best X of Y", "Total Net Best X of Y"},
  };
  for (const auto& [key, header, description] : rows) list.push_back({key, header, description, C, TEXT, NUM});
  return list;
}

std::vector<Entry> teamGeneralEntries() {
  std::vector<Entry> list = {
      {"Team#", "Team #", "Team #", C, INT},
      {"TeamName", "Team Name", "Team Name", L},
      {"TeamPlayers", "Team", "Names of all players on team", L},
  };
  for (int i = 1; i <= 8; ++i) {
    const std::string n = std::to_string(i);
    list.push_back({"TeamPlayer" + n + "x", "Player " + n, "Name of player #" + n + " on team", L});
  }
  list.push_back({"TeamSponsor", "Sponsor", "Team Sponsor", L});
  return list;
}

std::vector<Entry> playerTotals() {
  return {
      {"XTotalGross", "Total Gross", "Total Gross", C, TEXT, NUM},
      {"XTotalNet", "Total Net", "Total Net", C, TEXT, NUM},
      {"XTotalGrossPoints", "Total Points", "Total Gross Points", C, TEXT, NUM},
      {"XTotalNetPoints", "Total Points", "Total Net Points", C, TEXT, NUM},
      {"XTotalQuotaResults", "Total Results", "Total Results (Points-Quota)", C, TEXT, NUM},
      {"XTotalPutts", "Total Putts", "Total Putts", C, TEXT, NUM},
      {"XTotalFairways", "Total Fairways", "Total Fairways", C, TEXT, NUM},
      {"XTotalGreens", "Total Greens", "Total Greens", C, TEXT, NUM},
      {"XTotalEarnings", "Total Earnings", "Total Earnings", R, TEXT, NUM},
  };
}

// Two rows share the header "Total Net": one takes off the team's handicap, the other the players'
// handicaps, as their descriptions say.
std::vector<Entry> teamTotals() {
  return {
      {"XTeamTotalGross", "Total Gross", "Total Gross", C, TEXT, NUM},
      {"XTeamTotalNetScramble", "Total Net", "Total Net (less team's handicap)", C, TEXT, NUM},
      {"XTeamTotalNet", "Total Net", "Total Net (less player's handicaps)", C, TEXT, NUM},
  };
}

// Constructed during static initialisation because it holds strings, so build() must not be called
// from the static initialiser of another source file.
const Entry kPosition{"Position", "Pos", "Position in Standings", C, TEXT, NUM};

// Spacers have an empty header, but each still needs a key of its own, hence the running number;
// with one shared key Add() would keep just the first. The caller picks the group that follows its
// last ordinary one.
void addSpacers(Builder& builder, int group) {
  for (int i = 1; i <= 5; ++i) {
    builder.add(group, {"Verticallines" + std::to_string(i), "", "Vertical lines (Blank Column) " + std::to_string(i),
                        C, TEXT, SPACER});
  }
  for (int i = 1; i <= 5; ++i) {
    builder.add(group, {"BlankColumn" + std::to_string(i), "", "Blank Column " + std::to_string(i), C, TEXT, SPACER});
  }
}

void addAll(Builder& builder, int group, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) builder.add(group, e);
}

}  // namespace

// reportFlag adds Position near the front and ten spacers at the end. Pointers and references to
// columns of the previous catalogue are invalid after this call.
void build(GridColumnClass& catalogue, std::string_view reportType, bool reportFlag) {
  // Both resets matter for a second build: Builder only ever raises groupnum, and keys left in the
  // collection would make Add() refuse the new entries.
  catalogue.GridColumns.Clear();
  catalogue.groupnum = 0;
  Builder builder(catalogue);
  const auto general = generalPlayerEntries(catalogue.Captions());
  switch (rowTypeOf(reportType)) {
    case RowType::Players:
      // Added ahead of the loop so that Position can follow it as the second column.
      builder.add(1, general.front().entry);  // PrintFlag
      if (reportFlag) builder.add(1, kPosition);
      for (std::size_t i = 1; i < general.size(); ++i) {
        if (general[i].playersGroup != 0) builder.add(general[i].playersGroup, general[i].entry);
      }
      if (reportFlag) addSpacers(builder, 4);
      break;
    case RowType::Player:
      if (reportFlag) builder.add(1, kPosition);
      // PrintFlag has playerGroup 0 and drops out here, which makes Position the first column when
      // the flag is set.
      for (const GeneralEntry& e : general) {
        if (e.playerGroup != 0) builder.add(e.playerGroup, e.entry);
      }
      addRoundGroups(builder, playerRoundEntries());
      addAll(builder, 8, playerTotals());
      if (reportFlag) addSpacers(builder, 9);
      break;
    case RowType::Team:
      if (reportFlag) builder.add(1, kPosition);
      addAll(builder, 1, teamGeneralEntries());
      addRoundGroups(builder, teamRoundEntries());
      addAll(builder, 0, hiddenTeamEntries());
      addAll(builder, 8, teamTotals());
      if (reportFlag) addSpacers(builder, 9);
      break;
    case RowType::Other:
      // Without the flag the catalogue for an unknown row type stays empty and groupnum stays 0;
      // with it, groupnum becomes 4.
      if (reportFlag) {
        builder.add(1, kPosition);
        addSpacers(builder, 4);
      }
      break;
  }
}

// The numbers here mirror those passed to Builder::add in build(). A group outside the range of
// the row type gives an empty string and not an error.
std::string groupName(int group, std::string_view reportType, bool reportFlag) {
  const RowType type = rowTypeOf(reportType);
  if (type == RowType::Players) {
    switch (group) {
      case 1: return "General player items";
      case 2: return "Tournament default items";
      case 3: return "Miscellaneous items";
      case 4: return reportFlag ? "Special Columns" : "";
      default: return {};
    }
  }
  if (type == RowType::Other) return {};
  switch (group) {
    case 1: return type == RowType::Team ? "General team items" : "General player items";
    case 2: return "Current round items";
    case 3:
    case 4:
    case 5:
    case 6:
    // Undoes the shift of addRoundGroups: group 5 is round 3, so the name is "Round #3 items".
    case 7: return "Round #" + std::to_string(group - 2) + " items";
    case 8: return "Totals for All rounds";
    // For "Team" the name comes back whatever the flag is; for "Player" the flag decides.
    case 9: return (reportFlag || type == RowType::Team) ? "Special Columns" : "";
    default: return {};
  }
}

}  // namespace kr::reports::catalogue
