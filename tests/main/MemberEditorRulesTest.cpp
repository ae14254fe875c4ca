/*
 * Tests the rules behind the member editor: ID numbers, free records, e-mail and payment handling,
 * fields shared by several members, and deletion. Prompts go to a scripted prompter that records
 * each message and supplies the answers, so no window is needed. The numbers in use are kept in a
 * list reached through a free function and not through a data context, so tests that depend on it
 * fill it first. Tests with two data contexts on one folder play two running copies of the
 * program.
 */
#include "main/editors/MemberEditorRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/editors/MemberSave.h"
#include "model/IDNumbersInUse.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using platform::MessageResult;

// Call 0 starts the list over, given the number of IDs to come, and call 1 adds an ID. Without the
// restart, numbers from an earlier case would still count as taken.
void useIds(const std::vector<std::int32_t>& ids) {
  model::IDNumbersInUse(0, static_cast<std::int32_t>(ids.size()));
  for (std::int32_t id : ids) model::IDNumbersInUse(1, id);
}
// Call 10 looks a number up without adding it; a result other than 0 means it is listed.
bool inUse(std::int32_t id) { return model::IDNumbersInUse(10, id) != 0; }

TEST(MemberEditorRules, RosterItemsGiveTheirSlotNumbers) {
  EXPECT_EQ(rosterSlotNumber(rosterItem("Men's Club", 7)), 7);
  EXPECT_EQ(rosterSlotNumber(rosterItem("Club 123", 45)), 45);  // only the last three characters count
  EXPECT_EQ(rosterSlotNumber(kNoOtherRosterItem), 0);
  EXPECT_EQ(rosterItemName(rosterItem("Men's Club", 7)), "Men's Club");  // the number is not shown
  EXPECT_EQ(rosterItemName(kNoOtherRosterItem), "(Not in another roster)");
  EXPECT_TRUE(isRosterChoice(kNoOtherRosterItem));
  EXPECT_FALSE(isRosterChoice(" "));
  EXPECT_FALSE(isRosterChoice(""));
}

// One row per outcome of the ID check. The passed flag also decides whether a message is expected,
// since a refused number gives exactly one and an accepted number none.
struct IdCase {
  const char* what;
  const char* typed;
  long oldId;
  bool editing;
  bool passed;
  const char* shown;    // the ID box afterwards
  bool oldStillListed;  // the old number is still on the list of numbers in use
};

TEST(MemberEditorRules, IdCheckPassesTheSameOrAFreeNumberAndProposesOneForATakenNumber) {
  // With 5, 6, 8 and 12 in use the first free number is 7, which a refused entry gets unless the
  // member being edited has a number of its own. Typing 6 for member 12 therefore proposes 12,
  // while typing 6 for a new member proposes 7.
  const IdCase cases[] = {
      {"unchanged while editing", "12", 12, true, true, "12", true},
      {"taken while editing proposes the own number", "6", 12, true, false, "12", true},
      {"taken while adding proposes the first free", "6", kNewMemberOldId, false, false, "7", false},
      {"taken while editing a member without number", "8", 0, true, false, "7", false},
      {"free while editing frees the old number", "20", 12, true, true, "20", false},
      {"free while adding", "20", kNewMemberOldId, false, true, "20", false},
  };
  for (const IdCase& c : cases) {
    // The list is refilled for each case because a passed check can change it: going from 12 to 20
    // takes 12 off.
    useIds({5, 6, 8, 12});
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    const IdCheck check = checkIdNumber(c.typed, c.oldId, c.editing);
    EXPECT_EQ(check.passed, c.passed) << c.what;
    EXPECT_EQ(check.idText, c.shown) << c.what;
    EXPECT_EQ(prompter.messages.size(), c.passed ? 0u : 1u) << c.what;
    // A new member and a member without a number have no old number to look up.
    if (c.oldId > 0) {
      EXPECT_EQ(inUse(static_cast<std::int32_t>(c.oldId)), c.oldStillListed) << c.what;
    }
    if (!c.passed) {
      EXPECT_EQ(prompter.messages[0].title, "Invalid ID Number");
      EXPECT_NE(prompter.messages[0].text.find("A golfer with ID number " + std::string(c.typed) + " already exist."),
                std::string::npos);
      EXPECT_NE(prompter.messages[0].text.find("Note: The ID# " + std::string(c.shown) + " is available for use."),
                std::string::npos);
    }
  }
}

