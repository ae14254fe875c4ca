/*
 * Tests that the member editor's fields reach the golfer file and come back as expected. Each test
 * starts from a golfer already saved with old values, saves or toggles over it, then reads the
 * record again through a cleared buffer. Starting from old values matters: a field the save
 * forgets shows its old content instead of passing as blank. Saving also lists the member's ID
 * among the numbers in use.
 */
#include "main/editors/MemberSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DataContext.h"
#include "model/IDNumbersInUse.h"
#include "model/PlayerClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using platform::Currency;
using platform::DateSerial;

// Golfer 12, a member with a value in every field the editor shows, saved over by the editor.
class MemberSaveTest : public ::testing::Test {
 protected:
  // The roster file must be open before the first save. The ID list is started over, because it
  // lies outside the fixture and would otherwise carry numbers from one test to the next.
  void SetUp() override {
    player.OpenRosterFile();
    model::IDNumbersInUse(0, 0);
    saveMember(player, kRecord, oldMember());
  }
  void TearDown() override { player.CloseRosterFile(); }

  // The values differ from those the tests save later, so a leftover is recognised at once. The
  // rosters fill all three slots, which the test for emptied boxes needs to show the others moving
  // up.
  static MemberFields oldMember() {
    MemberFields f;
    f.idNumber = 7;
    f.nameFirst = "Old";
    f.nameLast = "Member";
    f.addressHome = {"1 Old Road", "Oldtown", "OT 1"};
    f.addressWork = {"2 Old Road", "Oldtown", "OT 2"};
    f.phoneHome = f.phoneWork = f.phoneFax = "555-0000";
    f.email = "old@example.com";
    f.index = 20.5F;
    f.handicap = 22;
    f.shared = {.printPlayer = true,
                .cart = true,
                .rosters = {rosterItem("One", 1), rosterItem("Two", 2), rosterItem("Three", 3)},
                .flight = "C",
                .groupTee = "2",
                .preferredTime = "Late",
                .reportFlags = "XY",
                .groupText = "Old text",
                .misc = {"o1", "o2", "o3", "o4", "o5"}};
    f.dueDate = DateSerial(2020, 1, 1);
    f.dueAmount = Currency::fromDouble(10);
    f.dueComment = "Old due";
    f.miscDates = {DateSerial(2020, 2, 2), DateSerial(2020, 3, 3)};
    f.birthday = DateSerial(1950, 4, 4);
    f.miscTexts = {"t1", "t2", "t3", "t4", "t5"};
    f.miscCurrencies.fill(Currency::fromDouble(1));
    f.comments = "Old comments";
    return f;
  }
  // Golfer 12 as it is on file.
  model::PlayerClass& reread() {
    // The save leaves its values in this same buffer. Blanking it first means that what the checks
    // see was read from the file and not left over from the save.
    player.BlankPlayerRecord();
    player.GetRecord(kRecord, false);
    return player;
  }

  static constexpr long kRecord = 12;
  // Order matters here: the context opens on the folder's path and the player is a reference into
  // the context, so each must be constructed after the one above it.
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();
};

