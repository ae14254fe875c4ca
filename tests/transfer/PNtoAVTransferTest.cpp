// League scores posted into a handicap roster's score histories, read back byte by byte.
#include "transfer/PNtoAVTransfer.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "platform/runtime/Format.h"

namespace kr::transfer {
namespace {

using namespace testing;
using platform::MessageResult;
using platform::TipAnswer;

// Copies the bytes out because fields in these packed records can start at odd offsets, such as
// 455 or 3, where a direct read through a typed pointer is not allowed. The caller must keep
// offset plus size within the file.
template <typename T>
T at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// One history entry as stored.
struct Posted {
  // One-byte and two-byte fields are widened to int so that a failed comparison prints a number
  // and not a character.
  int course, tee, adjusted, slope, flags;
  float rating;
  double date;
};

struct Tee {
  std::string name;
  float rating;
  int slope;
};

// Writes a course library of one product: courses of one active tee each, rated for men and
// ladies alike.
void library(const fs::path& folder, std::string_view code,
             const std::vector<std::pair<std::string, std::vector<Tee>>>& courses) {
  model::DataContext data(folder);
  model::CourseClass course(data);
  course.SetCourseFolder(folder);
  // The code picks the library's file, PNcrs.dat for PN, so it is set before the file is opened.
  course.SetActiveProgram(code);
  course.OpenCourseFile();
  long n = 0;
  for (const auto& [name, tees] : courses) {
    // Starts each course afresh; otherwise the tees of a longer course would carry over into the
    // next one.
    course.BuildBlankRecord();
    course.SetName(name);
    // Tees count from 1 in the record and from 0 in the vector, hence the t - 1 below.
    for (int t = 1; t <= static_cast<int>(tees.size()); ++t) {
      course.SetActiveTees(t, true);
      course.SetTeeName(t, tees[static_cast<std::size_t>(t - 1)].name);
      for (int s = 0; s <= 1; ++s) {
        course.SetRating(t, s, tees[static_cast<std::size_t>(t - 1)].rating);
        course.SetSlope(t, s, tees[static_cast<std::size_t>(t - 1)].slope);
      }
    }
    // Courses are numbered from 1 in the order given. Tests rely on this when they expect a course
    // number, and when a second call for the same folder replaces the courses of the first.
    course.SaveRecord(++n);
  }
  course.CloseCourseFile();
}

constexpr double kEvent1 = 46146;  // 4 May 2026

// Division 00121 of five weekly events with one team of players; the league course "Pine
// Valley" has the tees Blue 70.1/125 and Red 72.0/130, the handicap library "PINE VALLEY " the
// same Blue tee as course 2.
struct ScoreFixture : ProgramFolder {
  explicit ScoreFixture(std::int16_t holes = 18, std::int16_t current = 3, std::uint8_t rosterHoles = 18) {
    header = {.lastSubstitute = 6, .teams = 1, .perTeam = 4, .events = 5, .current = current, .holes = holes};
    writeFile(pndata() / "00121.PL8", leagueHeader(header).bytes);
    std::vector<RawRecord> events;
    // Events are a week apart, so event 3, which most tests post, falls on 46146 + 14 = 46160, 18
    // May 2026.
    for (int k = 0; k < 5; ++k) events.push_back(leagueEvent(static_cast<float>(kEvent1 + 7 * k)));
    writeFile(pndata() / "00121.PE8", joined(events));
    RawRecord team = leagueTeam(1, 1, 1, 2);
    // leagueTeam sets up event 1 alone and leaves pattern bytes in the rest. Events 2 to 5 get
    // course 1 and men's tee 1 here; event 3, for example, at 2304 and 3408. The players have sex
    // 0 and use the men's tee.
    for (int e = 2; e <= 5; ++e)
      team.i16(2300 + 2 * static_cast<std::size_t>(e - 1), 1).u8(3400 + 4 * static_cast<std::size_t>(e - 1), 1);
    writeFile(pndata() / "00121.PT8", team.bytes);
    library(pndata(), "PN", {{"Pine Valley", {{"Blue", 70.1F, 125}, {"Red", 72.0F, 130}}}});
    // The course is spelled in capitals with a blank at the end, so names must match regardless of
    // both. Oak Hill comes first with an equal Blue tee, so a match on rating and slope alone
    // would wrongly give course 1.
    library(avdata(), "AV", {{"Oak Hill", {{"Blue", 70.1F, 125}}}, {"PINE VALLEY ", {{"BLUE", 70.1F, 125}}}});
    // IDs equal the golfers' positions, so a test can use one number for both.
    roster({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}}, rosterHoles);
  }
  // League players with an ID and a score in an event, all on team 1.
  void players(const std::vector<std::pair<std::int32_t, std::int16_t>>& idScores, int event = 3) {
    std::vector<RawRecord> records;
    for (const auto& [id, score] : idScores) {
      records.push_back(leaguePlayer({.id = id, .first = "First" + std::to_string(id), .last = "Last"}));
      eventPlay(records.back(), event, 1, score);
    }
    writeFile(pndata() / "00121.PP8", joined(records));
  }
  // Keys travel at the end of the list texts: the division in the last five characters, the event
  // code in the last three, so 3 becomes 003.
  PNtoAVChoices choices(int code) const {
    return {"DIV1 Monday Men" + std::string(60, ' ') + "00121", "CLUB",
            "entry" + std::string(50, ' ') + platform::Format(code, "000")};
  }
  // A new transfer object is made for each call, so what one transfer leaves for the next, such as
  // a held nine, has to come from the files. The league is opened before run, as when a user picks
  // it from the list.
  PNtoAVOutcome transfer(int code) {
    PNtoAVTransfer transfer(*program);
    transfer.OpenLeagueFiles(choices(code).leagueRoster);
    return transfer.run(choices(code));
  }
  // The count is the two-byte number at 455 of the golfer's record; golfer 2's is at 2804 + 455 =
  // 3259.
  int scoreCount(long golfer) const {
    return at<std::int16_t>(readFile(avdata() / "CLUB.avg"), (golfer - 1) * kGolfer + 455);
  }
  // Entry 1 is the newest, and golfer and k both count from 1. Golfer 2's first entry starts at
  // byte 14700 and the second 49 bytes later.
  Posted entry(long golfer, int k) const {
    const auto list = readFile(avdata() / "CLUB.avs");
    const std::size_t o = (golfer - 1) * kHistory + static_cast<std::size_t>(k - 1) * kEntry;
    return {at<std::int16_t>(list, o), list[o + 2], list[o + 35], list[o + 7], list[o + 36], at<float>(list, o + 3),
            at<double>(list, o + 8)};
  }
  LeagueHeader header;
};

TEST(PNtoAVTransferTest, TheEventListPutsEachPeriodBetweenItsEvents) {
  ScoreFixture f;
  PNtoAVTransfer transfer(*f.program);
  const auto entries = transfer.OpenLeagueFiles(f.choices(3).leagueRoster);
  ASSERT_EQ(entries.size(), 10u);
  // Codes above 500 name the period before an event: 501 is before event 1, 502 between events 1
  // and 2. Five events therefore give ten entries, each period just ahead of its event.
  EXPECT_EQ(entries[0], "Practice Scores" + std::string(90, ' ') + "501");
  EXPECT_EQ(entries[1], "Event #1 scores 05/04/26" + std::string(50, ' ') + "001");
  EXPECT_EQ(entries[2], "Non-Event scores after event #1 but before #2" + std::string(50, ' ') + "502");
  EXPECT_EQ(entries[3], "Event #2 scores 05/11/26" + std::string(50, ' ') + "002");
  EXPECT_EQ(entries[9], "Event #5 scores 06/01/26" + std::string(50, ' ') + "005");
  const std::vector<int> codes{501, 1, 502, 2, 503, 3, 504, 4, 505, 5};
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(eventCode(entries[i]), codes[i]);
  // A key without a header file, or no key, gives an empty list.
  EXPECT_TRUE(transfer.OpenLeagueFiles("DIV1 x 00125").empty());
  EXPECT_TRUE(transfer.OpenLeagueFiles("").empty());
  // A damaged header's count lists no more than the 50 events a league keeps.
  for (const std::int16_t count : {std::int16_t{12850}, std::int16_t{-3}}) {
    // A count of 12850 is cut to 50 events, which gives 100 entries; a negative one leaves the
    // practice entry alone.
    f.header.events = count;
    writeFile(f.pndata() / "00121.PL8", leagueHeader(f.header).bytes);
    EXPECT_EQ(transfer.OpenLeagueFiles(f.choices(3).leagueRoster).size(), count > 0 ? 100u : 1u) << count;
  }
  f.header.events = 5;
  writeFile(f.pndata() / "00121.PL8", leagueHeader(f.header).bytes);

  // Event n stands at index 2n - 1, so event 3 is at 5 and event 5 at 9. Event 6 would be at 11,
  // past the ten entries, and falls back to the first, as do zero and negative events. With no
  // entries there is nothing to select, hence -1.
  const std::tuple<int, int, int> chosen[] = {{10, 3, 5}, {10, 6, 0}, {10, 5, 9}, {10, 0, 0}, {10, -2, 0}, {0, 3, -1}};
  for (const auto& [entriesCount, current, index] : chosen)
    EXPECT_EQ(currentEventEntry(entriesCount, current), index) << entriesCount << " " << current;
}

TEST(PNtoAVTransferTest, ScoresAbove20AndBelow200ArePostedWithTheLibrarysCourseAndTee) {
  ScoreFixture f;
  // One score on either side of each limit: 20 and 200 are left out, 21 and 199 are posted.
  f.players({{1, 20}, {2, 21}, {3, 199}, {4, 200}});
  const PNtoAVOutcome outcome = f.transfer(3);
  EXPECT_TRUE(outcome.ran);
  EXPECT_EQ(outcome.posted, 2);
  EXPECT_EQ(outcome.message,
            "===Scores Transfered===\r\n21 - First2 Last           \r\n199 - First3 Last           \r\n");
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Transfer Complete...2 scores transfered.");
  // The roster was written with a zero in this byte, so the transfer itself set it.
  EXPECT_EQ(readFile(f.avdata() / "CLUB.av5")[153], 1);
  EXPECT_EQ(f.scoreCount(1), 0);
  EXPECT_EQ(f.scoreCount(4), 0);
  ASSERT_EQ(f.scoreCount(2), 1);
  const Posted p = f.entry(2, 1);
  // The number is that of the handicap library, where Pine Valley is second, and not the league's
  // own course 1.
  EXPECT_EQ(p.course, 2);
  EXPECT_EQ(p.tee, 1);
  EXPECT_EQ(p.adjusted, 21);
  EXPECT_FLOAT_EQ(p.rating, 70.1F);
  EXPECT_EQ(p.slope, 125);
  EXPECT_EQ(p.flags, 0);
  // The league keeps the date as a float and the history as a double, so the expected value goes
  // through float as well.
  EXPECT_EQ(p.date, static_cast<double>(static_cast<float>(kEvent1 + 14)));
  // These are the four division files and the league's course library with its indexes; the
  // transfer may leave nothing else behind.
  EXPECT_EQ(f.pndataFiles(), (std::vector<std::string>{"00121.PE8", "00121.PL8", "00121.PP8", "00121.PT8",
                                                       "18CRSPN.INX", "9CRSPN.INX", "ALLCRSPN.INX", "PNcrs.dat"}));
}

TEST(PNtoAVTransferTest, ATeeRatedATenthApartGivesTheAwayCourseAndTheDefaultTee) {
  // The tee given when no library tee fits depends on the roster: 1 for 18 holes, 2 for 9. The
  // league's holes follow the roster's, so neither case is refused or joined.
  for (const auto& [rosterHoles, tee] : {std::pair<std::uint8_t, int>{18, 1}, {9, 2}}) {
    ScoreFixture f(rosterHoles == 9 ? 9 : 18, 3, rosterHoles);
    // Pine Valley's tee differs by 0.1 and Oak Hill's is equal but on another course. Neither
    // counts as a match, so the course is 0.
    library(f.avdata(), "AV", {{"Oak Hill", {{"Blue", 70.1F, 125}}}, {"Pine Valley", {{"Blue", 70.2F, 125}}}});
    f.players({{1, 80}});
    f.transfer(3);
    const Posted p = f.entry(1, 1);
    EXPECT_EQ(p.course, 0);
    EXPECT_EQ(p.tee, tee);
    EXPECT_FLOAT_EQ(p.rating, 70.1F);  // the league's
  }
}

TEST(PNtoAVTransferTest, TwoNinesAreJoinedForAnEighteenHoleRosterAndPostedSinglyForANineHoleOne) {
  ScoreFixture f(9);
  library(f.pndata(), "PN", {{"Pine Valley", {{"Front", 35.2F, 120}, {"Back", 35.6F, 123}}}});
  RawRecord player = leaguePlayer({.id = 1, .first = "Ann", .last = "Nine"});
  eventPlay(player, 1, 1, 41);
  eventPlay(player, 2, 1, 44);
  writeFile(f.pndata() / "00121.PP8", player.bytes);
  RawRecord team = leagueTeam(1, 1, 1, 1);
  // Event 2 is played from tee 2, Back, while event 1 keeps tee 1, Front, so the two nines have
  // different ratings and slopes.
  team.i16(2302, 1).u8(3404, 2);
  writeFile(f.pndata() / "00121.PT8", team.bytes);

  // The first nine counts as posted although no history entry exists yet. Its score waits in byte
  // 454 of the golfer's record.
  EXPECT_EQ(f.transfer(1).posted, 1);  // held
  EXPECT_EQ(f.scoreCount(1), 0);
  EXPECT_EQ(readFile(f.avdata() / "CLUB.avg")[454], 41);
  EXPECT_EQ(f.transfer(2).posted, 1);  // joined
  ASSERT_EQ(f.scoreCount(1), 1);
  // The nines add up to one round: 41 + 44 = 85 and 35.2 + 35.6 = 70.8. The slope is their mean,
  // 121.5, stored as 122. The joined round has course 0 and the flag value 4.
  const Posted p = f.entry(1, 1);
  EXPECT_EQ(p.adjusted, 85);
  EXPECT_FLOAT_EQ(p.rating, 70.8F);
  EXPECT_EQ(p.slope, 122);
  EXPECT_EQ(p.flags, 4);
  EXPECT_EQ(p.course, 0);
  EXPECT_EQ(p.tee, 1);
  // The held score has to be cleared after joining, or the next nine would be added to it again.
  EXPECT_EQ(readFile(f.avdata() / "CLUB.avg")[454], 0);

  ScoreFixture nine(9, 3, 9);
  writeFile(nine.pndata() / "00121.PP8", player.bytes);
  writeFile(nine.pndata() / "00121.PT8", team.bytes);
  library(nine.pndata(), "PN", {{"Pine Valley", {{"Front", 35.2F, 120}, {"Back", 35.6F, 123}}}});
  nine.transfer(1);
  nine.transfer(2);
  ASSERT_EQ(nine.scoreCount(1), 2);
  // The later nine is entry 1, since new scores go in at the front.
  EXPECT_EQ(nine.entry(1, 1).adjusted, 44);
  EXPECT_EQ(nine.entry(1, 2).adjusted, 41);
}

TEST(PNtoAVTransferTest, AnEighteenHoleLeagueIsNotPostedIntoANineHoleRoster) {
  ScoreFixture f(18, 3, 9);
  f.players({{1, 80}});
  const auto before = readFile(f.avdata() / "CLUB.av5");
  EXPECT_FALSE(f.transfer(3).ran);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Can not transfer scores from an 18 hole league to a 9 hole handicap roster");
  // The refusal comes before the roster header is changed.
  EXPECT_EQ(readFile(f.avdata() / "CLUB.av5"), before);
}

TEST(PNtoAVTransferTest, ARepeatedScoreIsAskedForAndThreeNoesAskWhetherToCancel) {
  ScoreFixture f;
  f.players({{1, 81}, {2, 82}, {3, 83}, {4, 84}});
  // Posts all four scores once, so that the transfers below meet a score with the same date for
  // each golfer.
  f.transfer(3);
  f.prompter.messages.clear();

  // Three refusals bring the cancel question; No goes on and the count starts again.
  f.prompter.messageAnswers = {MessageResult::No};
  // Golfers 1 to 3 are refused, the cancel question is answered No, and golfer 4 is accepted. That
  // makes one score posted and two messages: the cancel question and the closing count.
  f.prompter.tipAnswers = {TipAnswer{"NO"}, TipAnswer{"NO"}, TipAnswer{"NO"}, TipAnswer{"YES"}};
  EXPECT_EQ(f.transfer(3).posted, 1);
  ASSERT_EQ(f.prompter.tips.size(), 4u);
  EXPECT_EQ(f.prompter.tips[0].title, "Re-transfer score?");
  EXPECT_EQ(f.prompter.tips[0].type, 11);
  EXPECT_EQ(f.prompter.tips[0].text,
            "A score (81) with the same date (05/18/26) has already been transfered to the "
            "Ardvale. Do you want to transfer this score again?");
  ASSERT_EQ(f.prompter.messages.size(), 2u);
  EXPECT_EQ(f.prompter.messages[0].text, "Would you like to cancel this transfer?");
  EXPECT_EQ(f.prompter.messages[0].title, "Cancel Transfer?");
  EXPECT_EQ(f.scoreCount(4), 2);

  // Yes to the cancel question ends the transfer there.
  f.prompter.tips.clear();
  f.prompter.messages.clear();
  f.prompter.messageAnswers = {MessageResult::Yes};
  EXPECT_EQ(f.transfer(3).posted, 0);
  // Golfer 4 is not asked about, because the transfer stops at the third refusal. The closing
  // message still appears, with a count of 0.
  EXPECT_EQ(f.prompter.tips.size(), 3u);
  EXPECT_EQ(f.prompter.messages.back().text, "Transfer Complete...0 scores transfered.");
}

TEST(PNtoAVTransferTest, EveryGolferWithTheIDGetsTheScore) {
  ScoreFixture f;
  // Replaces the fixture's roster by one where golfers 1 and 3 share an ID. The number posted
  // counts golfers, so a single league score gives 2.
  f.roster({{.id = 7}, {.id = 8}, {.id = 7}});
  f.players({{7, 90}});
  EXPECT_EQ(f.transfer(3).posted, 2);
  EXPECT_EQ(f.scoreCount(1), 1);
  EXPECT_EQ(f.scoreCount(2), 0);
  EXPECT_EQ(f.scoreCount(3), 1);
}

TEST(PNtoAVTransferTest, ExtraScoresGoInAsAwayScoresTheDayBeforeTheirEvent) {
  ScoreFixture f;
  RawRecord player = leaguePlayer({.id = 1, .first = "P", .last = "Practice"});
  // The score belongs to the period before event 1, which is code 501. The rating is given in
  // tenths and must come out as 70.5.
  extraScore(player, 3, 1, 88, 705, 121);
  extraScore(player, 4, 2, 95, 700, 120);  // before event 2: another period
  writeFile(f.pndata() / "00121.PP8", player.bytes);
  EXPECT_EQ(f.transfer(501).posted, 1);
  const Posted p = f.entry(1, 1);
  EXPECT_EQ(p.adjusted, 88);
  EXPECT_FLOAT_EQ(p.rating, 70.5F);
  EXPECT_EQ(p.slope, 121);
  EXPECT_EQ(p.course, 0);
  EXPECT_EQ(p.tee, 1);
  // An extra score has no date of its own, so it gets the event's date less one: 46146 - 1 =
  // 46145.
  EXPECT_EQ(p.date, static_cast<double>(static_cast<float>(kEvent1)) - 1);
}

// Every byte of a posted entry: zeros (putts and fairways among them) but for the values
// posted and the stamp of the time of posting.
TEST(PNtoAVTransferTest, APostedEntryHoldsZerosButForItsValues) {
  // A fixed clock makes the time stamp predictable, without which the whole entry could not be
  // compared.
  constexpr double kPosted = 46200.25;
  const auto expected = [](std::int16_t course, std::uint8_t tee, float rating, std::uint8_t slope, double date,
                           std::uint8_t adjusted, std::uint8_t flags) {
    RawRecord e(kEntry, 0);
    // The offsets are those entry() reads, plus the stamp at 41, whose eight bytes end the 49-byte
    // entry exactly. Anything not set here must be zero.
    e.i16(0, course)
        .u8(2, tee)
        .f32(3, rating)
        .u8(7, slope)
        .f64(8, date)
        .u8(35, adjusted)
        .u8(36, flags)
        .f64(41, kPosted);
    return e.bytes;
  };
  const auto entryBytes = [](const ScoreFixture& f, long golfer) {
    const auto list = readFile(f.avdata() / "CLUB.avs");
    // Takes the golfer's first entry, which is the newest.
    const auto at = list.begin() + static_cast<long>((golfer - 1) * kHistory);
    return std::vector<std::uint8_t>(at, at + static_cast<long>(kEntry));
  };
  const double event3 = static_cast<float>(kEvent1 + 14);
  const double event1 = static_cast<float>(kEvent1);

  ScoreFixture event;
  event.program->rosterFiles.setClock([&] { return kPosted; });
  event.players({{2, 85}});
  event.transfer(3);
  EXPECT_EQ(entryBytes(event, 2), expected(2, 1, 70.1F, 125, event3, 85, 0));

  ScoreFixture extra;
  extra.program->rosterFiles.setClock([&] { return kPosted; });
  RawRecord practice = leaguePlayer({.id = 1, .first = "P", .last = "Practice"});
  extraScore(practice, 3, 1, 88, 705, 121);
  writeFile(extra.pndata() / "00121.PP8", practice.bytes);
  extra.transfer(501);
  EXPECT_EQ(entryBytes(extra, 1), expected(0, 1, 70.5F, 121, event1 - 1, 88, 0));

  ScoreFixture nines(9);
  nines.program->rosterFiles.setClock([&] { return kPosted; });
  library(nines.pndata(), "PN", {{"Pine Valley", {{"Front", 35.2F, 120}, {"Back", 35.6F, 123}}}});
  RawRecord player = leaguePlayer({.id = 1, .first = "Ann", .last = "Nine"});
  eventPlay(player, 1, 1, 41);
  eventPlay(player, 2, 1, 44);
  writeFile(nines.pndata() / "00121.PP8", player.bytes);
  RawRecord team = leagueTeam(1, 1, 1, 1);
  team.i16(2302, 1).u8(3404, 2);
  writeFile(nines.pndata() / "00121.PT8", team.bytes);
  nines.transfer(1);
  nines.transfer(2);
  // The rating is summed in float as the two stored values are, because the literal 70.8F might
  // differ in its last bit and the comparison is byte for byte. The date is that of the second
  // nine.
  EXPECT_EQ(entryBytes(nines, 1), expected(0, 1, 35.2F + 35.6F, 122, static_cast<float>(kEvent1 + 7), 85, 4));
}

TEST(PNtoAVTransferTest, ACodeNamingNoEventIsRefusedBeforeAnythingIsWritten) {
  ScoreFixture f;
  f.players({{1, 80}});
  const auto header = readFile(f.avdata() / "CLUB.av5");
  // The league has five events, so 51 and 506 (the period before event 6) lie past the end, while
  // 0 and 500 lie before the first. The two kinds of code are checked alike.
  for (int code : {0, 51, 506, 500}) {
    f.prompter.messages.clear();
    EXPECT_FALSE(f.transfer(code).ran) << code;
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    // The notice names the event number and not the code: 506 is shown as #6 and 500 as #0.
    EXPECT_NE(f.prompter.messages[0].text.find("#" + std::to_string(code < 500 ? code : code - 500)), std::string::npos)
        << f.prompter.messages[0].text;
  }
  EXPECT_EQ(readFile(f.avdata() / "CLUB.av5"), header);

  f.prompter.messages.clear();
  PNtoAVChoices none = f.choices(3);
  none.handicapRoster = "";
  // The league was not opened here, yet the notice is about the missing choice, so the choices are
  // checked first.
  EXPECT_FALSE(PNtoAVTransfer(*f.program).run(none).ran);
  EXPECT_EQ(f.prompter.messages.at(0).text,
            "You must select both source league and destination roster before you can transfer scores.");
}

}  // namespace
}  // namespace kr::transfer