// A second running copy saved a member with ID 6 after this copy built its list: 6 is no
// longer offered, and typing it is refused with the next free number.
TEST(MemberEditorRules, NumbersAnotherCopySavedCountAsInUse) {
  kr::testing::TempFolder folder;
  model::DataContext mine{folder.path()}, other{folder.path()};
  model::PlayerClass& player = mine.player();
  player.OpenRosterFile();
  useIds({5});
  other.player().OpenRosterFile();
  // Records 10 and 11 get IDs 6 and 7 through the other copy, while this copy's list holds 5
  // alone.
  for (const auto& [record, id] : {std::pair{10L, 6L}, std::pair{11L, 7L}}) {
    other.player().BlankPlayerRecord();
    other.player().SetIDNum(id);
    other.player().SetNameLast("Other");
    other.player().SaveRecord(record, false);
  }
  other.player().CloseRosterFile();
  player.BlankPlayerRecord();
  player.SetNameLast("Mine");

  // Reads the IDs on file into the list, yet must leave the caller's buffer as it was, because the
  // editor may hold an unsaved member there.
  noteIdNumbersOnFile(player);
  EXPECT_EQ(player.NameLast(), "Mine");  // the record being edited is untouched
  // Call 11 gives the first free number: 5 was listed before, 6 and 7 came from the file, so 8 is
  // next.
  EXPECT_EQ(model::IDNumbersInUse(11, 99999), 8);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  const IdCheck check = checkIdNumber("6", kNewMemberOldId, false);
  EXPECT_FALSE(check.passed);
  EXPECT_EQ(check.idText, "8");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("already exist."), std::string::npos);
  player.CloseRosterFile();
}

// Two running copies chose the same free golfer record for a new member; the one that saves
// second moves on to the next free record instead of writing over the first one's member.
TEST(MemberEditorRules, ANewMemberGoesPastARecordAnotherCopySavedInto) {
  // Record 10 is occupied, 11 is deleted with ID -1 and 12 is free with ID 0. The search passes
  // over the deleted record as well as the occupied one, so both copies choose 12.
  kr::testing::TempFolder folder;
  model::DataContext first{folder.path()}, second{folder.path()};
  const auto save = [](model::PlayerClass& player, long record, long id, const char* name) {
    player.BlankPlayerRecord();
    player.SetIDNum(id);
    player.SetNameLast(name);
    player.SaveRecord(record, false);
  };
  first.player().OpenRosterFile();
  second.player().OpenRosterFile();
  save(first.player(), 10, 5, "Kept");
  save(first.player(), 11, -1, "Deleted");
  save(first.player(), 12, 0, "Free");
  long firstHint = 10, secondHint = 10;
  const long chosen = first.player().FindAvailableRecordInRosterFile(firstHint);
  ASSERT_EQ(chosen, 12);
  ASSERT_EQ(second.player().FindAvailableRecordInRosterFile(secondHint), chosen);

  // Nobody has saved into 12 yet, so the chosen record is kept.
  EXPECT_EQ(recordForNewMember(first.player(), chosen), 12);
  save(first.player(), 12, 6, "First");
  second.player().BlankPlayerRecord();
  second.player().SetNameLast("Second");
  // By now 12 holds "First" on file. The check has to read the file again, not rely on the earlier
  // search, and moves on to 13.
  const long record = recordForNewMember(second.player(), chosen);
  EXPECT_EQ(second.player().NameLast(), "Second");  // the member being added is untouched
  EXPECT_EQ(record, 13);
  save(second.player(), record, 7, "Second");
  // Both 12 and 13 are filled now. 13 is the last record, so the answer is one past it, where a
  // save extends the file.
  EXPECT_EQ(recordForNewMember(second.player(), chosen), 14);  // past the end of the file

  first.player().GetRecord(12, false);
  EXPECT_EQ(first.player().NameLast(), "First");
  first.player().GetRecord(13, false);
  EXPECT_EQ(first.player().NameLast(), "Second");
  first.player().CloseRosterFile();
  second.player().CloseRosterFile();
}

