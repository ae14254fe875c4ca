// The roster options as the dialog takes them from the header and writes them back on OK.
#include <gtest/gtest.h>

#include "services/handicap/HandicapRecords.h"
#include "online/handicap/RosterOptionValues.h"

namespace kr::online {
namespace {

using H = services::AVRosterHeaderRecord;
using platform::RecordBuffer;

// Gives the loaded fields mostly different values, so that a value taken from or written to the
// wrong field or index shows up in the tests below.
RecordBuffer sampleHeader() {
  RecordBuffer h(H::layout());
  h.setDate(H::SeasonDate, 46023);
  h.setText(H::OrgName, "Pine Hill Club");
  h.setText(H::OrgAddress, "1 Fairway", 0);
  h.setText(H::OrgPhone, "555-0100");
  h.setInteger(H::HomeCourse, 7);
  h.setInteger(H::HomeTees, 2, 0);
  h.setInteger(H::HomeTees, 3, 1);
  h.setInteger(H::Courses, 4, 1);
  h.setInteger(H::CourseTees, 5, 1);
  // CourseTees holds the men's tees of the five additional courses at 0 to 4 and the ladies' tees
  // at 5 to 9, so index 6 is the ladies' tee of additional course 1 (5 + 1).
  h.setInteger(H::CourseTees, 2, 6);
  for (int i : {0, 2, 3, 4}) {
    h.setInteger(H::CourseTees, 1, i);
    h.setInteger(H::CourseTees, 1, 5 + i);
  }
  // The dialog numbers the captions in one run: dates from 0, texts from 2, numbers from 7. Number
  // caption 4 is therefore miscCaptions[11].
  h.setText(H::MiscDateCaptions, "Joined", 1);
  h.setText(H::MiscTextCaptions, "Locker", 0);
  h.setText(H::MiscNumberCaptions, "Dues", 4);
  h.setLong(H::Options, (1 << 3) | (1 << 9) | (1 << 12));
  h.setInteger(H::OnWeb, 1);
  h.setText(H::MasterPassword, "Secret12");
  h.setText(H::WebOrgEmail, "pro@example.org");
  h.setText(H::RosterGUID, "0123456789abcdef0123456789abcdef");
  return h;
}

TEST(RosterOptionValues, OkWritesBackWhatItLoadedAndMarksTheOptionsConfirmed) {
  RecordBuffer header = sampleHeader();
  const RosterOptionValues values = RosterOptionValues::load(header);
  EXPECT_EQ(values.home.course, 7);
  EXPECT_EQ(values.home.ladiesTee, 3);
  EXPECT_EQ(values.additional[1].course, 4);
  EXPECT_EQ(values.additional[1].mensTee, 5);
  EXPECT_EQ(values.additional[1].ladiesTee, 2);
  EXPECT_EQ(values.miscCaptions[1], "Joined");
  EXPECT_EQ(values.miscCaptions[2], "Locker");
  EXPECT_EQ(values.miscCaptions[11], "Dues");
  EXPECT_TRUE(values.options[3]);
  EXPECT_TRUE(values.options[9]);
  EXPECT_FALSE(values.options[0]);
  EXPECT_TRUE(values.onWeb);
  EXPECT_EQ(kMiscFieldTypes[7], "Currency, dollar amount");

  RecordBuffer saved = header;
  values.save(saved);
  RecordBuffer expected = header;
  // A save sets this byte even when no value was changed. Comparing the whole records also catches
  // a field that the save should have left alone.
  expected.setByte(H::Changed, 2);
  EXPECT_TRUE(std::ranges::equal(saved.bytes(), expected.bytes()));
}

TEST(RosterOptionValues, ChangesReachTheirFieldsAndOtherOptionBitsStay) {
  RecordBuffer header = sampleHeader();
  RosterOptionValues values = RosterOptionValues::load(header);
  values.options[3] = false;
  values.options[0] = true;
  values.onWeb = false;
  values.home = {2, 0, 4};  // a tee below 1 is saved as 1
  values.miscCaptions[7] = "Fees";
  values.orgName = "  New Name  ";
  values.save(header);
  // Bit 3 is cleared and bit 0 set, while bits 9 and 12 come through from the loaded header: 1 +
  // 512 + 4096 = 4609.
  EXPECT_EQ(header.longValue(H::Options), 1 | (1 << 9) | (1 << 12));
  EXPECT_EQ(header.integer(H::OnWeb), 0);
  EXPECT_EQ(header.integer(H::HomeCourse), 2);
  EXPECT_EQ(header.integer(H::HomeTees, 0), 1);
  EXPECT_EQ(header.integer(H::HomeTees, 1), 4);
  EXPECT_EQ(header.text(H::MiscNumberCaptions, 0), "Fees        ");
  // The blanks around the typed name are dropped. The ninth character must be padding; the old
  // name has an "l" there.
  EXPECT_EQ(header.text(H::OrgName).substr(0, 9), "New Name ");
}

TEST(RosterOptionValues, MasterPasswordKeepsLettersAndDigitsOfThreeToTwelve) {
  struct Case {
    const char* typed;
    const char* kept;
    bool accepted;
  };
  // Cleaning and judging are separate: "a b" is cleaned to "ab" and then refused as too short, and
  // thirteen letters are refused but not cut. An empty password is accepted in spite of the lower
  // limit of three.
  for (const Case& c : {Case{"", "", true}, Case{"ab c!12", "abc12", true}, Case{"a b", "ab", false},
                        Case{"abcdefghijkl", "abcdefghijkl", true}, Case{"abcdefghijklm", "abcdefghijklm", false},
                        Case{"x-y.z", "xyz", true}}) {
    EXPECT_EQ(masterPasswordKept(c.typed), c.kept) << c.typed;
    EXPECT_EQ(masterPasswordProblem(c.typed).empty(), c.accepted) << c.typed;
  }
  RecordBuffer header = sampleHeader();
  RosterOptionValues values = RosterOptionValues::load(header);
  // The save cleans the password itself, so "my pass!" is stored as "mypass", padded with blanks
  // to twelve characters.
  values.masterPassword = "my pass!";
  values.save(header);
  EXPECT_EQ(header.text(H::MasterPassword), "mypass      ");
}

TEST(RosterOptionValues, FormulaAndListEntries) {
  EXPECT_EQ(handicapFormulaCaption(1), "Handicap = Golfer's Index  X  (Slope of course / 113)");
  EXPECT_EQ(handicapFormulaCaption(2), "Handicap = Golfer's Factor  X  (Slope of course / 113)");
  // The course number stands behind 75 columns of an entry and is compared as a number, so 12
  // finds "00012" at index 1. A number not in the list gives -1.
  const std::vector<std::string> courses = {std::string(75, ' ') + "00003", std::string(75, ' ') + "00012"};
  EXPECT_EQ(courseEntryFor(courses, 12), 1);
  EXPECT_EQ(courseEntryFor(courses, 7), -1);
  const std::vector<std::string> tees = {std::string(78, ' ') + "B2", std::string(78, ' ') + "R4"};
  EXPECT_EQ(teeEntryFor(tees, 4), 1);
  EXPECT_EQ(teeEntryFor(tees, 1), -1);
}

}  // namespace
}  // namespace kr::online
