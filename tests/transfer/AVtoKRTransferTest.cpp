// Handicap golfers into the main program's golfer file: matched by ID number, the item grid's
// rows, the handicap conversions, the rosters and the update of the active tournament, read
// back byte for byte and through the data classes.
#include "transfer/AVtoKRTransfer.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "model/records/GolferRecord.h"
#include "model/records/TournamentPlayerRecord.h"
#include "support/UnwritableFile.h"

namespace kr::transfer {
namespace {

using namespace testing;
using model::records::GolferRecord;
using model::records::TournamentPlayerRecord;

// Record size of the main program's golfer file. It is not kGolfer, the size by which the handicap
// file CLUB.avg is cut further down.
constexpr std::size_t kKrGolfer = GolferRecord::kSize;

// The values a test may vary; the defaults give a golfer in use, marked to print and with a
// handicap text that agrees with the number. An ID of 0 counts as no ID, so a golfer meant to be
// transferred needs one. Designated initializers must follow the order of these fields.
struct AVGolfer {
  std::int32_t id = 0;
  std::string last = "Golfer";
  float index = 10.0F;
  float handicap = 11.0F;
  std::string handicapText = "11";
  std::uint8_t print = 1;
  std::int16_t inUse = 1;
};

// A handicap golfer with every copied field filled.
RawRecord avGolfer(const AVGolfer& g) {
  RawRecord r = handicapGolfer({.id = g.id, .first = "Ann", .last = g.last, .sex = 1, .inUse = g.inUse});
  // The handicap is stored twice, as a number at 427 and as text at 431, and the two are set
  // separately because the conversion tests need them to disagree.
  r.u8(2, g.print).f32(418, g.index).f32(427, g.handicap).text(431, 6, g.handicapText);
  // Four lines of 30 bytes each: home lines start at 36 and work lines at 156, so the last work
  // line ends at 276, where the phone numbers begin. The fourth lines are filled to show that the
  // transfer leaves them behind.
  for (std::size_t i = 0; i < 4; ++i)
    r.text(36 + 30 * i, 30, "Home " + std::to_string(i + 1)).text(156 + 30 * i, 30, "Work " + std::to_string(i + 1));
  r.text(276, 20, "555-0101").text(296, 20, "555-0102").text(316, 20, "555-0103").text(336, 60, "ann@club.org");
  r.text(396, 20, "Tuesday").text(416, 1, "C").u8(417, 3);
  r.text(463, 30, "Text one")
      .text(493, 20, "Text two")
      .text(513, 20, "Text three")
      .text(533, 10, "Four")
      .text(543, 10, "Five");
  r.f64(553, 45000.0).f64(561, 45001.0);
  // Amounts are whole numbers in ten-thousandths: the fourth is 4 * 12500 = 50000, which the main
  // program shows as 5.00.
  for (std::size_t i = 0; i < 5; ++i) r.put<std::int64_t>(569 + 8 * i, static_cast<std::int64_t>(i + 1) * 12500);
  return r;
}

// Copies the bytes because the offset need not be aligned for a float. The caller must make sure
// that four bytes remain at the offset.
float singleAt(const std::vector<std::uint8_t>& file, std::size_t offset) {
  float value = 0;
  std::memcpy(&value, file.data() + offset, 4);
  return value;
}

struct Golfers : ProgramFolder {
  // The main program's golfers: ID 7 in record 10 with rosters (2, 5, 7), ID 8 in record 12;
  // record 11 free.
  Golfers() {
    model::DataContext data(krdata());
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    for (const auto& [record, id] : {std::pair{10L, 7L}, std::pair{12L, 8L}}) {
      player.BlankPlayerRecord();
      player.SetIDNum(id);
      // These values differ from what avGolfer supplies, so a test can tell a field that was kept
      // from one that was copied.
      player.SetNameLast("Before");
      player.SetFlight("A");
      player.SetGroupText("Kept");
      player.SetMiscText(1, "Kept text");
      player.SetRosters(1, 2);
      player.SetRosters(2, 5);
      player.SetRosters(3, 7);
      // False writes to the golfer file; activeTournament passes true to write tournament players
      // instead.
      player.SaveRecord(record, false);
    }
  }
  // Writes the three files of the roster CLUB: the header, the golfers joined in the given order,
  // and an empty CLUB.avs. The holes and the mode go into the header, where the index conversion
  // test varies them.
  void handicapRoster(const std::vector<RawRecord>& golfers, std::uint8_t holes = 18, std::uint8_t mode = 1) {
    RawRecord h(kRosterHeader, 0);
    h.i16(0, 5000).u8(152, holes).u8(252, mode);
    // The captions lie end to end in 12-byte fields: twenty from 421, five date captions from 661
    // and five currency captions from 721. The leading blank in " Caption T1" is expected to be
    // gone when items() returns it.
    for (std::size_t i = 0; i < 20; ++i) h.text(421 + 12 * i, 12, " Caption T" + std::to_string(i + 1));
    for (std::size_t i = 0; i < 5; ++i)
      h.text(661 + 12 * i, 12, "Date " + std::to_string(i + 1)).text(721 + 12 * i, 12, "Curr " + std::to_string(i + 1));
    writeFile(avdata() / "CLUB.av5", h.bytes);
    writeFile(avdata() / "CLUB.avg", joined(golfers));
    writeFile(avdata() / "CLUB.avs", {});
  }
  AVtoKRChoices choices(int roster = 9) const {
    // The tournament roster is chosen by a line of text: the name padded to 32 characters, then
    // the number in three digits, so 9 becomes 009 and 12 becomes 012. This holds for numbers from
    // 0 to 99.
    AVtoKRChoices c{"CLUB", "Members" + std::string(25, ' ') + (roster < 10 ? "00" : "0") + std::to_string(roster)};
    return c;
  }
  AVtoKROutcome run(const AVtoKRChoices& c) { return AVtoKRTransfer(*program).run(c); }
  template <typename Check>
  void golfer(long r, Check check) const {
    // A new data context reads the record from disk after the transfer, and it lives until the
    // check has returned. Record numbers count from 1.
    model::DataContext data(krdata());
    data.player().OpenRosterFile();
    data.player().GetRecord(r, false);
    check(data.player());
  }
  std::vector<std::uint8_t> golferFile() const { return readFile(krdata() / "KRGOLFER.K9D"); }
};

TEST(AVtoKRTransferTest, IDNumbersMatchAndOtherGolfersAreAddedWithTheReport) {
  Golfers f;
  // Each golfer takes another path: 8 matches record 12, 31 is new, and 30 is skipped without a
  // word because it is not in use. IDs 0 and -4 both count as missing, so those two are listed in
  // the report and not counted.
  f.handicapRoster({avGolfer({.id = 8, .last = "Eight"}), avGolfer({.id = 0, .last = "Nobody"}),
                    avGolfer({.id = 30, .last = "Unused", .inUse = 0}), avGolfer({.id = 31, .last = "New"}),
                    avGolfer({.id = -4, .last = "Minus"})});
  std::vector<std::string> progress;
  AVtoKRTransfer transfer(*f.program, [&](const std::string& t) { progress.push_back(t); });
  const AVtoKROutcome outcome = transfer.run(f.choices());
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.updated, 1);
  EXPECT_EQ(outcome.added, 1);
  EXPECT_EQ(outcome.report,
            "CLUB TRANSFERED:\r\n1 golfers updated.\r\n1 new golfers added.\r\n"
            "Nobody, Ann (no ID#, not transferred)\r\nMinus, Ann (no ID#, not transferred)\r\n" +
                std::string(30, '=') + "\r\n");
  ASSERT_EQ(f.prompter.tips.size(), 1u);
  EXPECT_EQ(f.prompter.tips[0].text, outcome.report);
  EXPECT_EQ(f.prompter.tips[0].title, "Golfers Transfered");
  EXPECT_TRUE(f.prompter.tips[0].checkBoxText.empty());
  // The first text carries the number 0 and the last name padded with blanks; the final call
  // passes an empty text.
  EXPECT_EQ(progress.front(), "Transferring: 0 Eight           ");
  EXPECT_EQ(progress.back(), "");