// The text is trimmed before it is judged, so blanks alone count as no address and give no notice.
// An @ by itself is not enough: "ann@club" is removed too. The notice quotes the text as typed.
TEST(MemberEditorRules, AnInvalidEmailIsRemovedWithANotice) {
  struct Case {
    const char* typed;
    const char* saved;
    bool notice;
  };
  for (const Case& c : {Case{"", "", false}, Case{"  ", "", false}, Case{" ann@club.org ", "ann@club.org", false},
                        Case{"ann at club", "", true}, Case{"ann@club", "", true}}) {
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    EXPECT_EQ(emailToSave(c.typed), c.saved) << c.typed;
    ASSERT_EQ(prompter.messages.size(), c.notice ? 1u : 0u) << c.typed;
    if (c.notice) {
      EXPECT_EQ(prompter.messages[0].text, std::string(c.typed) + " is not a valid email, it will be removed.");
    }
  }
}

// The result may fall below zero: paying 12.50 on 10 leaves a credit of -2.50. A negative payment
// raises the amount due, so 40 with -5 becomes 45.
TEST(MemberEditorRules, APaymentIsTakenOffTheAmountDue) {
  using platform::Currency;
  EXPECT_EQ(dueAfterPayment(Currency::fromDouble(100), Currency::fromDouble(25)).toCentsText(), "75.00");
  EXPECT_EQ(dueAfterPayment(Currency::fromDouble(10), Currency::fromDouble(12.5)).toCentsText(), "-2.50");
  EXPECT_EQ(dueAfterPayment(Currency::fromDouble(40), Currency::fromDouble(-5)).toCentsText(), "45.00");
}

// An unencoded "?" would end the address and start mailto header fields, so "?cc=" typed in the
// box must come out as "%3Fcc%3D" and stay part of the address. Text beyond ASCII is encoded byte
// by byte: the two UTF-8 bytes C3 B6 become "%C3%B6".
TEST(MemberEditorRules, TheMailtoAddressEncodesEverythingButTheAddressCharacters) {
  struct Case {
    const char* typed;
    const char* address;
  };
  for (const Case& c :
       {Case{"ann.lee@club.org", "mailto:ann.lee@club.org"}, Case{"ann lee@club.org", "mailto:ann%20lee@club.org"},
        Case{"a@b.c?cc=x@y.z&body=hi", "mailto:a@b.c%3Fcc%3Dx@y.z%26body%3Dhi"},
        Case{"a@b.c\" & rm -rf ~", "mailto:a@b.c%22%20%26%20rm%20-rf%20~"},
        Case{"j\xC3\xB6rg@b.de", "mailto:j%C3%B6rg@b.de"}}) {
    EXPECT_EQ(mailtoAddress(c.typed), c.address) << c.typed;
  }
}

