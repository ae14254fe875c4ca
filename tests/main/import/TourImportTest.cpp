/*
 * Imports rows into the active round of a tournament and reads the stored players back. A row
 * names its golfer by ID number alone: one already in the tournament is updated, a roster member
 * not yet in it is added with his roster values, and an unknown ID is turned down. The fixture has
 * three rounds with the second active, so that a value written to the wrong round shows. Roster
 * and tournament records are read into the same player object, so each read replaces the last.
 */
#include "main/import/TourImport.h"

#include <gtest/gtest.h>

#include "main/import/ImportFixture.h"
#include "model/TournamentClass.h"

namespace kr::main::import {
namespace {

const std::string kId = "ID# - Player's ID number";

class TourImportTest : public ::testing::Test, public testing::ImportFixture {
 protected:
  TourImportTest() {
    data.tournament().OpenTournamentControlFile(1);
    data.tournament().SetName("Club Championship");
    data.tournament().SetNumRounds(3);
    data.tournament().SetNumFlights(3);
    data.tournament().SetActiveRound(2);
    data.player().TourOpenTournamentFile(1);
    addMembers({{10, 7, "Ann", "Lee"}, {11, 8, "Bob", "Kay"}});
    // Ann gets an index, a handicap and a flight in the roster, so that a test can see them copied
    // into the tournament when she is added.
    model::PlayerClass& ann = golfer(10);
    ann.SetIndex(12.3);
    ann.SetHandicap(14);
    ann.SetFlight("C");
    ann.SaveRecord(10, false);
  }

  std::string run(const std::vector<std::string>& fields, std::initializer_list<std::string> lines) {
    return transfer(tourImport, fields, lines);
  }
  // Reads a tournament record, where golfer() reads a roster record; the flag passed to GetRecord
  // makes the difference.
  model::PlayerClass& player(long record) {
    data.player().GetRecord(record, true);
    return data.player();
  }

