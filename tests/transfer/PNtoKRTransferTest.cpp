// League players and substitutes into the main program's golfer file, read back through the
// data classes.
#include "transfer/PNtoKRTransfer.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "model/IDNumbersInUse.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"

namespace kr::transfer {
namespace {

using namespace testing;

// The tests build a main program's golfer file and a league's files, run the transfer over them
// and compare the golfer file it leaves. LeagueAndGolfers writes both sides in its constructor,
// choices() words the window's selections, and golfers() and golfer() open the file again through
// a DataContext of their own, so they see stored records rather than objects left from the set-up.
// Messages are checked through the fixture's prompter; progress texts and beeps are checked
// through callbacks given to the transfer. The last test needs no league and checks only how the
// active roster is worded.
struct KrGolfer {
  long record;
  long id;
  std::string last, first;
};

// Golfers of the main program: "Low, Record" in record 3, two "Smith, John" in records 10 and
// 13, "McDonald, Ann" in 11; records 12 and 14 free. A league at event 2 with two teams of
// two, and substitute 6.
struct LeagueAndGolfers : ProgramFolder {
  // The IDs differ from the record numbers on purpose (record 13 holds ID 15), so a mix-up of the
  // two shows in the results. With 10, 11, 12 and 15 taken, three new golfers get 13 and 14, then
  // step over 15 to 16.
  LeagueAndGolfers() {
    model::DataContext data(krdata());
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    player.BlankPlayerRecord();
    player.SaveRecord(14, false);  // the file runs to record 14
    for (const KrGolfer& g : {KrGolfer{3, 10, "Low", "Record"}, KrGolfer{10, 11, "Smith", "John"},
                              KrGolfer{11, 12, "McDonald", "Ann"}, KrGolfer{13, 15, "Smith", "John"}}) {
      player.BlankPlayerRecord();
      player.SetIDNum(g.id);
      player.SetNameLast(g.last);
      player.SetNameFirst(g.first);
      // The e-mail, roster slot, handicap and index are set to values the league does not supply,
      // so a later check can tell a kept field from an overwritten one.
      player.SetEmail("kept@club.org");
      player.SetRosters(1, 2);
      player.SetHandicap(30);
      player.SetIndex(25);
      player.SaveRecord(g.record, false);
    }

    // Two teams of two make four team members, so the fifth player record below must stay behind.
    // The fourth has a blank last name and is passed over too, which leaves three players to
    // transfer.
    writeFile(pndata() / "00121.PL8",
              leagueHeader({.lastSubstitute = 6, .teams = 2, .perTeam = 2, .events = 4, .current = 2}).bytes);
    std::vector<RawRecord> players{
        leaguePlayer({.id = 5, .first = "John", .last = "smith ", .sex = 1}),
        leaguePlayer({.first = "Smith", .last = "John"}),
        leaguePlayer({.first = "Ann", .last = "Mc Donald"}),
        leaguePlayer({.first = "No", .last = " "}),
        leaguePlayer({.first = "Not", .last = "ATeamMember"}),
    };
    players[0].text(38, 30, "1 Main St").text(128, 40, "league@mail.org").text(384, 12, "555-0100");
    // The offset is one four-byte float past 1270, in step with the header's current event 2. The
    // value comes back as the handicap 7.30, or 14.60 when doubled.
    players[0].f32(1270 + 4, 7.3F);
    writeFile(pndata() / "00121.PP8", joined(players));
    // Only substitute 6, at index 5, may arrive. If one of the first five were read, a golfer
    // "Read, Never" would turn up in the expected lists.
    std::vector<RawRecord> substitutes(6, leaguePlayer({.first = "Never", .last = "Read"}));
    substitutes[5] = leaguePlayer({.first = "Record", .last = "Low"});
    substitutes[5].f32(1270 + 4, -1.2F);
    writeFile(pndata() / "0012.PS8", joined(substitutes));
  }
  // Both texts carry their code at the right end: "00121" leads to the files 00121.PL8 and
  // 00121.PP8, and "003" means roster 3. The substitutes' file 0012.PS8 has the league code
  // without its last digit.
  PNtoKRChoices choices(bool to18 = false, bool subs = false) const {
    return {"DIV1 Monday Men" + std::string(60, ' ') + "00121", "Members" + std::string(25, ' ') + "003", to18, subs};
  }
  std::vector<KrGolfer> golfers() const {
    model::DataContext data(krdata());
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    std::vector<KrGolfer> list;
    // Records count from 1 and the length is included. Unused records are skipped, so a gap shows
    // only as a jump in the record numbers.
    for (long r = 1; r <= player.RosterFileLength(); ++r) {
      player.GetRecord(r, false);
      if (player.PlayerExists()) list.push_back({r, std::stol(player.IDNum()), player.NameLast(), player.NameFirst()});
    }
    return list;
  }
  // Reads golfer r through the data classes and hands the player object to `check`.
  template <typename Check>
  void golfer(long r, Check check) const {
    // The data context ends with this call, so `check` must not keep the player reference.
    model::DataContext data(krdata());
    data.player().OpenRosterFile();
    data.player().GetRecord(r, false);
    check(data.player());
  }
};

// Needed by EXPECT_EQ on whole lists; all four fields count, so a right name in the wrong record
// or under the wrong ID fails.
bool operator==(const KrGolfer& a, const KrGolfer& b) {
  return a.record == b.record && a.id == b.id && a.last == b.last && a.first == b.first;
}
// GoogleTest finds this by its name and uses it to print golfers in failure messages.
void PrintTo(const KrGolfer& g, std::ostream* os) {
  *os << g.record << ":" << g.id << " " << g.last << ", " << g.first;
}

// "smith " matches both records 10 and 13, and only the lower one is updated, taking over the
// league's spelling. The other three fill the free records 12 and 14 and then lengthen the file to
// 15. One updated and three added give the four of the closing message.
TEST(PNtoKRTransferTest, NamesMatchTrimmedWithoutCaseAndOtherGolfersGetTheNextFreeIDs) {
  LeagueAndGolfers f;
  std::vector<std::string> progress;
  int beeps = 0;
  PNtoKRTransfer transfer(
      *f.program, [&](const std::string& t) { progress.push_back(t); }, [&] { ++beeps; });
  const PNtoKROutcome outcome = transfer.run(f.choices(false, true));
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.messageAppend,
            " Transfered\r\n1 golfers updated.\r\n3 new golfers added.\r\n" + std::string(30, '=') + "\r\n");
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "4 golfers transfered.");
  EXPECT_EQ(f.prompter.messages[0].title, "Message");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(progress.front(), "Transfering: John smith          ");