  // The new golfer takes the free record 11; nobody else is written.
  const auto file = f.golferFile();
  // The length stays at 12 records, which shows that the new golfer filled the gap and was not
  // appended as record 13.
  ASSERT_EQ(file.size(), 12 * kKrGolfer);
  f.golfer(11, [](model::PlayerClass& p) {
    EXPECT_EQ(p.IDNum(), "31");
    EXPECT_EQ(p.NameLast(), "New");
    EXPECT_EQ(p.Rosters(1), 9);
  });
  f.golfer(12, [](model::PlayerClass& p) { EXPECT_EQ(p.NameLast(), "Eight"); });
  f.golfer(10, [](model::PlayerClass& p) { EXPECT_EQ(p.NameLast(), "Before"); });
}

TEST(AVtoKRTransferTest, AlwaysCopiedFieldsAndTickedRowsOnly) {
  for (const bool ticked : {false, true}) {
    Golfers f;
    f.handicapRoster({avGolfer({.id = 7})});
    AVtoKRChoices c = f.choices();
    // Ticks or clears all rows of the item grid at once; the name, sex, mail, phone and address
    // checks below expect the same result either way.
    c.copyItem.fill(ticked);
    f.run(c);
    f.golfer(10, [&](model::PlayerClass& p) {
      EXPECT_EQ(p.NameFirst(), "Ann");
      EXPECT_EQ(p.NameLast(), "Golfer");
      // The handicap file stores the sex as a number, and the 1 set by avGolfer arrives as F.
      EXPECT_EQ(p.Sex(), "F");
      EXPECT_EQ(p.Email(), "ann@club.org");
      EXPECT_EQ(p.PhoneHome(), "555-0101");
      EXPECT_EQ(p.PhoneWork(), "555-0102");
      EXPECT_EQ(p.PhoneFax(), "555-0103");
      EXPECT_EQ(p.AddressHomeLine(3), "Home 3");
      EXPECT_EQ(p.AddressHomeLine(4), "");  // the fourth lines are not copied
      EXPECT_EQ(p.AddressWorkLine(1), "Work 1");
      EXPECT_EQ(p.AddressWorkLine(4), "");
      EXPECT_EQ(p.Flight(), ticked ? "C" : "A");
      EXPECT_EQ(p.GroupTee(), ticked ? 3 : 1);
      EXPECT_EQ(p.GroupText(), ticked ? "Tuesday" : "Kept");
      EXPECT_EQ(p.MiscText(1), ticked ? "Text one" : "Kept text");
      EXPECT_EQ(p.MiscText(5), ticked ? "Five" : "");
      // Compared as a yes or no, so the unticked case needs no fixed value for the date in a blank
      // record, just one other than 45001.
      EXPECT_EQ(p.MiscDate(2) == 45001.0, ticked);  // unticked: the date the golfer had
      EXPECT_EQ(p.MiscCurrency(4), ticked ? "5.00" : "0.00");
    });
  }
}

TEST(AVtoKRTransferTest, IndexAndHandicapFollowTheTextTheModeAndTheConversion) {
  struct Case {
    const char* what;
    float index, handicap;
    std::string text;
    std::uint8_t holes, mode;
    bool halve, twice;
    float index18, handicap18;
  };
  const Case cases[] = {
      {"as stored", 12.3F, 13.5F, "13.5", 18, 1, false, false, 12.3F, 13.5F},
      {"halved", 12.3F, 13.5F, "13.5", 18, 1, true, false, 6.15F, 6.75F},
      {"plus index halved", -1.2F, -1.0F, "+1", 18, 1, true, false, -0.6F, -0.5F},
      {"doubled", 6.1F, 6.74F, "6.7", 9, 1, false, true, 12.2F, 13.48F},
      {"blank handicap text", 12.3F, 13.5F, "   ", 18, 1, false, false, 0.0F, 0.0F},
      {"text not after *", 12.3F, 13.5F, "*", 18, 1, false, false, 0.0F, 0.0F},
      {"custom mode copies the handicap", 12.3F, 13.5F, "13.5", 18, 100, false, false, 13.5F, 13.5F},
  };
  for (const Case& c : cases) {
    Golfers f;
    f.handicapRoster({avGolfer({.id = 7, .index = c.index, .handicap = c.handicap, .handicapText = c.text})}, c.holes,
                     c.mode);
    AVtoKRChoices choices = f.choices();
    choices.convert18to9 = c.halve;
    choices.convert9to18 = c.twice;
    f.run(choices);
    const auto file = f.golferFile();
    // ID 7 sits in record 10, which begins after nine whole records. Reading the raw float avoids
    // any rounding that a display method might apply.
    EXPECT_FLOAT_EQ(singleAt(file, 9 * kKrGolfer + GolferRecord::Index.offset), c.index18) << c.what;
    EXPECT_FLOAT_EQ(singleAt(file, 9 * kKrGolfer + GolferRecord::Handicap.offset), c.handicap18) << c.what;
  }
}

TEST(AVtoKRTransferTest, TheDestinationRosterTakesSlotThreeOnlyWhenTheGolferIsNotInItAlready) {
  struct Case {
    int destination;
    std::array<int, 3> updated, added;
  };
  // The golfer in record 10 starts with rosters 2, 5 and 7. Destination 5 is already in slot 2, so
  // nothing changes; 9 is not there and replaces the 7 in slot 3; 0 means no roster and leaves the
  // slots alone. A new golfer has empty slots and takes the destination in slot 1.
  const Case cases[] = {{5, {2, 5, 7}, {5, 0, 0}}, {9, {2, 5, 9}, {9, 0, 0}}, {0, {2, 5, 7}, {0, 0, 0}}};
  for (const Case& c : cases) {
    Golfers f;
    f.handicapRoster({avGolfer({.id = 7}), avGolfer({.id = 40})});
    f.run(f.choices(c.destination));
    for (const auto& [record, expected] : {std::pair{10L, c.updated}, std::pair{11L, c.added}}) {
      f.golfer(record, [&](model::PlayerClass& p) {
        EXPECT_EQ((std::array<int, 3>{p.Rosters(1), p.Rosters(2), p.Rosters(3)}), expected)
            << "destination " << c.destination << ", record " << record;
      });
    }
  }
}

TEST(AVtoKRTransferTest, MarkedToPrintLeavesOutTheOthers) {
  Golfers f;
  // The first golfer would match record 10 and the second would be added, but both are unmarked,
  // so neither is counted; the marked one alone updates record 12.
  f.handicapRoster({avGolfer({.id = 7, .last = "Unmarked", .print = 0}), avGolfer({.id = 41, .print = 0}),
                    avGolfer({.id = 8, .last = "Marked"})});
  AVtoKRChoices c = f.choices();
  c.markedToPrint = true;
  const AVtoKROutcome outcome = f.run(c);
  EXPECT_EQ(outcome.updated, 1);
  EXPECT_EQ(outcome.added, 0);
  f.golfer(10, [](model::PlayerClass& p) { EXPECT_EQ(p.NameLast(), "Before"); });
  f.golfer(12, [](model::PlayerClass& p) { EXPECT_EQ(p.NameLast(), "Marked"); });
}

TEST(AVtoKRTransferTest, MissingChoicesAndAMissingRosterStopBeforeAnythingIsWritten) {
  Golfers f;
  const auto before = f.golferFile();
  struct Case {
    std::string handicap, tournament, message;
  };
  const Case cases[] = {
      {"", "Members 003", "You must select a Ardvale roster before you can transfer golfers."},
      {"CLUB", " ", "You must select a Kestrun roster before you can transfer golfers."},
      {"NOSUCH", "Members 003", "Cannot open Handicap Roster."},
  };
  for (const Case& c : cases) {
    // The cases share one program folder, so old messages must go before the count of one can
    // hold. Sharing it also lets the single comparison at the end cover all three.
    f.prompter.messages.clear();
    EXPECT_FALSE(f.run({c.handicap, c.tournament}).done);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].text, c.message);
  }
  EXPECT_EQ(f.golferFile(), before);
}