  TourImport tourImport{data};
};

TEST_F(TourImportTest, FieldListEndsFourItemsAfterTheLastMiscName) {
  data.program().SetMiscTourTextFieldName(2, "Shirt");
  tourImport.buildFieldList();
  EXPECT_EQ(tourImport.FieldName(7), "Hole Score #1");
  EXPECT_EQ(tourImport.FieldName(24), "Hole Score #18");
  EXPECT_EQ(tourImport.FieldName(33), "Earnings");
  EXPECT_EQ(tourImport.FieldName(34), "Shirt");
  EXPECT_EQ(tourImport.FieldName(37), "");
  EXPECT_EQ(tourImport.FieldName(38), "End");
}

TEST_F(TourImportTest, ARosterMemberIsAddedWithTheRosterValuesThenUpdatedByALaterRow) {
  // The first row adds Ann as record 1 with team 3, and the second finds her there and updates
  // her. Its empty team cell sets the team to 0, and its B goes to round 2 only. Round 1 keeps
  // flight C and round 3 the index 12.3, both from the roster.
  const std::string report = run({kId, "Team Number", "Flight (A-Z)"}, {"7,3,", "7,,B"});
  EXPECT_EQ(report, "Data Imported to Round #2\n1 golfers updated\n1 golfers added\n2 golfers transfered\n");
  ASSERT_EQ(data.player().TourFileLength(), 1);
  model::PlayerClass& ann = player(1);
  EXPECT_EQ(ann.TourRosterRecordPointer(), 10);
  EXPECT_EQ(ann.TourTeamOn(2), 0);  // the second row's empty team cell
  EXPECT_EQ(ann.TourFlight(2), "B");
  EXPECT_EQ(ann.TourFlight(1), "C");
  EXPECT_EQ(ann.TourIndexValue(3), "12.3");
  EXPECT_EQ(ann.TourTeamPositionIn(3), 1);
}

TEST_F(TourImportTest, AnExistingPlayerIsUpdatedInTheActiveRoundOnly) {
  model::PlayerClass& p = data.player();
  p.TourBlankPlayerRecord();
  p.SetTourRosterRecordPointer(11);
  // Saved as record 4, so an import that added Bob again instead of finding him would make the
  // file longer than 4.
  p.SaveRecord(4, true);
  // The ID is the last column here, so the player has to be found whatever place the column has.
  run({"Putts", "Gross Handicap", kId}, {"31,18.5,8"});
  EXPECT_EQ(player(4).TourPutts(2), 31);
  EXPECT_EQ(player(4).TourPutts(1), 0);
  EXPECT_EQ(data.player().TourFileLength(), 4);
}

// A line reaches only the fields of the columns it has: a short line leaves the rest of the
// player's round as it was, extra cells are ignored, and a line whose text qualifier is never
// closed is reported and changes nothing (it once took the player off his team).
TEST_F(TourImportTest, AShortOrUnreadableLineNeverWipesTheRound) {
  const std::vector<std::string> fields = {
      kId, "Index", "Gross Handicap", "Team Number", "Flight (A-Z)", "Hole Score #1", "Group Text"};
  struct Case {
    const char* what;
    const char* line;
    const char* report;
    const char* index;
    int team;
    long hole1;
    const char* group;
  };
  // The first and third cases mark the difference between a missing and an empty cell: "8,6" sets
  // the index and leaves team 3, hole score 5 and "North", while "8,,,,,," clears them all to 0 or
  // empty text.
  const Case cases[] = {
      {"short line", "8,6", "1 golfers updated", "6.0", 3, 5, "North"},
      {"extra cells", "8,6,10,2,B,4,South,x,y", "1 golfers updated", "6.0", 2, 4, "South"},
      {"empty cells are values", "8,,,,,,", "1 golfers updated", "0.0", 0, 0, ""},
      {"unclosed quote", "8,6,10,\"2,B,4", "0 golfers updated", "12.5", 3, 5, "North"},
  };
  for (const Case& c : cases) {
    // Record 1 is filled anew for each case. The setters name no round and work on the active one,
    // which is why the checks below read round 2.
    model::PlayerClass& p = data.player();
    p.TourBlankPlayerRecord();
    p.SetTourRosterRecordPointer(11);
    p.SetTourIndex(12.5);
    p.SetTourTeamOn(3);
    p.SetTourScoreGross(1, 5);
    p.SetTourGroupText("North");
    p.SaveRecord(1, true);
    const std::string report = run(fields, {c.line});
    // The inner find gives the end of the first line and the outer one the end of the second, so
    // only the round and the count of updated golfers are compared.
    EXPECT_EQ(report.substr(0, report.find('\n', report.find('\n') + 1)),
              std::string("Data Imported to Round #2\n") + c.report)
        << c.what;
    EXPECT_EQ(player(1).TourIndexValue(2), c.index) << c.what;
    EXPECT_EQ(player(1).TourTeamOn(2), c.team) << c.what;
    EXPECT_EQ(player(1).TourScoreGrossValue(1, 2), c.hole1) << c.what;
    EXPECT_EQ(player(1).TourGroupText(2), c.group) << c.what;
    EXPECT_EQ(report.find("Cannot import record #1.") != std::string::npos, std::string(c.what) == "unclosed quote")
        << c.what << ": " << report;
  }
}

// A cell and the value expected after storing it. The read function takes its value from the
// player loaded at that moment, so the record must be read before it is called.
struct ClampCase {
  const char* name;
  std::string field;
  std::string cell;
  std::string (*read)(model::DataContext&);
  std::string stored;
};

class ClampTest : public TourImportTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, StoresTheLimitedValue) {
  const ClampCase& c = GetParam();
  // ID 8 is in the roster but not yet in the tournament, so this row adds him as record 1, which
  // is loaded next.
  run({kId, c.field}, {"8," + c.cell});
  player(1);
  EXPECT_EQ(c.read(data), c.stored);
}

std::string hole3(model::DataContext& d) { return std::to_string(d.player().TourScoreGrossValue(3)); }
std::string total(model::DataContext& d) {
  // Without this setting the total read at 21 need not be the one the import stored.
  d.tournament().SetScoreEntryTotal(1);  // the typed total counts
  d.player().CalculateSetToRecalculate();
  return std::to_string(d.player().TourScoreGrossValue(21));
}
std::string cart(model::DataContext& d) { return std::to_string(d.player().TourCart()); }
std::string preferred(model::DataContext& d) { return d.player().TourPreferredTime(); }
std::string fairways(model::DataContext& d) { return std::to_string(d.player().TourFairways()); }
std::string earnings(model::DataContext& d) { return d.player().TourEarnings(); }
std::string index(model::DataContext& d) { return d.player().TourIndexValue(); }
// This text shows a plus handicap with its sign, "+3.00", whereas the index is read as a negative
// number, "-2.5".
std::string handicap(model::DataContext& d) { return d.player().TourGrossHandicap(2); }

// Values that are too high are held at the limit: 25 becomes 19 for a hole and 400 becomes 342 for
// the total. An index of -10 goes to 0.0 instead of the lowest allowed value. For the cart, "No",
// "0" and an empty cell mean no. The preferred time is known by its first letter in either case,
// and other text gives "None".
INSTANTIATE_TEST_SUITE_P(
    Cells, ClampTest,
    ::testing::Values(ClampCase{"HoleAbove19", "Hole Score #3", "25", hole3, "19"},
                      ClampCase{"HoleNegative", "Hole Score #3", "-4", hole3, "0"},
                      ClampCase{"TotalAbove342", "Total Score", "400", total, "342"},
                      ClampCase{"CartNo", "Reserve Cart Y/N", "No", cart, "0"},
                      ClampCase{"CartZero", "Reserve Cart Y/N", "0", cart, "0"},
                      ClampCase{"CartEmpty", "Reserve Cart Y/N", "", cart, "0"},
                      ClampCase{"CartY", "Reserve Cart Y/N", "Y", cart, "1"},
                      ClampCase{"CartOne", "Reserve Cart Y/N", "1", cart, "1"},
                      ClampCase{"PreferredLate", "Preferred Teetime E/M/L", "late", preferred, "Late"},
                      ClampCase{"PreferredEarly", "Preferred Teetime E/M/L", "e", preferred, "Early"},
                      ClampCase{"PreferredOther", "Preferred Teetime E/M/L", "x", preferred, "None"},
                      ClampCase{"Fairways", "Fairways", "150", fairways, "99"},
                      ClampCase{"Earnings", "Earnings", "1000000000", earnings, "99999999.00"},
                      ClampCase{"IndexAbove99", "Index", "120", index, "99.0"},
                      ClampCase{"IndexBelowMinus9", "Index", "-10", index, "0.0"},
                      ClampCase{"PlusIndex", "Index", "+2.5", index, "-2.5"},
                      ClampCase{"PlusHandicap", "Gross Handicap", "+3", handicap, "+3.00"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TourImportTest, UnknownIdsGiveThreeNoticesAndWriteNothing) {
  // The first three unknown IDs each bring a notice; the fourth and the empty one are passed over
  // silently. None of the five rows is counted or saved.
  const std::string report = run({kId, "Team Number"}, {"1,1", "2,1", "3,1", "4,1", ",1"});
  EXPECT_EQ(report, "Data Imported to Round #2\n0 golfers updated\n0 golfers added\n0 golfers transfered\n");
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].text,
            "Player ID#1 info NOT transfered. Player must already exist in the Membership Roster to have info "
            "transfered in.");
  EXPECT_EQ(data.player().TourFileLength(), 0);
}

TEST_F(TourImportTest, AFileWithoutAnIdColumnIsRefused) {
  // Starts as true, so that only the refusal can make it false.
  bool ran = true;
  transfer(tourImport, {"Team Number"}, {"1"}, &ran);
  EXPECT_FALSE(ran);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Cannot import");
}

TEST_F(TourImportTest, AValueThatDoesNotFitIsReportedAndTheRowGoesOn) {
  // The team number does not fit its field, so it is reported and the team stays 0. The row itself
  // is still added and counted.
  const std::string report = run({kId, "Team Number", "Tee Group (1-5)"}, {"7,99999,2"});
  EXPECT_EQ(report,
            "Data Imported to Round #2\n0 golfers updated\n1 golfers added\n1 golfers transfered\n"
            "Error importing 'Team Number' for record #1. Data->99999\n");
  EXPECT_EQ(player(1).TourTeamOn(2), 0);
}

}  // namespace
}  // namespace kr::main::import
