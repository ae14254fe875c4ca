/*
 * Builds the club with the data classes themselves, keeps the bytes of its files in memory and
 * replays them for each run with one file exchanged. A run opens the files from the program
 * records to the teams, and the walk functions load one record after another into the shared data
 * objects. The column catalogues read their values from those objects, so a record must be loaded
 * before its columns are read. The walks go past the ends of the files on purpose, while saving is
 * held to records that were counted or that loaded. The catalogues outlive a run and are pointed
 * at the new run's values each time.
 */
#include "FuzzClub.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <unistd.h>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "model/ScoringReads.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reports/DataColumnValues.h"
#include "reports/GridColumnClass.h"

namespace kr::fuzz {

namespace fs = std::filesystem;
using model::DataContext;

namespace {

void buildClub(model::testing::ScoringFixture& club) {
  for (const char* name : {"Alder", "Birch", "Cedar", "Dogwood"}) {
    const long record = club.addPlayer(name, [](model::PlayerClass& p) {
      p.SetTourIndex(12.4);
      p.SetTourEarnings(1234.5678, 1);
      for (int r = 1; r <= 3; ++r) model::testing::ScoringFixture::card(p, r, 4 + r % 2, {{3, 6}, {7, 3}});
    });
    // The team depends on the record number, which is known only once the player is added, so the
    // record is read again, changed and saved a second time.
    club.player().GetRecord(record, true);
    for (int r = 1; r <= 3; ++r) {
      // Two players to a team: record 1 gives team 1 position 1, record 2 team 1 position 2,
      // record 3 team 2 position 1 and record 4 team 2 position 2.
      club.player().SetTourTeamOn(static_cast<int>((record + 1) / 2), r);
      club.player().SetTourTeamPositionIn(static_cast<int>(2 - record % 2), r);
    }
    club.player().SaveRecord(record, true);
  }
  model::ProgramClass& program = club.context.program();
  program.OpenMasterFile();
  program.SetActiveRoster(1);
  program.SetActiveTournament(1);
  program.SetLastRosterViewLoaded("Members");
  program.SaveMasterRecord();
  program.OpenRosterListFile();
  for (long n = 1; n <= 2; ++n) {
    program.blankRosterRecord();
    program.SetIsRosterActive(true);
    program.SetClubName("Club " + std::to_string(n));
    program.SaveRosterRecord(n);
  }
}

// Binary mode keeps zero bytes and line ends as they are. A file that can't be opened gives an
// empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating matters for the exchanged file: an input shorter than the club's own file must not
// keep the old tail.
void writeFile(const fs::path& path, const char* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

// The catalogue of a row type, built once; its values come from the run's data objects.
reports::GridColumnClass& catalogueOf(std::string_view rowType, const reports::DataColumnValues& values) {
  // The map never moves its entries, so the references handed out stay good when another row type
  // is added. std::less<> allows the search by string_view without making a string.
  static std::map<std::string, reports::GridColumnClass, std::less<>> catalogues;
  auto found = catalogues.find(rowType);
  if (found == catalogues.end()) {
    found = catalogues.emplace(std::string(rowType), reports::GridColumnClass()).first;
    found->second.AssignColumnProperties(rowType, true);
  }
  // Set on every call, since the values object of the run before is gone by now. A catalogue must
  // be fetched here again in each run before it is read.
  found->second.SetValueSource(&values);
  return found->second;
}

// Every value of every catalogue column of a row type, as the views and reports read them.
void readColumns(const reports::GridColumnClass& catalogue) {
  // The catalogue itself is asked and not the column, because the value source was set on the
  // catalogue.
  for (const reports::GridColumnClass& column : catalogue.GridColumns)
    (void)catalogue.RetrieveDataforGrid(column.DataFieldName, 1);
}

void walkProgram(model::ProgramClass& program) {
  program.OpenMasterFile();
  program.GetMasterRecord();
  (void)program.ActiveRoster();
  (void)program.LastRosterViewLoaded();
  (void)program.LastTournamentViewLoaded();
  for (int i = 1; i <= 3; ++i) (void)program.RosterColumnSorted(i), (void)program.RosterColumnSortedHow(i);
  program.SaveMasterRecord();
  program.OpenRosterListFile();
  const long rosters = program.RosterListFileLength();
  // With two rosters the records 0, 1, 2 and 3 are read but only 1 and 2 saved, so the walk tries
  // both ends without adding a roster of its own.
  for (long n = 0; n <= rosters + 1; ++n) {
    program.GetRosterRecord(n);
    (void)program.ClubName();
    (void)program.ClubAddress(1);
    (void)program.GUID();
    if (n >= 1 && n <= rosters) program.SaveRosterRecord(n);
  }
}

void walkCourses(model::CourseClass& course) {
  const long courses = course.CourseFileLength();
  // The count is taken once before the loop, and the numbers -1, 0 and one past the last are read
  // but not saved.
  for (long n = -1; n <= courses + 1; ++n) {
    course.GetRecord(n);
    (void)course.Name();
    for (int t = 0; t <= 7; ++t) {
      // The call may change its argument, so it gets a copy. If t itself were set back to 1 near
      // the end, the loop would start over and might never finish.
      int tee = t;  // a tee out of range is set to 1
      (void)course.TeeName(tee);
      (void)course.Rating(t, 0), (void)course.Slope(t, 1), (void)course.YardTotal(t), (void)course.ParTotal(t);
      // Holes 0 and 19 lie just outside a round of 18. With the eight tees this makes 160 pairs
      // for each course.
      for (int h = 0; h <= 19; ++h) {
        (void)course.HolePar(t, h), (void)course.HoleHandicap(t, h), (void)course.HoleYard(t, h);
        (void)course.StrkSqnc(t, h), (void)course.HoleNumber(t, h);
      }
    }
    if (n >= 1 && n <= courses) course.SaveRecord(n);
  }
}

void walkTournament(model::TournamentClass& tournament) {
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  (void)tournament.Name();
  (void)tournament.NumRounds();
  (void)tournament.NumTeams();
  (void)tournament.NumTeeGroups();
  (void)tournament.ActiveRound();
  for (int r = 0; r <= model::testing::kLastRoundRead; ++r) (void)tournament.DateofRound(r);
  for (int i = -6; i <= 6; ++i) (void)tournament.PointsGiven(i);
  // The totals are worked out from the record just read and before it is saved, so damaged values
  // pass through the sums as well.
  tournament.CalculateTotals();
  tournament.SaveRecord();
}

void walkGolfers(model::PlayerClass& player, const reports::DataColumnValues& values) {
  // "Players" is the row type for the golfers of the roster file, "Player" the one for the players
  // of the tournament.
  const reports::GridColumnClass& golfers = catalogueOf("Players", values);
  const long golferRecords = player.RosterFileLength();
  for (long n = 1; n <= golferRecords + 1; ++n) {
    // The flag picks the file: false reads the roster, true the tournament. It must match the
    // length call that bounds the loop and the save below.
    player.GetRecord(n, false);
    readColumns(golfers);
    if (n <= golferRecords) player.SaveRecord(n, false);
  }
}

void walkPlayers(model::PlayerClass& player, const reports::DataColumnValues& values) {
  const reports::GridColumnClass& players = catalogueOf("Player", values);
  const long playerRecords = player.TourFileLength();
  for (long n = 1; n <= playerRecords + 1; ++n) {
    player.GetRecord(n, true);
    readColumns(players);
    model::testing::readPlayerScoring(player);
    if (n <= playerRecords) player.SaveRecord(n, true);
  }
}

// Teams 0 to last + 1 (the file always has room for 200).
void walkTeams(DataContext& data, const reports::DataColumnValues& values, int last) {
  const reports::GridColumnClass& teams = catalogueOf("Team", values);
  model::TeamClass& team = data.team();
  // An input of 13,390 bytes gives a last of 13,390 / 1,339 = 10, so teams 0 to 11 are tried. A
  // team that does not load is passed over and so never saved.
  for (int n = 0; n <= last + 1; ++n) {
    if (!team.GetRecord(n)) continue;
    readColumns(teams);
    model::testing::readTeamScoring(team);
    team.SaveRecord(n);
  }
}

}  // namespace

// The fixture lives only in this constructor, so its files are copied into memory while its folder
// still exists. The process number in the folder name keeps fuzzers running side by side apart.
FuzzClub::FuzzClub() {
  model::testing::ScoringFixture club;
  buildClub(club);
  for (const fs::directory_entry& entry : fs::directory_iterator(club.folder.path()))
    files_[entry.path().filename().string()] = readFile(entry.path());
  folder_ = fs::temp_directory_path() / ("kr-fuzz-club-" + std::to_string(::getpid()));
}

FuzzClub::~FuzzClub() {
  // With an error code remove_all reports failures there and does not throw them out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void FuzzClub::run(const std::string& fileName, const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
  fs::create_directories(folder_);
  // The whole club goes down first and the input last, so the input wins over the club's file of
  // the same name.
  for (const auto& [name, bytes] : files_) writeFile(folder_ / name, bytes.data(), bytes.size());
  writeFile(folder_ / fileName, reinterpret_cast<const char*>(data), size);

  // The prompter and its scope are made before the data context and so outlast it, which covers
  // prompts raised while files are opened, walked or closed.
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  DataContext context(folder_);
  // The master record and the roster list are read only by the program object; every other
  // file feeds the scoring, which is read whole. The golfer and course files, whose every
  // record a roster or the course library shows, are walked whole when they are the input.
  walkProgram(context.program());
  if (fileName == "KRMASTER.K9D" || fileName == "KRROSTER.K9D") return;
  model::CourseClass& course = context.course();
  course.SetActiveProgram("KR");
  course.OpenCourseFile();
  if (fileName == "KRcrs.dat") walkCourses(course);
  model::PlayerClass& player = context.player();
  player.OpenRosterFile();
  player.TourOpenTournamentFile(1);
  context.team().OpenTeamFile(1);
  walkTournament(context.tournament());
  const reports::DataColumnValues values(context);
  if (fileName == "KRGOLFER.K9D") walkGolfers(player, values);
  walkPlayers(player, values);
  // The club's teams are the first two; a fuzzed team file is walked as far as it goes.
  walkTeams(context, values, fileName == "X0001.K9T" ? static_cast<int>(size / 1339) : 2);
}

}  // namespace kr::fuzz