// Golfers 11 to 13 with their tournament defaults; the editor's fields for several members.
class SharedMemberFieldsTest : public ::testing::Test {
 protected:
  // Golfers 11 and 12 differ in the print mark, the second roster and the first misc text, and in
  // the case of the time and the flags. Golfer 13 differs from 11 in flight, time and second
  // roster. The tests depend on just these differences.
  void SetUp() override {
    model::ProgramClass& program = context.program();
    program.OpenRosterListFile();
    for (int r = 1; r <= 3; ++r) {
      program.GetRosterRecord(r);
      program.SetClubName("Roster " + std::to_string(r));
      program.SetIsRosterActive(true);
      program.SaveRosterRecord(r);
    }
    player.OpenRosterFile();
    add(11, true, "B", 2, "Early", "AB", {1, 2});
    add(12, false, "B", 2, "early", "ab", {1, 3});
    add(13, true, "C", 2, "Late", "AB", {1, 0});
  }
  // The record number doubles as the ID and goes into misc text 1, so that text differs between
  // any two golfers. The call replaces the player's buffer, so a golfer loaded earlier must be
  // fetched again.
  void add(long record, bool print, const char* flight, int group, const char* time, const char* flags,
           std::array<int, 2> rosters) {
    player.BlankPlayerRecord();
    player.SetIDNum(record);
    player.SetPrintPlayer(print ? "Y" : "N");
    player.SetCart(true);
    player.SetFlight(flight);
    player.SetGroupTee(group);
    player.SetPreferredTime(time);
    player.SetReportFlags(flags);
    player.SetGroupText("Text");
    player.SetMiscInTourText(1, "Misc " + std::to_string(record));
    player.SetRosters(1, rosters[0]);
    player.SetRosters(2, rosters[1]);
    player.SaveRecord(record, false);
  }
  // Takes the first golfer's fields as they are, then blanks what each further golfer does not
  // share. The list must not be empty, because its first item is read unchecked. The last golfer
  // named stays in the buffer.
  SharedMemberFields shownFor(std::initializer_list<long> records) {
    player.GetRecord(*records.begin(), false);
    SharedMemberFields shown = sharedMemberFieldsOf(player);
    for (auto r = records.begin() + 1; r != records.end(); ++r) {
      player.GetRecord(*r, false);
      keepSharedMemberFields(shown, sharedMemberFieldsOf(player));
    }
    return shown;
  }

  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();
};

TEST_F(SharedMemberFieldsTest, WhatTheMembersDoNotShareIsGrayedOrBlank) {
  const SharedMemberFields two = shownFor({11, 12});
  // An empty optional is the grayed check box: golfer 11 is printed and 12 is not.
  EXPECT_FALSE(two.printPlayer.has_value());
  EXPECT_EQ(two.cart, std::optional<bool>(true));
  EXPECT_EQ(two.flight, "B");
  EXPECT_EQ(two.groupTee, "2");
  EXPECT_EQ(two.preferredTime, "Early");  // compared in any case
  EXPECT_EQ(two.reportFlags, "AB");
  EXPECT_EQ(two.groupText, "Text");
  // A text box that differs turns empty, while a list that differs shows a single blank. The blank
  // sets "differs" apart from the item for no other roster.
  EXPECT_EQ(two.misc[0], "");
  EXPECT_EQ(rosterSlotNumber(two.rosters[0]), 1);
  EXPECT_EQ(two.rosters[1], " ");

  // The third golfer has flight C and time Late, so both lists go blank; group 2 is common to all
  // three and stays.
  const SharedMemberFields three = shownFor({11, 12, 13});
  EXPECT_EQ(three.flight, " ");
  EXPECT_EQ(three.preferredTime, " ");
  EXPECT_EQ(three.groupTee, "2");
}

// A value set in the shared fields reaches each selected golfer, and a grayed or blank one leaves
// what the golfer had. Report flags are the exception: there a blank clears.
TEST_F(SharedMemberFieldsTest, SavingSeveralWritesOnlyWhatWasSetForAll) {
  SharedMemberFields fields = shownFor({11, 12});
  fields.flight = "D";
  fields.rosters[2] = rosterItem("Roster 3", 3);
  fields.reportFlags = " ";  // a blank clears the flags
  fields.misc[1] = " ";      // a blank misc text is left alone
  add(2, false, "A", 1, "None", "", {0, 0});
  // The Blind Draw, record 2, stands in the middle, so golfer 12 is changed only if the loop goes
  // on after skipping it.
  const std::vector<long> selected{11, 2, 12};
  saveSharedMemberFields(player, selected, fields);
  player.GetRecord(2, false);
  EXPECT_EQ(player.Flight(), "A");  // a Blind Draw among them is left alone
  player.GetRecord(11, false);
  EXPECT_TRUE(player.PrintPlayer());  // grayed: each keeps its own
  EXPECT_EQ(player.Flight(), "D");
  EXPECT_EQ(player.Rosters(1), 1);
  EXPECT_EQ(player.Rosters(2), 2);  // " ": differing rosters stay
  EXPECT_EQ(player.Rosters(3), 3);
  EXPECT_EQ(player.ReportFlags(), "");
  EXPECT_EQ(player.MiscInTourText(1), "Misc 11");
  player.GetRecord(12, false);
  EXPECT_FALSE(player.PrintPlayer());
  EXPECT_EQ(player.Flight(), "D");
  // Golfer 12 had "early". The times count as shared whatever their case, so the save writes the
  // first golfer's spelling to both.
  EXPECT_EQ(player.PreferredTime(), "Early");
  EXPECT_EQ(player.MiscInTourText(1), "Misc 12");

  // The empty item takes the member off that roster slot.
  fields = shownFor({11, 12});
  fields.rosters[1] = kNoOtherRosterItem;
  // shownFor left golfer 12 in the buffer, so 11 must be loaded before the fields are written to
  // it.
  player.GetRecord(11, false);
  // Works on the loaded buffer, which the checks read directly without saving. Golfer 11 has
  // rosters 1, 2 and 3 from the save above; emptying slot 2 gives 1, 3 and 0.
  writeSharedMemberFields(fields, player);
  EXPECT_EQ(player.Rosters(2), 3);  // the third slot moves up into the cleared second
  EXPECT_EQ(player.Rosters(3), 0);
}

