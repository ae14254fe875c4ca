// The tournaments of the conversion: each old control file in turn becomes tournament t of
// the current files, with its players and teams.
#include "converter/Convert80to90Format.h"

#include "converter/Guarded.h"
#include "converter/OldValues.h"
#include "converter/version8/OldTournamentFiles.h"
#include "converter/version8/TeamRecord8.h"
#include "converter/version8/TournamentControlRecord8.h"
#include "converter/version8/TournamentPlayerRecord8.h"
#include "converter/version8/Version8File.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"

namespace kr::converter {

using platform::RecordBuffer;
using version8::TeamRecord8;
using version8::TournamentControlRecord8;
using version8::TournamentPlayerRecord8;
using version8::Version8File;

namespace {

constexpr int kTeeGroups = 5;
constexpr int kRoundsWithTees = 5;

// The stored name compares greater than a single space unless its first byte is a control
// character (a record of zero bytes, say).
bool hasName(const RecordBuffer& control) {
  // Only the first byte is tested, so a name made up of spaces still counts as a name.
  return control.bytes()[static_cast<std::size_t>(TournamentControlRecord8::Name.offset)] >= ' ';
}

}  // namespace

// The new control record is saved before the name is tested. An old record without a name
// therefore still yields a saved tournament t, but its players and teams are not converted and its
// name is not shown.
void Convert80to90Format::convertTournament(long t, const std::string& listedName) {
  // This must come before data_->tournament() is called below: the data objects are replaced here,
  // and a reference taken earlier would point to the discarded ones.
  ResetDataObjects();
  const Version8File controlFile(dataFolder_, listedName, TournamentControlRecord8::layout());
  RecordBuffer control(TournamentControlRecord8::layout());
  controlFile.read(1, control);
  model::TournamentClass& tournament = data_->tournament();
  // The blank tournament comes first because its values are what remains wherever one of the
  // guarded lets in convertControlRecord is left out.
  guarded([&] { tournament.CreateBlankTournament(t); });
  convertControlRecord(control);
  guarded([&] { tournament.SaveRecord(); });
  if (!hasName(control)) return;
  showName(control.text(TournamentControlRecord8::Name));
  // The old number's text finds the old player and team files, while t selects the new ones. For
  // "X0012.KRC" the text is "0012", whatever t is.
  const std::string numberText = version8::oldNumberText(listedName);
  convertPlayers(t, numberText, control);
  convertTeams(t, numberText);
}

// The control record's lets in their order. The main tees and percents go to every tee group
// of rounds 1 to 5; an alternate tee group (1 to 5) then takes its own tees and percents.
void Convert80to90Format::convertControlRecord(const RecordBuffer& old) {
  using Control8 = TournamentControlRecord8;
  model::TournamentClass& c = data_->tournament();
  guarded([&] { c.SetName(old.text(Control8::Name)); });
  for (int r = 1; r <= Control8::kRounds; ++r)
    guarded([&] {
      // Rounds count from 1 in the lets but from 0 in the old record's elements, hence r - 1. A
      // date out of range leaves that round's date as the blank tournament has it.
      if (auto date = dateInRange(old.date(Control8::DateofRound, r - 1))) c.SetDateofRound(r, *date);
    });
  guarded([&] { c.SetNumTeams(old.integer(Control8::NumTeams)); });
  guarded([&] { c.SetNumFlights(old.integer(Control8::NumFlights)); });
  guarded([&] { c.SetNumPlayersPerTeam(old.integer(Control8::NumPlayersPerTeam)); });
  guarded([&] { c.SetRoundType(old.integer(Control8::RoundType)); });
  guarded([&] { c.SetNumRounds(old.integer(Control8::NumRounds)); });
  guarded([&] { c.SetActiveRound(old.integer(Control8::ActiveRound)); });
  // The old record holds one course number for the whole tournament, so each round gets the same
  // one.
  for (int r = 1; r <= Control8::kRounds; ++r)
    guarded([&] { c.SetCourseNumberPlayed(r, old.integer(Control8::CourseNumber)); });
  // The single old count of tees serves both ladies and men.
  guarded([&] { c.SetNumTeesLadiesPlay(old.integer(Control8::TeesPlayed)); });
  guarded([&] { c.SetNumTeesMenPlay(old.integer(Control8::TeesPlayed)); });
  guarded([&] { c.SetIndextoHandicap(old.integer(Control8::IndextoHandicap)); });
  guarded([&] { c.SetScoreEntryTotal(old.integer(Control8::ScoreEntryTotal)); });
  // The first argument of these lets is 0 for the men's values and 1 for the ladies'. Each let has
  // its own guard, so a rejected percent does not cost the tee number beside it.
  auto setTees = [&](int group, const platform::FieldDef& menTee, const platform::FieldDef& menPercent,
                     const platform::FieldDef& ladiesTee, const platform::FieldDef& ladiesPercent, int r) {
    guarded([&] { c.SetTeeNumberPlayed(0, group, r, old.integer(menTee)); });
    guarded([&] { c.SetTeeHandicapPercent(0, group, r, old.integer(menPercent)); });
    guarded([&] { c.SetTeeNumberPlayed(1, group, r, old.integer(ladiesTee)); });
    guarded([&] { c.SetTeeHandicapPercent(1, group, r, old.integer(ladiesPercent)); });
  };
  // The main values must be written before the alternate ones, which overwrite them for one group.
  // With alternate group 3, groups 1, 2, 4 and 5 keep the main tees and group 3 ends with the
  // alternate ones.
  for (int r = 1; r <= kRoundsWithTees; ++r)
    for (int g = 1; g <= kTeeGroups; ++g)
      setTees(g, Control8::MensTee, Control8::MensPercent, Control8::LadiesTee, Control8::LadiesPercent, r);
  // A value outside 1 to 5, such as 0, means that no group has alternate tees, and all five keep
  // the main ones.
  const int alternate = old.integer(Control8::AlternateTeeGroup);
  if (alternate < 1 || alternate > kTeeGroups) return;
  for (int r = 1; r <= kRoundsWithTees; ++r)
    setTees(alternate, Control8::AlternateMensTee, Control8::AlternateMensPercent, Control8::AlternateLadiesTee,
            Control8::AlternateLadiesPercent, r);
}

// The player count is the one the control record holds; records past the end of the old
// file read as zeros and so as empty entries. The kept players are numbered without gaps.
void Convert80to90Format::convertPlayers(long t, const std::string& numberText, const RecordBuffer& control) {
  const Version8File players(dataFolder_, "X" + numberText + ".KRG", TournamentPlayerRecord8::layout());
  model::PlayerClass& player = data_->player();
  // The new player file of tournament t is opened before the loop, because the saves below go
  // through this same player object.
  guarded([&] { player.TourOpenTournamentFile(t); });
  RecordBuffer old(TournamentPlayerRecord8::layout());
  // i counts old records and k the kept ones. If old records 1, 2 and 3 have golfer records 7, 0
  // and 9, the first becomes new player 1 and the third new player 2.
  long k = 0;
  for (long i = 1, p = control.integer(TournamentControlRecord8::PlayerRecords); i <= p; ++i) {
    players.read(i, old);
    if (old.longValue(TournamentPlayerRecord8::GolferRecord) <= 0) continue;
    // The same player object serves every record, so it is blanked first. Otherwise a let that is
    // left out would keep the previous player's value.
    guarded([&] { player.TourBlankPlayerRecord(); });
    convertPlayer(old);
    ++k;
    guarded([&] { player.SaveRecord(k, true); });
  }
}

// One old tournament player into the player object's record, in the table's order.
void Convert80to90Format::convertPlayer(const RecordBuffer& old) {
  using Player8 = TournamentPlayerRecord8;
  model::PlayerClass& p = data_->player();
  guarded([&] {
    // The golfer pointer moves up by 10, so old golfer 5 becomes 15. The sum is made in 64 bits
    // and cannot overflow. Above old record 32757 it no longer fits an Integer, and the pointer
    // stays blank.
    if (auto pointer = fitsInteger(std::int64_t{old.longValue(Player8::GolferRecord)} + 10))
      p.SetTourRosterRecordPointer(*pointer);
  });
  for (int k = 1; k <= Player8::kTrials; ++k)
    guarded([&] { p.SetTourTeamOnInTrial(k, old.integer(Player8::TeamInTrial, k - 1)); });
  // The old record has one tee group for the whole tournament; it is repeated in each round, as a
  // number and again as the group text.
  const int teeGroup = old.integer(Player8::TeeGroup);
  for (int r = 1; r <= Player8::kRounds; ++r) {
    const int e = r - 1;
    // Lock, cart and preferred time are also single old values copied to each round. Only the
    // lowest bit of the lock word counts.
    guarded([&] { p.SetTourLockFlag((old.integer(Player8::LockWord) & 1) != 0 ? "1" : "0", r); });
    // The mask passes on 2 or 0, not 1 or 0.
    guarded([&] { p.SetTourCart(old.integer(Player8::CartWord) & 2, r); });
    guarded([&] { p.SetTourPreferredTime(preferredTimeName(old.integer(Player8::PreferredTime)), r); });
    guarded([&] { p.SetTourTeamOn(old.integer(Player8::Team, e), r); });
    guarded([&] { p.SetTourGroupTee(teeGroup, r); });
    guarded([&] {
      // Flights are numbers in the old record and letters in the new one: 64 + 1 is 65, "A", and
      // 64 + 2 is 66, "B".
      if (auto flight = characterOfCode(64 + old.integer(Player8::Flight, e))) p.SetTourFlight(*flight, r);
    });
    guarded([&] { p.SetTourEarnings(old.currency(Player8::Earnings, e).toDouble(), r); });
    guarded([&] {
      if (auto handicap = finiteSingle(old.single(Player8::Handicap, e))) p.SetTourGrossHandicap(*handicap, r);
    });
    guarded([&] {
      if (auto index = finiteSingle(old.single(Player8::Index, e))) p.SetTourIndex(*index, r);
    });
    guarded([&] { p.SetTourReportFlags(old.text(Player8::ReportFlags, e), r); });
    guarded([&] { p.SetTourPutts(old.byte(Player8::Putts, e), r); });
    guarded([&] { p.SetTourFairways(old.byte(Player8::Fairways, e), r); });
    guarded([&] { p.SetTourGreens(old.byte(Player8::Greens, e), r); });
    guarded([&] { p.SetTourScoreAdjusted(old.integer(Player8::AdjustedScore, e), r); });
    // The old record keeps three totals per round in one row, and the third goes to score position
    // 21. For round 2, e is 1 and the element is 1 * 3 + 2 = 5.
    guarded([&] { p.SetTourScoreGross(21, old.integer(Player8::NineTotals, e * 3 + 2), r); });
    // Hole scores of all rounds also lie in one row, 18 to a round: round 2 has elements 18 (hole
    // 1) to 35 (hole 18).
    for (int h = 1; h <= 18; ++h)
      guarded([&] { p.SetTourScoreGross(h, old.integer(Player8::HoleScores, e * 18 + h - 1), r); });
    guarded([&] { p.SetTourGroupText(std::to_string(teeGroup), r); });
  }
  for (int i = 1; i <= 3; ++i) guarded([&] { p.SetTourMiscInTourText(i, old.text(Player8::MiscInTourText, i - 1)); });
}

// Every whole record of the old team file becomes the team of that number; teams past them
// keep the defaults of the new tournament.
void Convert80to90Format::convertTeams(long t, const std::string& numberText) {
  const Version8File teams(dataFolder_, "X" + numberText + ".KRT", TeamRecord8::layout());
  guarded([&] { data_->team().OpenTeamFile(t); });
  RecordBuffer old(TeamRecord8::layout());
  // A cut-off record at the end of the file is not counted by wholeRecords, so it does not become
  // a team.
  for (long i = 1, q = teams.wholeRecords(); i <= q; ++i) {
    teams.read(i, old);
    convertTeam(i, old);
  }
}

// Teams keep their old numbers, unlike players, because convertPlayer copies each player's team
// numbers unchanged and they must still lead to the same teams.
void Convert80to90Format::convertTeam(long i, const RecordBuffer& old) {
  using Team8 = TeamRecord8;
  model::TeamClass& team = data_->team();
  guarded([&] { team.BlankTeamRecord(); });
  // The name is made from the record number alone: record 3 becomes "Team #3".
  guarded([&] { team.SetTeamName("Team #" + std::to_string(i)); });
  for (int r = 1; r <= Team8::kRounds; ++r) {
    const int e = r - 1;
    guarded([&] {
      if (auto time = teeTimeText(old.single(Team8::TeeTime, e))) team.SetTeeTimeValue(*time, r);
    });
    guarded([&] {
      // Hole number and letter are joined into one text: 10 and "A" give "10A".
      team.SetTeeStartHole(std::to_string(old.integer(Team8::StartHole, e)) + old.text(Team8::StartHoleLetter, e), r);
    });
    guarded([&] { team.SetCart1(old.text(Team8::Cart1, e), r); });
    guarded([&] { team.SetCart2(old.text(Team8::Cart2, e), r); });
  }
  guarded([&] { team.SaveRecord(i); });
}

}  // namespace kr::converter