// A file that cannot be opened for writing (a folder stands in its place, as a read-only
// file would for an account that honours permissions) is named with the reason, and nothing
// is counted or written.
TEST(AVtoKRTransferTest, AFileThatCannotBeOpenedForWritingIsNamedAndNothingIsTransferred) {
  struct Case {
    std::string folder, file, start;
  };
  const Case cases[] = {
      {"avdata", "CLUB.avs", "The Ardvale roster file "},
      {"avdata", "CLUB.avg", "The Ardvale roster file "},
      {"krdata", "KRGOLFER.K9D", "Kestrun's data files cannot be opened for writing"},
  };
  for (const Case& c : cases) {
    Golfers f;
    f.handicapRoster({avGolfer({.id = 7}), avGolfer({.id = 70})});
    const auto roster = readFile(f.avdata() / "CLUB.avg");
    const fs::path blocked = f.folder / c.folder / c.file;
    // The file has to be removed first, because a folder cannot be created under the name of an
    // existing file.
    fs::remove(blocked);
    fs::create_directory(blocked);
    const AVtoKROutcome outcome = f.run(f.choices());
    EXPECT_FALSE(outcome.done) << c.file;
    EXPECT_EQ(outcome.updated + outcome.added, 0);
    ASSERT_EQ(f.prompter.messages.size(), 1u) << c.file;
    const std::string& text = f.prompter.messages[0].text;
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    EXPECT_NE(text.find(blocked.string()), std::string::npos) << text;
    EXPECT_NE(text.find("(Is a directory)"), std::string::npos) << text;
    EXPECT_NE(text.find("nothing was transferred"), std::string::npos) << text;
    // The reason given must be the real one, so the text may not suggest that the file is open
    // elsewhere.
    EXPECT_EQ(text.find("currently open"), std::string::npos) << text;
    EXPECT_TRUE(f.prompter.tips.empty());
    // When the main program's golfer file is the blocked one, the handicap golfers must also still
    // be byte for byte what they were.
    if (c.folder == "krdata") {
      EXPECT_EQ(readFile(f.avdata() / "CLUB.avg"), roster);
    }
  }
}

