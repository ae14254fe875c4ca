// Golfers and handicaps from a handicap roster onto a league division's players and
// substitutes, checked in the files byte by byte.
#include "transfer/AVtoPNTransfer.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"

namespace kr::transfer {
namespace {

using namespace testing;
using platform::MessageResult;

// A typed percentage outside 10 to 100, or an empty one, falls back to 100 and not to the nearer
// limit, so "9" gives 100 instead of 10.
TEST(AVtoPNTransferTest, ThePercentageIsAWholeNumberFromTenToAHundred) {
  // 55.5 and 54.5 pin the rounding: a half goes to the even neighbour, 56 and 54, where rounding
  // halves up would turn 54.5 into 55. "80 %" shows that text after the number is ignored.
  const std::pair<const char*, int> cases[] = {{"9", 100},   {"101", 100}, {"10", 10}, {"100", 100},
                                               {"55.5", 56}, {"54.5", 54}, {"", 100},  {"80 %", 80}};
  for (const auto& [typed, percent] : cases) EXPECT_EQ(handicapPercent(typed), percent) << typed;
}

// A thousandth is added as the last step: 80 % of 14 is 11.2 and becomes 11.201, and the nine-hole
// half of 5.6 becomes 5.601, not 5.6005. A negative handicap moves the same way, from -2 to
// -1.999.
TEST(AVtoPNTransferTest, TheEventHandicapIsThePercentageOfTheHandicapHalvedForNineHoles) {
  EXPECT_FLOAT_EQ(eventHandicap(80, 14.0F, false), 11.201F);
  EXPECT_FLOAT_EQ(eventHandicap(80, 14.0F, true), 5.601F);
  EXPECT_FLOAT_EQ(eventHandicap(100, -2.0F, false), -1.999F);
}

// Division 00121 at event 5: players 4 and 9 and substitutes 7 and 12 carry ID 100, player 1
// ID 0, player 2 ID 200.
struct Division : ProgramFolder {
  // The first `entered` players get a score for the current event, so `entered` must stay within
  // the nine player records, which match the header's 3 teams of 3.
  Division(std::int16_t currentEvent = 5, int entered = 0) {
    writeFile(
        pndata() / "00121.PL8",
        leagueHeader({.lastSubstitute = 12, .teams = 3, .perTeam = 3, .events = 8, .current = currentEvent}).bytes);
    std::vector<RawRecord> players(9, leaguePlayer({}));
    // The roster below has golfers with these same IDs, 0 and 200, so a lookup by ID alone would
    // find both players. Neither may be written: ID 0 identifies nobody, and golfer 200 is not in
    // use.
    players[0] = leaguePlayer({.id = 0, .first = "Zero", .last = "Nobody"});
    players[1] = leaguePlayer({.id = 200, .first = "Not", .last = "InUse"});
    players[3] = leaguePlayer({.id = 100, .first = "J", .last = "S"});
    players[8] = leaguePlayer({.id = 100, .first = "Again", .last = "Same"});
    for (int i = 0; i < entered; ++i) eventPlay(players[static_cast<std::size_t>(i)], currentEvent, 1, 40);
    writeFile(pndata() / "00121.PP8", joined(players));
    std::vector<RawRecord> substitutes(12, leaguePlayer({}));
    substitutes[6] = leaguePlayer({.id = 100, .last = "Seven"});
    substitutes[11] = leaguePlayer({.id = 100, .last = "Twelve", .sex = 1});
    writeFile(pndata() / "0012.PS8", joined(substitutes));
    playersBefore = readFile(pndata() / "00121.PP8");
    substitutesBefore = readFile(pndata() / "0012.PS8");

    // Several texts are longer than the player fields they go to: the 16-letter last name is cut
    // to 15, the telephone number to 12 characters and the mail address to 40. "Line four" is not
    // copied at all.
    RawRecord smith = handicapGolfer({.id = 100, .first = "John", .last = "Smithsonianlongs", .handicap = 14.0F});
    smith.text(36, 30, "1 Main St").text(66, 30, "Apt 2").text(96, 30, "Springfield").text(126, 30, "Line four");
    smith.text(276, 20, "555-0100 ext 12345")
        .text(296, 20, "555-0199")
        .text(336, 60, std::string(50, 'm') + "@club.org");
    RawRecord zero = handicapGolfer({.id = 0, .first = "Zero", .last = "Nobody", .handicap = 3});
    RawRecord unused = handicapGolfer({.id = 200, .first = "Not", .last = "InUse", .inUse = 0});
    roster({});
    writeFile(avdata() / "CLUB.avg", joined({zero, unused, smith}));
  }
  // The division key is the last five characters, 00121, far to the right of the name. The outcome
  // message quotes the first 30 characters of the label, so the key does not show in it.
  AVtoPNChoices choices() const { return {"CLUB", "DIV1 Monday Men" + std::string(90, ' ') + "00121", false, "80"}; }
  // A player record as it reads after the golfer John Smithsonianlongs was copied onto it.
  static void expectCopied(std::vector<std::uint8_t>& file, std::size_t record, std::int16_t sex, float handicap) {
    // Starts from the file as it was before the run and overwrites only the fields a copy writes,
    // so a stray change elsewhere fails the comparison. Records count from 1: record 4 begins at 3
    // * kLeaguePlayer.
    RawRecord r(kLeaguePlayer);
    r.bytes.assign(file.begin() + static_cast<long>((record - 1) * kLeaguePlayer),
                   file.begin() + static_cast<long>(record * kLeaguePlayer));
    r.text(23, 15, "Smithsonianlong").text(8, 15, "John").text(38, 30, "1 Main St").text(68, 30, "Apt 2");
    r.text(98, 30, "Springfield").text(128, 40, std::string(40, 'm')).i16(382, sex);
    // Event handicaps are four-byte floats from offset 1270, so event 5 lies at 1270 + 4 * 4 =
    // 1286. The helper therefore fits only a Division left at event 5.
    r.text(384, 12, "555-0100 ext").text(396, 12, "555-0199").f32(1270 + 4 * 4, handicap);
    std::copy(r.bytes.begin(), r.bytes.end(), file.begin() + static_cast<long>((record - 1) * kLeaguePlayer));
  }
  std::vector<std::uint8_t> playersBefore, substitutesBefore;
};

TEST(AVtoPNTransferTest, AGolferUpdatesTheFirstPlayerAndTheLastSubstituteWithHisID) {
  Division f;
  const std::string entered = std::string(f.choices().destLabel);
  std::vector<std::string> progress;
  AVtoPNTransfer transfer(*f.program, [&](const std::string& text) { progress.push_back(text); });
  const AVtoPNOutcome outcome = transfer.run(f.choices());

  EXPECT_TRUE(f.prompter.messages.empty());
  EXPECT_EQ(outcome.handicapPrct, "80");
  // One golfer gives two lines and a count of 2, since he is copied onto a player and onto a
  // substitute. The message has his whole last name although the records keep 15 letters.
  const std::string line = "John       Smithsonianlongs TRANSFERRED\r\n";
  EXPECT_EQ(outcome.message, "CLUB\r\n<< TRANSFERED TO >>\r\n" + entered.substr(0, 30) + "\r\n\r\n" + line + line +
                                 "2 golfers transferred.");
  EXPECT_EQ(progress.front(), "SEARCHING for Smithsonianlongs");
  EXPECT_EQ(progress.back(), "");

  // Only player 4 and substitute 12 change, and only in the fields written.
  Division::expectCopied(f.playersBefore, 4, 0, 11.201F);
  EXPECT_EQ(readFile(f.pndata() / "00121.PP8"), f.playersBefore);
  Division::expectCopied(f.substitutesBefore, 12, 0, 11.201F);
  EXPECT_EQ(readFile(f.pndata() / "0012.PS8"), f.substitutesBefore);
}

TEST(AVtoPNTransferTest, ScoresEnteredForTheEventAskFirstAndNoChangesNothing) {
  // Players 1 to 3 have a score for event 5, hence the 3 in the question. No answer is queued for
  // the first run, and it ends as a No does.
  Division f(5, 3);
  const auto players = readFile(f.pndata() / "00121.PP8");
  int beeps = 0;
  AVtoPNTransfer transfer(*f.program, {}, [&] { ++beeps; });
  const AVtoPNOutcome outcome = transfer.run(f.choices());
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  const platform::MessageRequest& question = f.prompter.messages[0];
  EXPECT_EQ(question.text,
            " 3 scores have already been entered for event 5.  Do you really want to assign a new handicap for this "
            "event?  Goto PN and move to the next event to be played before transferring handicaps.");
  EXPECT_EQ(question.title, "Question");
  EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(question.defaultButton, MessageResult::No);
  EXPECT_EQ(beeps, 1);
  // Both fields stay unset after a No, which lets a caller tell a declined run from one that
  // transferred 0 golfers.
  EXPECT_FALSE(outcome.message);
  EXPECT_FALSE(outcome.handicapPrct);
  EXPECT_EQ(readFile(f.pndata() / "00121.PP8"), players);

  f.prompter.messageAnswers = {MessageResult::Yes};
  EXPECT_TRUE(transfer.run(f.choices()).message);
  EXPECT_NE(readFile(f.pndata() / "00121.PP8"), players);
}

// The event number picks the place of the handicap in a player record. Event 0 would point to
// 1266, four bytes before the first handicap, and event 51 to 1470, just past the fiftieth, so
// both must be refused before anything is written.
TEST(AVtoPNTransferTest, ALeagueSetToAnEventOutsideItsFiftyIsRefusedUnchanged) {
  for (std::int16_t event : {0, 51}) {
    Division f(event);
    const AVtoPNOutcome outcome = AVtoPNTransfer(*f.program).run(f.choices());
    ASSERT_EQ(f.prompter.messages.size(), 1u) << event;
    EXPECT_NE(f.prompter.messages[0].text.find("event " + std::to_string(event) + ","), std::string::npos);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(readFile(f.pndata() / "00121.PP8"), f.playersBefore);
    EXPECT_EQ(readFile(f.pndata() / "0012.PS8"), f.substitutesBefore);
  }
}

TEST(AVtoPNTransferTest, WithoutBothChoicesOrWithAKeyOfNoDivisionNothingIsOpened) {
  Division f;
  const auto before = f.pndataFiles();
  const std::string select =
      "You must select both source roster and destination league before you can transfer golfers.";
  // After the two empty choices come three bad keys, taken from the last five characters of the
  // label: 00125 has no files here, ../01 would lead out of the data folder, and " 0012" has a
  // blank in place of a digit.
  for (const AVtoPNChoices& choices :
       {AVtoPNChoices{"", "DIV1 x 00121", false, "80"}, AVtoPNChoices{"CLUB", "", false, "80"},
        AVtoPNChoices{"CLUB", "DIV1 x 00125", false, "80"}, AVtoPNChoices{"CLUB", "DIV1 x ../01", false, "80"},
        AVtoPNChoices{"CLUB", "DIV1 x  0012", false, "80"}}) {
    f.prompter.messages.clear();
    EXPECT_FALSE(AVtoPNTransfer(*f.program).run(choices).message);
    ASSERT_EQ(f.prompter.messages.size(), 1u) << choices.destLabel;
    EXPECT_EQ(f.prompter.messages[0].text, select);
    EXPECT_EQ(f.prompter.messages[0].title, "Info");
  }
  EXPECT_EQ(f.pndataFiles(), before);

  f.prompter.messages.clear();
  AVtoPNChoices missing = f.choices();
  missing.sourcePath = "NOSUCH";
  // A roster that cannot be opened is met after the choice checks, so this run shows its own
  // message and still returns a result text.
  EXPECT_EQ(AVtoPNTransfer(*f.program).run(missing).message, "0 golfers transferred.");
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Cannot open the Ardvale roster");
}

TEST(AVtoPNTransferTest, TheSettingsFileKeepsFourPlainLines) {
  ProgramFolder f;
  EXPECT_TRUE(LoadAVtoPNSettings(f.folder.path()).empty());
  const AVtoPNChoices choices{"CLUB, NORTH", "DIV1 Monday Men     00121", true, "85"};
  SaveAVtoPNSettings(f.folder.path(), choices);
  EXPECT_EQ(
      readFile(f.folder / "AVtoPN.DAT"),
      std::vector<std::uint8_t>(std::string_view("CLUB, NORTH\r\nDIV1 Monday Men     00121\r\nTrue\r\n85\r\n").begin(),
                                std::string_view("CLUB, NORTH\r\nDIV1 Monday Men     00121\r\nTrue\r\n85\r\n").end()));
  EXPECT_EQ(LoadAVtoPNSettings(f.folder.path()),
            (std::vector<std::string>{"CLUB, NORTH", "DIV1 Monday Men     00121", "True", "85"}));
  // Reading is more lenient than writing: a bare line feed ends a line, and the last line needs no
  // ending.
  writeFile(f.folder / "AVtoPN.DAT", {'A', '\n', 'B'});
  EXPECT_EQ(LoadAVtoPNSettings(f.folder.path()), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace kr::transfer