  // The lower "Smith, John" is updated; the reversed name, the name with an inner blank and
  // the name of record 3 come in as new golfers with the IDs 13, 14 and 16.
  EXPECT_EQ(f.golfers(), (std::vector<KrGolfer>{{3, 10, "Low", "Record"},
                                                {10, 11, "smith", "John"},
                                                {11, 12, "McDonald", "Ann"},
                                                {12, 13, "John", "Smith"},
                                                {13, 15, "Smith", "John"},
                                                {14, 14, "Mc Donald", "Ann"},
                                                {15, 16, "Low", "Record"}}));
  f.golfer(10, [](model::PlayerClass& p) {
    EXPECT_EQ(p.Sex(), "F");
    EXPECT_EQ(p.AddressHomeLine(1), "1 Main St");
    EXPECT_EQ(p.PhoneHome(), "555-0100");
    EXPECT_EQ(p.Email(), "kept@club.org");  // the league's e-mail is not carried
    EXPECT_EQ(p.Rosters(1), 2);
    // Slot 1 keeps roster 2 from the set-up and slot 3 stays empty.
    EXPECT_EQ(p.Rosters(3), 0);
    EXPECT_EQ(p.HandicapValue(1), "7.30");
    // The set-up stored an index of 25, so 0.0 shows that the transfer clears it.
    EXPECT_EQ(p.IndexValue(), "0.0");
  });
  f.golfer(12, [](model::PlayerClass& p) {
    EXPECT_EQ(p.Rosters(1), 3);  // the slots close up
    EXPECT_EQ(p.Email(), "");
    EXPECT_EQ(p.Sex(), "M");
  });
}