// The item grid's captions and the roster's holes come from its header even when the roster
// cannot be written; the transfer names the file later.
TEST(AVtoKRTransferTest, ARosterThatCannotBeWrittenStillGivesItsHolesAndCaptions) {
  Golfers f;
  f.handicapRoster({avGolfer({.id = 7})}, 18);
  const kr::testing::UnwritableFile readOnly(f.avdata() / "CLUB.av5");
  // Some accounts and file systems ignore the write protection. The refusal expected below would
  // then not happen, so the test is skipped.
  if (!readOnly.holds()) GTEST_SKIP() << "this file system lets the file be written all the same";
  const AVtoKRItems items = AVtoKRTransfer(*f.program).items("CLUB");
  EXPECT_TRUE(items.eighteenHoles);
  // Grid rows count from 0 here, and the three rows picked cover the three groups of captions in
  // the header: dates, texts and currencies.
  EXPECT_EQ(items.rows[4].handicapItem, "Date 1");
  EXPECT_EQ(items.rows[6].handicapItem, "Caption T1");
  EXPECT_EQ(items.rows[15].handicapItem, "Curr 5");
  const AVtoKROutcome outcome = f.run(f.choices());
  EXPECT_FALSE(outcome.done);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.messages[0].text.find((f.avdata() / "CLUB.av5").string() + " cannot be opened for writing"),
            std::string::npos)
      << f.prompter.messages[0].text;
}