// Deleting gives a record ID -1 and takes its old number off the list, so 11 and 13 can be given
// out again. Record 2 stands between them to show that the refusal does not stop the loop, and 12
// was not selected and keeps its number.
TEST_F(SharedMemberFieldsTest, DeletingSeveralMembersKeepsTheBlindDrawWithANotice) {
  add(2, false, "A", 1, "None", "", {0, 0});
  useIds({2, 11, 12, 13});
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  const std::vector<long> records{11, 2, 13};
  deleteMembers(player, records);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Blind Draw is a permanent player and cannot be deleted");
  for (const auto& [record, id] : {std::pair{11L, "-1"}, {2L, "2"}, {12L, "12"}, {13L, "-1"}}) {
    player.GetRecord(record, false);
    EXPECT_EQ(player.IDNum(), id) << record;
  }
  EXPECT_FALSE(inUse(11));
  EXPECT_FALSE(inUse(13));
  EXPECT_TRUE(inUse(12));
}

TEST(MemberEditorRules, DeletingIsConfirmedByYesOrATypedYes) {
  {
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    // Two answers serve three calls; the third finds none left and falls back on the default
    // button, so an unanswered question deletes nobody.
    prompter.messageAnswers = {MessageResult::Yes, MessageResult::No};
    EXPECT_TRUE(confirmMemberDelete(1, "Ann Lee"));
    EXPECT_FALSE(confirmMemberDelete(1, "Ann Lee"));
    EXPECT_FALSE(confirmMemberDelete(1, "Ann Lee"));  // unanswered: the default No
    EXPECT_EQ(prompter.messages[0].title, "Delete Ann Lee?");
    EXPECT_EQ(prompter.messages[0].text, "Click 'YES' to delete Ann Lee from the roster.");
    EXPECT_EQ(prompter.messages[0].defaultButton, MessageResult::No);
  }
  struct Case {
    std::optional<std::string> answer;
    bool confirmed;
  };
  // Several members need a typed answer, in any case and with "y" being enough. Empty text and a
  // cancelled box, given as nullopt, both count as no.
  for (const Case& c : {Case{"YES", true}, Case{"yes", true}, Case{"y", true}, Case{"No", false}, Case{"", false},
                        Case{std::nullopt, false}}) {
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    prompter.inputAnswers = {c.answer};
    EXPECT_EQ(confirmMemberDelete(3, ""), c.confirmed) << c.answer.value_or("(cancelled)");
    ASSERT_EQ(prompter.inputs.size(), 1u);
    EXPECT_EQ(prompter.inputs[0].prompt, "Type YES if you want to permanently DELETE the 3 selected players.");
    // The box opens with "No" filled in, so accepting it unchanged does not delete.
    EXPECT_EQ(prompter.inputs[0].defaultText, "No");
  }
}

}  // namespace
}  // namespace kr::main