// Doubling keeps the sign: 7.3 becomes 14.60 and the substitute's -1.2 becomes -2.40. The four
// golfers present grow by two new players to 6, and by the substitute to 7.
TEST(PNtoKRTransferTest, HandicapsDoubleForEighteenHolesAndSubstitutesComeOnlyWhenTicked) {
  struct Case {
    bool to18, subs;
    std::size_t golfers;
    std::string smith, low;
  };
  const Case cases[] = {{true, true, 7, "14.60", "-2.40"}, {false, false, 6, "7.30", ""}};
  for (const Case& c : cases) {
    // A fresh fixture for each case, since golfers added by the first run would be matched and
    // updated in the second.
    LeagueAndGolfers f;
    PNtoKRTransfer(*f.program).run(f.choices(c.to18, c.subs));
    EXPECT_EQ(f.golfers().size(), c.golfers);
    f.golfer(10, [&](model::PlayerClass& p) { EXPECT_EQ(p.HandicapValue(1), c.smith); });
    // Without substitutes the file ends at record 14, so there is no record 15 to read.
    if (!c.low.empty()) f.golfer(15, [&](model::PlayerClass& p) { EXPECT_EQ(p.HandicapValue(1), c.low); });
  }
}

TEST(PNtoKRTransferTest, ShowAllRostersAddsNewGolfersInNoRoster) {
  LeagueAndGolfers f;
  PNtoKRChoices choices = f.choices();
  // The code 000 stands for no single roster, so the new golfer's three slots stay 0.
  choices.tournamentRoster = "Show ALL Rosters" + std::string(25, ' ') + "000";
  PNtoKRTransfer(*f.program).run(choices);
  f.golfer(12, [](model::PlayerClass& p) {
    EXPECT_EQ(p.IDNum(), "13");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.Rosters(i), 0);
  });
}

TEST(PNtoKRTransferTest, WithoutALeagueOrARosterNothingIsOpened) {
  LeagueAndGolfers f;
  const auto before = f.pndataFiles();
  // No choice at all, a code whose league files do not exist, and a code that is not a number all
  // end in the same message.
  for (const std::string league : {"", "DIV1 x 00125", "DIV1 x ../01"}) {
    f.prompter.messages.clear();
    int beeps = 0;
    const PNtoKROutcome outcome = PNtoKRTransfer(*f.program, {}, [&] { ++beeps; }).run({league, "Members 003"});
    EXPECT_TRUE(outcome.focusSource);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].text, "First select the source league");
  }
  f.prompter.messages.clear();
  EXPECT_FALSE(PNtoKRTransfer(*f.program).run({f.choices().leagueRoster, ""}).done);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "You must select a Kestrun roster before you can transfer golfers.");
  // An unchanged list of league files and still four golfers show that the refusals came before
  // any golfer was added.
  EXPECT_EQ(f.pndataFiles(), before);
  EXPECT_EQ(f.golfers().size(), 4u);
}

TEST(PNtoKRTransferTest, ALeagueSetToAnEventOutsideItsFiftyAddsNobody) {
  LeagueAndGolfers f;
  // Replaces the fixture's league header; the player files stay, so the event number alone stops
  // the transfer.
  writeFile(f.pndata() / "00121.PL8", leagueHeader({.teams = 2, .perTeam = 2, .current = 51}).bytes);
  EXPECT_FALSE(PNtoKRTransfer(*f.program).run(f.choices()).done);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.messages[0].text.find("event 51,"), std::string::npos);
  EXPECT_EQ(f.golfers().size(), 4u);
}

TEST(PNtoKRTransferTest, TheRosterFieldNamesTheActiveRosterOrAllRosters) {
  ProgramFolder f;
  model::DataContext data(f.krdata());
  model::ProgramClass& program = data.program();
  program.OpenMasterFile();
  program.OpenRosterListFile();
  program.GetRosterRecord(3);
  program.SetClubName("Members");
  program.SaveRosterRecord(3);
  program.SetActiveRoster(3);
  // The gap is 25 blanks whatever the name's length, so the code starts at column 33 after
  // "Members" and at column 42 after "Show ALL Rosters".
  EXPECT_EQ(tournamentRosterText(program), "Members" + std::string(25, ' ') + "003");
  for (int all : {0, -1}) {
    program.SetActiveRoster(all);
    EXPECT_EQ(tournamentRosterText(program), "Show ALL Rosters" + std::string(25, ' ') + "000");
  }
}

}  // namespace
}  // namespace kr::transfer