// A golfer file cut inside its last record gets the suite's damaged-file treatment: a copy is
// kept, the user is told, and the golfer whose record was cut is transferred with what is there.
TEST(AVtoKRTransferTest, AGolferFileCutShortIsKeptAsideAndItsLastGolferStillTransferred) {
  Golfers f;
  f.handicapRoster({avGolfer({.id = 7}), avGolfer({.id = 31, .last = "Cut"})});
  auto cut = readFile(f.avdata() / "CLUB.avg");
  // Keeps the first golfer whole and 700 bytes of the second. The fields that avGolfer writes by
  // offset end at byte 609, so they all survive the cut.
  cut.resize(kGolfer + 700);
  writeFile(f.avdata() / "CLUB.avg", cut);
  const AVtoKROutcome outcome = f.run(f.choices());
  EXPECT_EQ(outcome.updated, 1);
  EXPECT_EQ(outcome.added, 1);
  ASSERT_FALSE(f.prompter.messages.empty());
  const std::string& notice = f.prompter.messages[0].text;
  EXPECT_NE(notice.find((f.avdata() / "CLUB.avg").string()), std::string::npos) << notice;
  EXPECT_NE(notice.find("is kept as"), std::string::npos) << notice;
  bool kept = false;
  // Looks for the copy by the start of its name, leaving the rest open, and by its size, which
  // must be that of the cut file and not of a repaired one.
  for (const auto& entry : fs::directory_iterator(f.avdata()))
    kept = kept || (entry.path().filename().string().starts_with("CLUB.avg.damaged") &&
                    fs::file_size(entry.path()) == kGolfer + 700);
  EXPECT_TRUE(kept);
  f.golfer(11, [](model::PlayerClass& p) { EXPECT_EQ(p.NameLast(), "Cut"); });
}