TEST_F(MemberSaveTest, EveryFieldIsSavedAsShown) {
  MemberFields f;
  f.idNumber = 4321;
  f.nameFirst = "Ann";
  f.nameLast = "Lee";
  f.sex = "F";
  f.addressHome = {"10 Elm Street", "Apt 4", "Springfield"};
  f.addressWork = {"Acme Inc", "1 Main Street", "Shelbyville"};
  f.phoneHome = "555-0101";
  f.phoneWork = "555-0102";
  f.phoneFax = "555-0103";
  // The surrounding blanks are there to be trimmed; the address is expected back without them.
  f.email = " ann@example.com ";
  f.index = 12.4F;
  // A negative handicap is shown with a plus sign, as golfers write it: -1.5 comes back as "+1.50"
  // with two decimals.
  f.handicap = -1.5F;
  // Print mark and cart are both turned off here after being on in the old record, so the save has
  // to write false as well as true. The last roster is the item for no other roster, which must
  // replace the old slot 3 with 0.
  f.shared = {.printPlayer = false,
              .cart = false,
              .rosters = {rosterItem("Ladies", 5), rosterItem("Seniors", 6), kNoOtherRosterItem},
              .flight = "B",
              .groupTee = "3",
              .preferredTime = "Early",
              .reportFlags = "AB",
              .groupText = "Group",
              .misc = {"m1", "m2", "m3", "m4", "m5"}};
  f.dueDate = DateSerial(2026, 5, 31);
  f.dueAmount = Currency::fromDouble(125.5);
  f.dueComment = "Spring dues";
  f.miscDates = {DateSerial(2026, 1, 2), DateSerial(2026, 3, 4)};
  f.birthday = DateSerial(1961, 7, 8);
  f.miscTexts = {"x1", "x2", "x3", "x4", "x5"};
  // The last amount is negative to show that the sign survives the save and the two-decimal text:
  // -5 returns as "-5.00".
  f.miscCurrencies = {Currency::fromDouble(1.25), Currency::fromDouble(2), Currency::fromDouble(3),
                      Currency::fromDouble(4), Currency::fromDouble(-5)};
  f.comments = "Line one\nLine two";
  saveMember(player, kRecord, f);

  model::PlayerClass& p = reread();
  // Numbers, dates and flags are turned into text so that one loop can compare everything. The
  // position in this table is the "field" number a failure prints.
  const std::pair<std::string, std::string> saved[] = {
      {p.IDNum(), "4321"},
      {p.NameFirst(), "Ann"},
      {p.NameLast(), "Lee"},
      {p.Sex(), "F"},
      {p.AddressHomeLine(1), "10 Elm Street"},
      {p.AddressHomeLine(3), "Springfield"},
      {p.AddressWorkLine(1), "Acme Inc"},
      {p.AddressWorkLine(2), "1 Main Street"},
      {p.PhoneHome(), "555-0101"},
      {p.PhoneWork(), "555-0102"},
      {p.PhoneFax(), "555-0103"},
      {p.Email(), "ann@example.com"},
      {std::to_string(p.Rosters(1)), "5"},
      {std::to_string(p.Rosters(2)), "6"},
      {std::to_string(p.Rosters(3)), "0"},
      {p.Index(), "12.4"},
      {p.Handicap(2), "+1.50"},
      {p.PrintPlayer() ? "print" : "no print", "no print"},
      {std::to_string(p.Cart()), "0"},
      {p.Flight(), "B"},
      {std::to_string(p.GroupTee()), "3"},
      {p.PreferredTime(), "Early"},
      {p.ReportFlags(), "AB"},
      {p.GroupText(), "Group"},
      {p.MiscInTourText(1), "m1"},
      {p.MiscInTourText(5), "m5"},
      {std::to_string(p.DueDate()), std::to_string(DateSerial(2026, 5, 31))},
      {p.DueAmount(), "125.50"},
      {p.DueComment(), "Spring dues"},
      {std::to_string(p.MiscDate(2)), std::to_string(DateSerial(2026, 3, 4))},
      {std::to_string(p.Birthday()), std::to_string(DateSerial(1961, 7, 8))},
      {p.MiscText(1), "x1"},
      {p.MiscText(5), "x5"},
      {p.MiscCurrency(1), "1.25"},
      {p.MiscCurrency(5), "-5.00"},
      {p.Comments(), "Line one\nLine two"},
  };
  for (std::size_t i = 0; i < std::size(saved); ++i) EXPECT_EQ(saved[i].first, saved[i].second) << "field " << i;
  // The list was empty before the first save in SetUp, so 4321 can be on it only because
  // saveMember put it there.
  EXPECT_NE(model::IDNumbersInUse(10, 4321), 0);  // the number is taken from now on
}

// One member's lists and boxes are saved as they show, empty ones too (several members keep
// their own values there); an e-mail that is no address is removed with a notice.
TEST_F(MemberSaveTest, EmptyBoxesClearTheirFields) {
  // Starts from the old member and empties a few boxes, so the fields left alone can be checked
  // next to the cleared ones: misc text 3 goes while 4 keeps "o4".
  MemberFields f = oldMember();
  f.email = "not an address";
  f.shared.printPlayer.reset();  // never grayed for one member; counts as not ticked
  f.shared.rosters[0] = "";
  f.shared.groupTee = "";
  f.shared.preferredTime = "";
  f.shared.reportFlags = "";
  f.shared.groupText = "";
  f.shared.misc[2] = "";
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  saveMember(player, kRecord, f);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "not an address is not a valid email, it will be removed.");

  model::PlayerClass& p = reread();
  // An emptied box does not always come back empty. The tee group falls back to 1 and the
  // preferred time to "None", while the flags and the texts really are blank.
  const std::pair<std::string, std::string> saved[] = {
      {p.Email(), ""},
      {p.PrintPlayer() ? "print" : "no print", "no print"},
      {std::to_string(p.Rosters(1)), "2"},  // slot 1 emptied: the others move up
      {std::to_string(p.Rosters(2)), "3"},
      {std::to_string(p.GroupTee()), "1"},  // no tee group is the first
      {p.PreferredTime(), "None"},
      {p.ReportFlags(), ""},
      {p.GroupText(), ""},
      {p.MiscInTourText(3), ""},
      {p.MiscInTourText(4), "o4"},
  };
  for (std::size_t i = 0; i < std::size(saved); ++i) EXPECT_EQ(saved[i].first, saved[i].second) << "field " << i;
}

// The cases run in order on one golfer, each starting from the mark the previous one left: on,
// then off, then on again. Record 13 was never saved and 0 is no record, so both return false and
// golfer 12 keeps its mark.
TEST_F(MemberSaveTest, ThePrintMarkTurnsOverOnFile) {
  const struct {
    long record;
    bool found;
    bool printedAfter;
  } cases[] = {{kRecord, true, false}, {kRecord, true, true}, {kRecord + 1, false, true}, {0, false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(toggleMemberPrintMark(player, c.record), c.found) << c.record;
    // Golfer 12 is read from the file after every call, whichever record was toggled, so a mark
    // changed only in the buffer would not pass.
    EXPECT_EQ(reread().PrintPlayer(), c.printedAfter) << c.record;
  }
}

}  // namespace
}  // namespace kr::main
