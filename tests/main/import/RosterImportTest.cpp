/*
 * Runs roster imports on a few comma-separated rows and reads the saved golfers back from the data
 * files. A row finds its member by ID number or, without an ID column, by the cut names; a match
 * is updated and anything else is added behind the last record. The report gives the counts first
 * and then the cells and rows that failed. In an empty roster file the first golfer added gets
 * record 10, which is why the tests look there.
 */
#include "main/import/RosterImport.h"

#include <gtest/gtest.h>

#include "main/import/ImportFixture.h"
#include "platform/runtime/Basic.h"

namespace kr::main::import {
namespace {

using testing::ImportFixture;

// A column is tied to its field by this text, and the report quotes it in its error lines, so the
// wording has to agree with the import's own list.
const std::string kId = "ID# - Player's ID number";
const std::string kFirst = "First name";
const std::string kLast = "Last name";
const std::string kLastFirst = "LastName, FirstName -- Last name and first separated by a comma";
const std::string kSex = "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1";
const std::string kIndex = "Index -- Handicap Index";
const std::string kHandicap = "Handicap";
const std::string kCity = "City";
const std::string kState = "State";
const std::string kZip = "Zipcode (Postal code)";

class RosterImportTest : public ::testing::Test, public ImportFixture {
 protected:
  // Roster 2 is the destination unless a test sets another, so added golfers carry a 2 in their
  // first roster place.
  RosterImportTest() { rosterImport.SetDestination(rosterItem("Men's Club", 2)); }

  std::string run(const std::vector<std::string>& fields, std::initializer_list<std::string> lines) {
    return transfer(rosterImport, fields, lines);
  }
  long id(long record) { return static_cast<long>(platform::Val(golfer(record).IDNum())); }