// Tournament 1, active, with players pointing at golfers 10 and 12 and one empty record.
void activeTournament(Golfers& f) {
  model::DataContext data(f.krdata());
  model::ProgramClass& master = data.program();
  master.OpenMasterFile();
  // The master record is read before the change, so that saving it writes back its other fields as
  // they were.
  master.GetMasterRecord();
  master.SetActiveTournament(1);
  master.SaveMasterRecord();
  model::TournamentClass& tournament = data.tournament();
  tournament.CreateBlankTournament(1);
  tournament.SetName("Spring Cup");
  tournament.SaveRecord();
  model::PlayerClass& player = data.player();
  player.OpenRosterFile();
  player.TourOpenTournamentFile(1);
  // Each value is a record number in the golfer file and not an ID; 0 stands for a player record
  // without a golfer.
  for (const int pointer : {10, 0, 12}) {
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(pointer);
    // Saving one past the current length appends, so the players end up in records 1 to 3 in this
    // order.
    player.SaveRecord(player.TourFileLength() + 1, true);
  }
}

TEST(AVtoKRTransferTest, ATypedYesPushesIndexAndHandicapIntoEveryRoundOfTheActiveTournament) {
  struct Case {
    std::optional<std::string> answer;
    bool updated;
  };
  // An answer counts as yes when it begins with "yes" in upper or lower case: "yes please" passes
  // and "ye" does not. An empty optional is a cancelled prompt and changes nothing.
  const Case cases[] = {{"yes please", true}, {"YES", true}, {"ye", false}, {"No", false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    Golfers f;
    activeTournament(f);
    f.handicapRoster({avGolfer({.id = 7, .index = 12.34F, .handicap = 13.456F, .handicapText = "13"})});
    f.prompter.inputAnswers = {c.answer};
    f.run(f.choices());
    ASSERT_EQ(f.prompter.inputs.size(), 1u);
    EXPECT_EQ(f.prompter.inputs[0].title, "Update Handicaps?");
    EXPECT_EQ(f.prompter.inputs[0].defaultText, "No");
    EXPECT_EQ(f.prompter.inputs[0].prompt,
              "Type 'YES' if you also want to update handicaps and indexes from the Membership Roster to the active "
              "tournament 'Spring Cup'.");
    const auto players = readFile(f.krdata() / "X0001.K9G");
    ASSERT_EQ(players.size(), 3 * TournamentPlayerRecord::kSize);
    // The seven rounds are floats stored side by side, four bytes apart. The checks read player 1,
    // who points at golfer record 10 and therefore ID 7, and then player 2, who has no golfer and
    // must stay at 0.
    for (int r = 0; r < 7; ++r) {
      const std::size_t index = TournamentPlayerRecord::Index.offset + 4 * static_cast<std::size_t>(r);
      const std::size_t handicap = TournamentPlayerRecord::GrossHandicap.offset + 4 * static_cast<std::size_t>(r);
      // The index reaches the tournament with one decimal, 12.34 as 12.3, and the handicap with
      // two, 13.456 as 13.46. The handicap text "13" plays no part in the value.
      EXPECT_FLOAT_EQ(singleAt(players, index), c.updated ? 12.3F : 0.0F) << c.answer.value_or("cancel");
      EXPECT_FLOAT_EQ(singleAt(players, handicap), c.updated ? 13.46F : 0.0F);
      EXPECT_FLOAT_EQ(singleAt(players, TournamentPlayerRecord::kSize + index), 0.0F);  // no golfer
    }
    if (c.updated) {
      ASSERT_EQ(f.prompter.messages.size(), 1u);
      EXPECT_EQ(f.prompter.messages[0].text, "Tournament 'Spring Cup' handicaps updated.");
    } else {
      EXPECT_TRUE(f.prompter.messages.empty());
    }
  }
}

// A tournament file that cannot be opened for writing (a folder in its place) is named with
// the reason before the question: the tournament's files stay as they were and nothing is
// said to be updated. The golfers were transferred before.
TEST(AVtoKRTransferTest, ATournamentFileThatCannotBeOpenedForWritingIsNamedAndNothingIsUpdated) {
  // Each of the tournament's three files is blocked in turn, since one that cannot be written is
  // enough to stop the update.
  for (const char* blockedName : {"X0001.K9C", "X0001.K9G", "X0001.K9T"}) {
    Golfers f;
    activeTournament(f);
    f.handicapRoster({avGolfer({.id = 7, .index = 12.34F, .handicap = 13.456F, .handicapText = "13"})});
    const fs::path blocked = f.krdata() / blockedName;
    fs::remove(blocked);
    fs::create_directory(blocked);
    // Taken after the folder is in place, so that the folder itself makes no difference. Other
    // files are left out because the golfer file does change in this run.
    std::map<std::string, std::vector<std::uint8_t>> before = f.krdataContents();
    std::erase_if(before, [](const auto& file) { return !file.first.starts_with("X0001"); });
    // A yes is waiting, so if the question were asked the update would go ahead; the empty list of
    // inputs below shows that it never was.
    f.prompter.inputAnswers = {"YES"};
    const AVtoKROutcome outcome = f.run(f.choices());
    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.updated, 1);
    EXPECT_TRUE(f.prompter.inputs.empty()) << blockedName;
    ASSERT_EQ(f.prompter.messages.size(), 1u) << blockedName;
    const std::string& text = f.prompter.messages[0].text;
    EXPECT_NE(text.find(blocked.string() + " (Is a directory)"), std::string::npos) << text;
    EXPECT_NE(text.find("the active tournament's handicaps were not updated"), std::string::npos) << text;
    EXPECT_EQ(text.find("handicaps updated."), std::string::npos) << text;
    std::map<std::string, std::vector<std::uint8_t>> after = f.krdataContents();
    std::erase_if(after, [](const auto& file) { return !file.first.starts_with("X0001"); });
    EXPECT_TRUE(after == before) << blockedName;
  }
}

}  // namespace
}  // namespace kr::transfer