  RosterImport rosterImport{data};
};

TEST_F(RosterImportTest, FieldListHasTheMiscNamesInUseAndEndsAtItem49) {
  data.program().SetMiscTextFieldName(2, "Locker");
  data.program().SetMiscDateFieldName(1, "Joined");
  data.program().SetMiscCurrFieldName(3, "Credit");
  data.program().SetMiscTourTextFieldName(5, "Shirt");
  // The list is built again after the names are set. Names in use follow item 27 without gaps,
  // whatever their slot: text, date, number, then tournament text, at 28 to 31. The items from
  // there to "End" are empty and not counted, which leaves 32 entries, 0 to 31.
  rosterImport.buildFieldList();
  EXPECT_EQ(rosterImport.FieldName(0), "(None)");
  EXPECT_EQ(rosterImport.FieldName(27), "Birthday (Date MM/DD/YYYY)");
  EXPECT_EQ(rosterImport.FieldName(28), "Locker");
  EXPECT_EQ(rosterImport.FieldName(29), "Joined -- Date");
  EXPECT_EQ(rosterImport.FieldName(30), "Credit -- Number");
  EXPECT_EQ(rosterImport.FieldName(31), "Shirt");
  EXPECT_EQ(rosterImport.FieldName(32), "");
  EXPECT_EQ(rosterImport.FieldName(49), "End");
  EXPECT_EQ(fieldList(rosterImport).size(), 32u);
}

TEST_F(RosterImportTest, IdColumnUpdatesAddsAndGivesAFreeIdToAnEmptyOne) {
  addMembers({{10, 101, "Ann", "Lee"}, {11, 300, "Bob", "Kay"}});
  // 101 matches record 10, 555 is unknown and becomes record 12 with its own number, and the empty
  // ID is reported but the row still goes in as record 13. Hence one updated, two added and three
  // transferred.
  const std::string report = run({kId, kFirst, kLast}, {"101,Annie,Leigh", "555,New,Guy", ",Empty,Id"});
  EXPECT_EQ(report,
            "1 golfers updated\n2 golfers added\n3 golfers transfered\n"
            "Error importing 'ID# - Player's ID number' for record #3. Data->\n");
  EXPECT_EQ(golfer(10).NameFirst(), "Annie");
  EXPECT_EQ(golfer(10).NameLast(), "Leigh");
  EXPECT_EQ(id(12), 555);
  EXPECT_EQ(golfer(13).NameFirst(), "Empty");
  EXPECT_EQ(id(13), 102);  // the first number above the lowest in use that is free
  EXPECT_EQ(golfer(13).Rosters(1), 2);
}

TEST_F(RosterImportTest, NameMatchingUsesTheCutNamesAndTellsOfDuplicatesOnce) {
  addMembers({{10, 7, "Maximilianos", "Featherstonehaugh"}, {11, 8, "Bob", "Kay"}, {12, 9, "Ann", "Lee"}});
  // Cut to 16 and 11 characters, the long name equals that of record 10 despite "-Smith" and "Jr".
  // The second row takes record 11; the third has the same name without regard to case, but that
  // golfer is already used, so it gives a notice and a new golfer. With 7, 8 and 9 in use, his ID
  // is 10.
  const std::string report = run({kLastFirst, "", kSex}, {"\"Featherstonehaugh-Smith, Maximilianos Jr\",x,F",
                                                          "\"Kay, Bob\",x,1", "\"kay, BOB\",x,w"});
  EXPECT_EQ(report, "2 golfers updated\n1 golfers added\n3 golfers transfered\n");
  EXPECT_EQ(golfer(10).Sex(), "F");
  EXPECT_EQ(golfer(11).Sex(), "F");
  EXPECT_EQ(golfer(13).NameFirst(), "BOB");
  EXPECT_EQ(id(13), 10);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text.substr(0, 46), "More than one golfer with the name BOB kay exi");
}

TEST_F(RosterImportTest, DuplicateNoticesStopAfterTwo) {
  addMembers({{10, 7, "Bob", "Kay"}});
  // The first row updates Bob and the other three repeat him, but only two of those bring up a
  // notice.
  run({kFirst, kLast}, {"Bob,Kay", "Bob,Kay", "Bob,Kay", "Bob,Kay"});
  EXPECT_EQ(prompter.messages.size(), 2u);
}

struct AddressCase {
  const char* name;
  std::vector<std::string> fields;
  std::string row;
  std::string line3;
};

class AddressTest : public RosterImportTest, public ::testing::WithParamInterface<AddressCase> {};

// The third address line is put together as the cells come, so the order of the columns shows in
// the result.
TEST_P(AddressTest, LineThreeFollowsTheColumnOrder) {
  const AddressCase& c = GetParam();
  std::vector<std::string> fields = {kFirst, kLast};
  fields.insert(fields.end(), c.fields.begin(), c.fields.end());
  run(fields, {"Ann,Lee," + c.row});
  EXPECT_EQ(golfer(10).AddressHomeLine(3), c.line3);
}

// A state after a city is joined by a comma and a blank, and a zip code by a blank. A city coming
// after the state starts the line anew, so "IL" is gone in the second case. Empty cells add no
// separators, and the line stays empty.
INSTANTIATE_TEST_SUITE_P(
    Columns, AddressTest,
    ::testing::Values(
        AddressCase{"CityStateZip", {kCity, kState, kZip}, "Springfield,IL,62704", "Springfield, IL 62704"},
        AddressCase{"StateCityZip", {kState, kCity, kZip}, "IL,Springfield,62704", "Springfield 62704"},
        AddressCase{"EmptyCityAndState", {kCity, kState}, ",", ""},
        AddressCase{"EmptyCityStateAndZip", {kCity, kState, kZip}, ",,", ""}),
    [](const auto& info) { return info.param.name; });

struct SexCase {
  const char* name;
  std::string cell;
  std::string stored;  // the member was female before
};

class SexTest : public RosterImportTest, public ::testing::WithParamInterface<SexCase> {};

TEST_P(SexTest, CodesAndAnEmptyCell) {
  addMembers({{10, 5, "Ann", "Lee"}});
  // The member is stored as female first, so that a male result can only come from the import and
  // an empty cell can be seen to change nothing.
  golfer(10).SetSex("F");
  data.player().SaveRecord(10, false);
  run({kId, kFirst, kLast, kSex}, {"5,Ann,Lee," + GetParam().cell});
  EXPECT_EQ(golfer(10).Sex(), GetParam().stored);
}

// Any other text, such as "x", is stored as male; only the empty cell leaves the old value.
INSTANTIATE_TEST_SUITE_P(Cells, SexTest,
                         ::testing::Values(SexCase{"F", "F", "F"}, SexCase{"Woman", "woman", "F"},
                                           SexCase{"One", "1", "F"}, SexCase{"M", "M", "M"}, SexCase{"Zero", "0", "M"},
                                           SexCase{"Other", "x", "M"}, SexCase{"Empty", "", "F"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RosterImportTest, ANewMemberWithAnEmptySexCellKeepsTheBlankRecordsMale) {
  run({kFirst, kLast, kSex}, {"Ann,Lee,"});
  EXPECT_EQ(golfer(10).Sex(), "M");
}

TEST_F(RosterImportTest, IndexAndHandicapAreLimited) {
  // An index of 105 is held at 99.0, and -9 is still accepted. A handicap of -12 becomes 0.00
  // rather than the nearest allowed value, while the -3 in the next test is kept.
  run({kFirst, kLast, kIndex, kHandicap}, {"Ann,Lee,105,-12", "Bob,Kay,-9,99"});
  EXPECT_EQ(golfer(10).IndexValue(), "99.0");
  EXPECT_EQ(golfer(10).HandicapValue(1), "0.00");
  EXPECT_EQ(golfer(11).IndexValue(), "-9.0");
  EXPECT_EQ(golfer(11).HandicapValue(1), "99.00");
}

// A "+" before a handicap or index is a plus handicap, as the handicap box takes it.
TEST_F(RosterImportTest, APlusSignMarksAPlusHandicap) {
  // A plus and a minus sign give the same stored value: "+1.5" and "-1.5" both become -1.5. The
  // blank before "+2.4" must not hide the sign.
  run({kFirst, kLast, kIndex, kHandicap},
      {"Ann,Lee,+1.5,+3", "Bob,Kay, +2.4, +0.5", "Cy,Orr,-1.5,-3", "Di,Ash,4.2,12"});
  // A plus handicap is held as a negative number.
  const std::pair<const char*, const char*> stored[] = {
      {"-1.5", "-3.00"}, {"-2.4", "-0.50"}, {"-1.5", "-3.00"}, {"4.2", "12.00"}};
  for (long i = 0; i < 4; ++i) {
    EXPECT_EQ(golfer(10 + i).IndexValue(), stored[i].first) << i;
    EXPECT_EQ(golfer(10 + i).HandicapValue(1), stored[i].second) << i;
  }
}

TEST_F(RosterImportTest, TheDestinationTakesThePlaceOfAThirdRoster) {
  addMembers({{10, 5, "Ann", "Lee"}});
  model::PlayerClass& ann = golfer(10);
  // All three roster places are filled, so there is no free one for roster 9. The first two stay
  // and the third, 6, gives way to it.
  ann.SetRosters(1, 4);
  ann.SetRosters(2, 5);
  ann.SetRosters(3, 6);
  ann.SaveRecord(10, false);
  rosterImport.SetDestination(rosterItem("Juniors", 9));
  run({kId, kFirst, kLast}, {"5,Ann,Lee"});
  EXPECT_EQ(golfer(10).Rosters(1), 4);
  EXPECT_EQ(golfer(10).Rosters(2), 5);
  EXPECT_EQ(golfer(10).Rosters(3), 9);
}

TEST_F(RosterImportTest, ADestinationOfRosterZeroMeansRosterOne) {
  rosterImport.SetDestination("");
  run({kFirst, kLast}, {"Ann,Lee"});
  EXPECT_EQ(golfer(10).Rosters(1), 1);
}

TEST_F(RosterImportTest, RowsWithoutBothNamesAreReportedAndNotSaved) {
  addMembers({{10, 5, "Ann", "Lee"}});
  // The cells are handled before the names are checked: the bad date of the first row is reported
  // although the row is then refused. The second row has a good date and gives only the refusal.
  const std::string report = run({kId, kFirst, kLast, "Dues Date"}, {"5,,Lee,13/45/2020", "6,Bob,,01/02/2020"});
  EXPECT_EQ(report,
            "0 golfers updated\n0 golfers added\n0 golfers transfered\n"
            "Error importing 'Dues Date' for record #1. Data->13/45/2020\n"
            "Cannot import record #1. First name and last name required.  First:  Last:Lee\n"
            "Cannot import record #2. First name and last name required.  First:Bob  Last:\n");
  EXPECT_EQ(golfer(10).NameFirst(), "Ann");
  EXPECT_EQ(data.player().RosterFileLength(), 10);
}

// A short line changes only the fields of the columns it has; a line whose text qualifier is
// never closed is reported and changes nothing.
TEST_F(RosterImportTest, AShortOrUnreadableLineLeavesTheMemberAsHeWas) {
  struct Case {
    const char* what;
    const char* line;
    const char* counts;
    const char* first;
    const char* last;
    const char* email;
  };
  const Case cases[] = {
      {"short line", "101,Annie", "1 golfers updated\n0 golfers added", "Annie", "Lee", "ann@club.org"},
      {"extra cells", "101,Annie,Leigh,al@x.org,x", "1 golfers updated\n0 golfers added", "Annie", "Leigh", "al@x.org"},
      {"unclosed quote", "101,\"Annie,Leigh,al@x.org", "0 golfers updated\n0 golfers added", "Ann", "Lee",
       "ann@club.org"},
  };
  for (const Case& c : cases) {
    // Record 10 is written anew for each case, so no case sees the changes of the one before.
    addMembers({{10, 101, "Ann", "Lee"}});
    golfer(10).SetEmail("ann@club.org");
    data.player().SaveRecord(10, false);
    const std::string report = run({kId, kFirst, kLast, "Email"}, {c.line});
    // Comparing with position 0 asks that the report begin with these counts; lines about errors
    // may follow.
    EXPECT_EQ(report.rfind(c.counts, 0), 0u) << c.what << ": " << report;
    EXPECT_EQ(golfer(10).NameFirst(), c.first) << c.what;
    EXPECT_EQ(golfer(10).NameLast(), c.last) << c.what;
    EXPECT_EQ(golfer(10).Email(), c.email) << c.what;
    EXPECT_EQ(data.player().RosterFileLength(), 10) << c.what;
    EXPECT_EQ(report.find("Cannot import record #1.") != std::string::npos, std::string(c.what) == "unclosed quote")
        << c.what << ": " << report;
  }
}

TEST_F(RosterImportTest, AFileWithoutNameColumnsIsRefused) {
  // Starts as true, so that the false below must come from the transfer itself.
  bool ran = true;
  transfer(rosterImport, {kId, kFirst}, {"1,Ann"}, &ran);
  EXPECT_FALSE(ran);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Cannot import");
}

TEST(SignupRoster, ANewRosterStartsBlankAndBecomesActive) {
  ImportFixture fixture;
  model::ProgramClass& program = fixture.data.program();
  // The first roster gets a GUID and a name, so that anything carried over into the new roster
  // would show. The new one must have its own name, no GUID, and be the active roster.
  program.blankRosterRecord();
  program.SetIsRosterActive(true);
  program.SetClubName("Members");
  program.SetGUIDAssigned(true);
  program.SetGUID("0123456789ABCDEF0123456789ABCDEF");
  program.SaveRosterRecord(1);
  EXPECT_EQ(signupRoster(program, "Spring Scramble"), 2);
  program.GetRosterRecord(2);
  EXPECT_EQ(program.ClubName(), "Spring Scramble");
  EXPECT_TRUE(program.IsRosterActive());
  EXPECT_FALSE(program.GUIDAssigned());
  EXPECT_EQ(program.ActiveRoster(), 2);
  // The next signup of that sheet finds it, without regard to case.
  EXPECT_EQ(signupRoster(program, "SPRING scramble"), 2);
  EXPECT_EQ(program.RosterListFileLength(), 2);
  EXPECT_EQ(signupRoster(program, ""), 3);
  EXPECT_EQ(signupRoster(program, ""), 3);
}

TEST_F(RosterImportTest, SignupImportAppendsItsRosterAndPutsThePlayersIntoIt) {
  addMembers({{10, 5, "Ann", "Lee"}});
  // The roster list is still empty here, so the new roster is number 1 and becomes the import's
  // destination. An ID of 0 counts as none: with 5 in use, Bob gets 6.
  rosterImport.SetDestination(rosterItem("Sheet", signupRoster(data.program(), "Sheet")));
  run({kId, kFirst, kLast}, {"5,Ann,Lee", "0,Bob,Kay"});
  EXPECT_EQ(data.program().ActiveRoster(), 1);
  EXPECT_EQ(golfer(10).Rosters(1), 1);
  EXPECT_EQ(golfer(11).Rosters(1), 1);
  EXPECT_EQ(id(11), 6);
}

TEST(RosterItem, NameBlanksAndNumber) {
  // The roster number is the three digits at the end, which destinationRoster reads back; 000
  // turns into roster 1.
  EXPECT_EQ(rosterItem("Club", 7), "Club" + std::string(25, ' ') + "007");
  EXPECT_EQ(destinationRoster(rosterItem("Club", 12)), 12);
  EXPECT_EQ(destinationRoster("Club 000"), 1);
}

}  // namespace
}  // namespace kr::main::import
