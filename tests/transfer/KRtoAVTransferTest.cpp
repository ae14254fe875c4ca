// Tournament scores posted into a handicap roster: the entry written, the players' checks and
// counts, the held nine, the back-nine course, a full history, the start checks, read back
// byte for byte.
#include "transfer/KRtoAVTransfer.h"

#include <gtest/gtest.h>

#include "ScoreFixture.h"
#include "services/handicap/HandicapRecords.h"
#include "services/handicap/HandicapScoreList.h"
#include "platform/runtime/BasicText.h"
#include "shared/DateStamps.h"
#include "transfer/KRtoAVLists.h"

namespace kr::transfer {
namespace {

using namespace testing;
using platform::MessageIcon;
using platform::MessageResult;

constexpr double kNow = 49000.5;  // the time of posting

// A nine-hole card: holes 1 to 9 as given, the back nine empty.
void nine(model::PlayerClass& p, int round, std::array<int, 9> scores) {
  // The whole card is set to 0 first, because filling it after the loop would wipe the nine scores
  // just entered.
  ScoreFixture::card(p, round, 0);
  for (int h = 1; h <= 9; ++h) p.SetTourScoreGross(h, scores[static_cast<std::size_t>(h - 1)], round);
}

// Roster "CLUB" of golfers 101 to 108; the handicap library: "Pine Creek", "Pine Valley East"
// (tees Back, Blue, White, Red: White is tee 3) and the back nine "Back Nine".
struct Scores : ScoreFixture {
  // The order here fixes the course numbers: Pine Creek 1, Pine Valley East 2, Back Nine 3. An
  // 18-hole roster lists the first two after the away course, so position 2 is Pine Valley East; a
  // 9-hole roster has Back Nine at position 1.
  Scores() {
    handicapLibrary(
        {{"Pine Creek", 18, {{"Blue", 70, 120}}},
         {"Pine Valley East", 18, {{"Back", 74, 135}, {"Blue", 71.5, 125}, {"White", 69.8, 120}, {"Red", 68, 115}}},
         {"Back Nine", -9, {{"Blue", 35, 118}}}});
    // A fixed clock makes the posting stamp predictable, so that a whole entry can be compared
    // byte for byte.
    program->rosterFiles.setClock([] { return kNow; });
  }
  // The choices the window makes: the course at `position` of the roster's course list, men's
  // groups 1 and 2 on Blue and White, ladies' group 1 on Red (when a course is chosen).
  ScoreTransferChoices choices(int round, int position) {
    // The entries are taken from the real lists, so these tests also depend on the list code and
    // the transfer agreeing on where an entry holds its number.
    KRtoAVLists lists(*program);
    const std::vector<std::string> courses = lists.handicapCourses("CLUB");
    ScoreTransferChoices c;
    c.handicapRoster = "CLUB";
    c.tournamentEntry = tournamentEntry("Spring Cup", "06/01/35", "X0001.K9C");
    c.coursePosition = position;
    c.courseEntry = courses.at(static_cast<std::size_t>(position));
    c.round = round;
    // The away course has no tees in the library, so at position 0 the tee choices stay empty and
    // the transfer must manage without them.
    if (position >= 1) {
      const TeeLists tees = lists.tees(courseOfEntry(c.courseEntry));
      // bestNameMatch gives 0 when nothing matches, so a tee the course lacks, such as White on
      // Pine Creek, quietly becomes the first tee of the list.
      const auto named = [](const std::vector<std::string>& entries, const std::string& name) {
        return entries.at(static_cast<std::size_t>(bestNameMatch(name, entries)));
      };
      c.menTees[0] = named(tees.men, "Blue");
      c.menTees[1] = named(tees.men, "White");
      c.ladiesTees[0] = named(tees.ladies, "Red");
    }
    // Comes after the last use of the lists, which work on the same program, so that the transfer
    // starts with its data objects reset.
    program->ResetDataObjects();
    return c;
  }
  ScoreTransferOutcome run(const ScoreTransferChoices& c) { return KRtoAVTransfer(*program).run(c); }
  // `record` is the player's record number in the tournament, counted from 1, and not his ID or
  // his place in the roster.
  bool posted(long record, int round) const {
    bool mark = false;
    readPlayer(record, [&](model::PlayerClass& p) { mark = p.TourScoreTransferredtoAV(round); });
    return mark;
  }
};

TEST(KRtoAVTransferTest, AScoreEntryCarriesTheRoundByteForByte) {
  Scores f;
  f.handicapRoster({101, 102});
  f.tournament();
  const auto before = f.golferRecord(1);
  f.player(101, "Men", [](model::PlayerClass& p) {
    // Hole 1 is a 3 and the other 17 are 5, so the gross score is 3 + 17 * 5 = 88. Group 2 leads
    // to the second men's tee choice, White, which is tee 3 of the handicap course.
    Scores::card(p, 2, 5, {{1, 3}});
    p.SetTourGroupTee(2, 2);
    p.SetTourGrossHandicap(-2, 2);  // a plus 2
    p.SetTourPutts(31, 2);
    p.SetTourFairways(9, 2);
    p.SetTourGreens(12, 2);
  });
  f.player(
      102, "Lady", [](model::PlayerClass& p) { Scores::card(p, 2, 4); }, "F");
  ScoreTransferChoices c = f.choices(2, 2);
  ASSERT_EQ(platform::Trim(c.courseEntry.substr(0, 75)), "Pine Valley East");
  c.tournamentScores = true;
  const ScoreTransferOutcome outcome = f.run(c);
  EXPECT_TRUE(outcome.ran);
  EXPECT_EQ(outcome.playedCourse, "PINE VALLEY");
  EXPECT_EQ(outcome.transferred, 2);
  EXPECT_EQ(outcome.message, "2 Scores transferred.\r\n");
  EXPECT_EQ(f.header()[153], 1);

  const auto e = f.entry(1, 1);
  EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::course), 2);
  EXPECT_EQ(e[EntryAt::tee], 3);  // White of the handicap course
  EXPECT_FLOAT_EQ(valueAt<float>(e, EntryAt::rating), 69.8F);
  EXPECT_EQ(e[EntryAt::slope], 120);
  // An entry holds two times: the date is that of the round played, and the stamp checked further
  // down is the moment of posting.
  EXPECT_EQ(valueAt<double>(e, EntryAt::date), Scores::roundDate(2));
  EXPECT_EQ(e[EntryAt::holes], 3);
  for (std::size_t h = 1; h < 18; ++h) EXPECT_EQ(e[EntryAt::holes + h], 5);
  EXPECT_EQ(e[EntryAt::gross], 88);
  EXPECT_EQ(e[EntryAt::adjusted], 88);
  EXPECT_EQ(e[EntryAt::flags], 2);
  // The handicap is a signed 16-bit value, so a plus 2 keeps its minus sign.
  EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::handicap), -2);
  EXPECT_EQ(e[EntryAt::putts], 31);
  EXPECT_EQ(e[EntryAt::fairways], 9);
  EXPECT_EQ(shared::DateToStamp(valueAt<double>(e, EntryAt::stamp)), shared::DateToStamp(kNow));

  const auto lady = f.entry(2, 1);
  EXPECT_EQ(lady[EntryAt::tee], 4);  // Red
  EXPECT_EQ(lady[EntryAt::gross], 72);
  EXPECT_FLOAT_EQ(valueAt<float>(lady, EntryAt::rating), 68.0F);

  // The golfer record changed only in its counters.
  auto after = f.golferRecord(1);
  EXPECT_EQ(valueAt<std::int16_t>(after, kScoreCount), 1);
  // The eight counter bytes are put back to their old values before the comparison; a change in
  // any other byte of the golfer record then shows up.
  for (std::size_t o = kScoreCount; o < kScoreCount + 8; ++o) after[o] = before[o];
  EXPECT_EQ(after, before);
  // Only the round that was posted is marked. Marking the others would make their later transfer
  // look like a repeat.
  EXPECT_TRUE(f.posted(1, 2));
  EXPECT_FALSE(f.posted(1, 1));
  EXPECT_FALSE(f.posted(1, 3));
}

TEST(KRtoAVTransferTest, TheStampIsFoundByTheOnlineLookup) {
  Scores f;
  f.handicapRoster({101});
  f.tournament();
  f.player(101, "Men", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  f.run(f.choices(1, 2));
  const auto all = readFile(f.avdata() / "CLUB.avs");
  platform::RecordBuffer history(services::AVScoreListRecord::layout());
  // Golfer 101 is the first roster record, so his history is the first kHistory bytes of the score
  // file. It is read through the record layout of the handicap services, which ties the place
  // where the transfer writes the stamp to the place where they look for it.
  std::memcpy(history.bytes().data(), all.data(), kHistory);
  EXPECT_EQ(shared::DateToStamp(services::ScoreStamp(history, 1)), shared::DateToStamp(kNow));
}

// Eight players take every path once or more: five are posted, one was posted before, one has no
// score on hole 18 and one has an ID missing from the roster. The counts add up as 5 + 1 + 2 = 8,
// because the stranger is counted among the scores still to transfer as well as among the golfers
// not found.
TEST(KRtoAVTransferTest, CountsAndListsInTheirOrderAndTheNoticesAfter) {
  Scores f;
  f.handicapRoster({101, 102, 103, 104, 105, 106, 107});
  f.tournament();
  for (std::int32_t id : {101, 102, 103})
    f.player(id, "Posted" + std::to_string(id), [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  f.player(104, "Already", [](model::PlayerClass& p) {
    Scores::card(p, 1, 4);
    p.SetTourScoreTransferredtoAV(1, true);
  });
  f.player(105, "Short", [](model::PlayerClass& p) { Scores::card(p, 1, 4, {{18, 0}}); });
  f.player(999, "Stranger", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  for (std::int32_t id : {106, 107})
    f.player(id, "Posted" + std::to_string(id), [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  std::vector<std::string> progress;
  const ScoreTransferOutcome outcome =
      KRtoAVTransfer(*f.program, [&](const std::string& t) { progress.push_back(t); }).run(f.choices(1, 2));
  EXPECT_EQ(outcome.message,
            "2 Scores TO transfer.\r\n1 Scores already transferred.\r\n5 Scores transferred.\r\n"
            "Short, Pat (Round 1 not complete)\r\nStranger, Pat (No ID# match found)\r\n");
  // The question comes up during the run and the two notices follow it. No answer is queued, and
  // the round of "Already" stays out of the roster as after a No.
  ASSERT_EQ(f.prompter.messages.size(), 3u);
  EXPECT_EQ(f.prompter.messages[0].text,
            "The score for 'Already, Pat' (round #1) has already been transferred.  Do you want to transfer it again?");
  EXPECT_EQ(f.prompter.messages[0].title, "Transfer again?");
  EXPECT_EQ(f.prompter.messages[0].defaultButton, MessageResult::No);
  EXPECT_EQ(f.prompter.messages[1].text, "1 golfers were NOT found.");
  EXPECT_EQ(f.prompter.messages[2].text, "5 Scores transferred.");
  EXPECT_EQ(progress.front(), " 1 Posted101, Pat");
  EXPECT_EQ(progress.back(), "");
  EXPECT_EQ(f.scoreCount(4), 0);
  // An incomplete round and one without a golfer stay unmarked, so a later run can still post
  // them.
  EXPECT_FALSE(f.posted(5, 1));
  EXPECT_FALSE(f.posted(6, 1));
}

TEST(KRtoAVTransferTest, AnAlreadyPostedRoundIsAskedOnlyForAGolferFound) {
  struct Case {
    std::int32_t id;
    std::optional<MessageResult> answer;  // none: no question
    int entries, already;
  };
  // A Yes posts the round once more and takes it out of the already-transferred count. IDs 555 and
  // 0 have no golfer to post to, so asking would be pointless and the round is simply counted as
  // already transferred.
  const Case cases[] = {{101, MessageResult::Yes, 1, 0},
                        {101, MessageResult::No, 0, 1},
                        {555, std::nullopt, 0, 1},
                        {0, std::nullopt, 0, 1}};
  for (const Case& c : cases) {
    Scores f;
    // The roster holds a golfer with ID 0, so a player without an ID would find a match if 0 were
    // looked up like other numbers.
    f.handicapRoster({101, 0});
    f.tournament();
    f.player(c.id, "Again", [](model::PlayerClass& p) {
      Scores::card(p, 1, 4);
      p.SetTourScoreTransferredtoAV(1, true);
    });
    if (c.answer) f.prompter.messageAnswers = {*c.answer};
    const ScoreTransferOutcome outcome = f.run(f.choices(1, 2));
    EXPECT_EQ(f.scoreCount(1), c.entries) << c.id;
    EXPECT_EQ(outcome.alreadyTransferred, c.already) << c.id;
    // With a question there are two boxes and without one a single box: the closing notice appears
    // even when 0 scores were transferred.
    EXPECT_EQ(f.prompter.messages.size(), c.answer ? 2u : 1u) << c.id;
    EXPECT_EQ(f.scoreCount(2), 0) << "the record of ID 0 is never written";
  }
}

TEST(KRtoAVTransferTest, TotalScoresAreCompleteAbove20AndNeverWithPoints) {
  struct Case {
    int adjusted;
    bool points;
    int transferred;
  };
  // A round entered as a total has no holes to check, so the total itself decides: 20 counts as
  // not complete and 21 as complete. With points on, even 90 is not posted.
  for (const Case& c : {Case{20, false, 0}, Case{21, false, 1}, Case{90, true, 0}}) {
    Scores f;
    f.handicapRoster({101});
    f.tournament(1, 18, 1, true);
    f.player(101, "Total", [&](model::PlayerClass& p) {
      // Index 21 addresses the total of the round, beyond the 18 holes; the points are read at the
      // same index elsewhere in these tests.
      p.SetTourScoreGross(21, c.adjusted, 1);
      p.SetTourScoreAdjusted(c.adjusted, 1);
    });
    ScoreTransferChoices choices = f.choices(1, 2);
    choices.points = c.points;
    const ScoreTransferOutcome outcome = f.run(choices);
    EXPECT_EQ(outcome.transferred, c.transferred) << c.adjusted;
    EXPECT_EQ(f.scoreCount(1), c.transferred);
    if (c.transferred) {
      EXPECT_EQ(f.entry(1, 1)[EntryAt::adjusted], c.adjusted);
    }
  }
}

TEST(KRtoAVTransferTest, TheAwayCourseAndPointsPostNoCourseAndNoTee) {
  struct Case {
    int position;
    bool points;
  };
  // The second case picks a real course at position 2, yet its entry has course 0 and tee 0 like
  // that of the away course: the points option overrides the choice.
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    Scores f;
    f.handicapRoster({101});
    f.tournament();
    f.player(101, "Away", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
    ScoreTransferChoices choices = f.choices(1, c.position);
    choices.points = c.points;
    f.run(choices);
    const auto e = f.entry(1, 1);
    EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::course), 0);
    EXPECT_EQ(e[EntryAt::tee], 0);
    // The away course has no library tee to take values from, so slope 125 and rating 71.5 come
    // from the tournament's own course. With points the slope stays and the rating is 0.
    EXPECT_EQ(e[EntryAt::slope], 125);
    int points = 0;
    // The points are kept as text, so the expected number is read from the player's record with
    // Val and not written into the test.
    f.readPlayer(1, [&](model::PlayerClass& p) { points = static_cast<int>(platform::Val(p.TourPointsGross(21, 1))); });
    EXPECT_EQ(e[EntryAt::adjusted], c.points ? points : 72);
    EXPECT_FLOAT_EQ(valueAt<float>(e, EntryAt::rating), c.points ? 0.0F : 71.5F);
  }
}

TEST(KRtoAVTransferTest, TwoNinesArePostedAsOneEighteenHoleScore) {
  Scores f;
  f.handicapRoster({101});
  f.tournament(2, 9, 2);
  f.player(101, "Nines", [](model::PlayerClass& p) {
    // Four 5s and five 4s make 40. The second nine has six 5s and three 4s, which make 42, so the
    // joined score is 82.
    nine(p, 1, {5, 5, 5, 5, 4, 4, 4, 4, 4});  // 40 on First (35.1/120)
    nine(p, 2, {5, 5, 5, 5, 5, 5, 4, 4, 4});  // 42 on Second (35.4/123)
    p.SetTourGroupTee(2, 2);
    p.SetTourGrossHandicap(5, 2);
  });
  f.prompter.messageAnswers = {MessageResult::Yes};
  // The first nine counts as transferred and its round is marked, yet no entry exists so far: the
  // 40 waits in the golfer record until a second nine arrives.
  EXPECT_EQ(f.run(f.choices(1, 0)).transferred, 1);
  EXPECT_EQ(f.prompter.messages.at(0).text, "Transfers 9 hole scores to an 18 hole roster?");
  EXPECT_EQ(f.prompter.messages.at(0).title, "Continue");
  EXPECT_EQ(f.scoreCount(1), 0);
  EXPECT_EQ(f.golferRecord(1)[kHeldScore], 40);
  EXPECT_TRUE(f.posted(1, 1));

  f.prompter.messageAnswers = {MessageResult::Yes};
  f.run(f.choices(2, 0));
  ASSERT_EQ(f.scoreCount(1), 1);
  const auto e = f.entry(1, 1);
  EXPECT_EQ(e[EntryAt::adjusted], 82);
  // The ratings of the two nines are added, 35.1 + 35.4 = 70.5, while the slopes are averaged:
  // (120 + 123) / 2 = 121.5, stored as 122.
  EXPECT_FLOAT_EQ(valueAt<float>(e, EntryAt::rating), 70.5F);
  EXPECT_EQ(e[EntryAt::slope], 122);
  EXPECT_EQ(e[EntryAt::flags], 4);
  EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::course), 0);
  EXPECT_EQ(e[EntryAt::tee], 1);
  EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::handicap), 10);
  // The joined entry has the date of the second nine, the one that completed it.
  EXPECT_EQ(valueAt<double>(e, EntryAt::date), Scores::roundDate(2));
  // Every other byte is 0: no hole scores, gross, putts or fairways.
  RawRecord joined(kEntry, 0);
  joined.i16(EntryAt::course, 0).u8(EntryAt::tee, 1).f32(EntryAt::rating, 35.1F + 35.4F).u8(EntryAt::slope, 122);
  joined.f64(EntryAt::date, Scores::roundDate(2)).u8(EntryAt::adjusted, 82).u8(EntryAt::flags, 4);
  joined.i16(EntryAt::handicap, 10).f64(EntryAt::stamp, kNow);
  EXPECT_EQ(e, joined.bytes);
  // The held score is cleared once it is used; left in place, it would be joined again to the next
  // nine.
  EXPECT_EQ(f.golferRecord(1)[kHeldScore], 0);
}

TEST(KRtoAVTransferTest, ANineOnTheBackNineCourseStandsInHoles10To18) {
  Scores f;
  // On a 9-hole roster a nine is posted at once as a score of its own, without waiting for a
  // second one.
  f.handicapRoster({101}, 9);
  f.tournament(1, 9, 2);
  f.player(101, "Back", [](model::PlayerClass& p) { nine(p, 1, {3, 3, 3, 3, 4, 4, 4, 4, 4}); });
  const ScoreTransferChoices c = f.choices(1, 1);
  ASSERT_EQ(platform::Trim(c.courseEntry.substr(0, 75)), "Back Nine");
  f.run(c);
  const auto e = f.entry(1, 1);
  for (std::size_t h = 0; h < 9; ++h) EXPECT_EQ(e[EntryAt::holes + h], 0);
  // The card was filled on holes 1 to 9 and its scores move up by nine places: the four 3s stand
  // at indexes 9 to 12 and the five 4s at 13 to 17.
  for (std::size_t h = 9; h < 18; ++h) EXPECT_EQ(e[EntryAt::holes + h], h < 13 ? 3 : 4);
}

TEST(KRtoAVTransferTest, AFullHistoryDropsItsOldestEntry) {
  Scores f;
  f.handicapRoster({101});
  auto golfers = readFile(f.avdata() / "CLUB.avg");
  // The count is stored with its low byte first: 300 is 1 * 256 + 44, so the two bytes are 44 and
  // 1.
  golfers[kScoreCount] = 300 & 0xFF;
  golfers[kScoreCount + 1] = 300 >> 8;
  writeFile(f.avdata() / "CLUB.avg", golfers);
  std::vector<std::uint8_t> history(kHistory, 0);
  for (std::size_t k = 0; k < 300; ++k) {
    // The dates fall by one day per entry, so the newest stands first and the 300th is the oldest.
    // The remainder keeps the adjusted score within a byte: entry 1 holds 1, entry 299 holds 99
    // and entry 300 holds 100.
    const double date = 40000.0 - static_cast<double>(k);
    std::memcpy(history.data() + k * kEntry + EntryAt::date, &date, 8);
    history[k * kEntry + EntryAt::adjusted] = static_cast<std::uint8_t>(k % 200 + 1);
  }
  writeFile(f.avdata() / "CLUB.avs", history);
  f.tournament();
  f.player(101, "Full", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  f.run(f.choices(1, 2));
  EXPECT_EQ(f.scoreCount(1), 300);
  EXPECT_EQ(f.entry(1, 1)[EntryAt::adjusted], 72);
  EXPECT_EQ(f.entry(1, 2)[EntryAt::adjusted], 1);
  // The old entries move down one place, so the last one is now the former 299th with 99; a 100
  // here would mean that the oldest entry had survived.
  EXPECT_EQ(f.entry(1, 300)[EntryAt::adjusted], 299 % 200);  // the old 300th is gone
}

TEST(KRtoAVTransferTest, AValueOutsideItsByteListsThePlayerAndLeavesHisRoundUnmarked) {
  Scores f;
  f.handicapRoster({101, 102});
  f.tournament();
  // 17 holes of 14 and one of 22 make 238 + 22 = 260, more than the 255 a byte can hold. Stored
  // without a check it would wrap around to 4.
  f.player(101, "Wide", [](model::PlayerClass& p) { Scores::card(p, 1, 14, {{18, 22}}); });  // gross 260
  f.player(102, "Next", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
  const ScoreTransferOutcome outcome = f.run(f.choices(1, 2));
  EXPECT_EQ(outcome.transferred, 1);
  EXPECT_EQ(outcome.notTransferred, 1);
  EXPECT_EQ(outcome.message, "1 Scores TO transfer.\r\n1 Scores transferred.\r\nWide, Pat (value out of range)\r\n");
  EXPECT_EQ(f.scoreCount(1), 0);
  EXPECT_FALSE(f.posted(1, 1));
  // One bad value costs only that player his entry; the run goes on to the next one.
  EXPECT_TRUE(f.posted(2, 1));
}

TEST(KRtoAVTransferTest, TheStartChecksStopBeforeAnyPlayerIsRead) {
  struct Case {
    const char* what;
    std::function<void(ScoreTransferChoices&)> change;
    std::string message, title;
    bool headerMarked;
  };
  // Each change spoils one thing in otherwise complete choices, so the message can have only one
  // cause. A tournament entry of blanks counts as none, and course position -1 means that nothing
  // is selected, unlike 0 for the away course.
  const Case cases[] = {
      {"no roster", [](ScoreTransferChoices& c) { c.handicapRoster.clear(); },
       "You must select both source and destination rosters before you can transfer golfers.", "Info", false},
      {"no tournament", [](ScoreTransferChoices& c) { c.tournamentEntry = " "; },
       "You must select both source and destination rosters before you can transfer golfers.", "Info", false},
      {"no course", [](ScoreTransferChoices& c) { c.coursePosition = -1; }, "You must select a course to transfer to.",
       "Info", false},
      {"missing roster", [](ScoreTransferChoices& c) { c.handicapRoster = "NOSUCH"; }, "Cannot open Handicap Roster.",
       "Notice", false},
      {"18 holes into 9", [](ScoreTransferChoices&) {},
       "You have selected an 9 hole Handicap Roster for a 18 hole tournament.", "Can not contine", true},
  };
  for (const Case& c : cases) {
    Scores f;
    f.handicapRoster({101}, 9);
    f.tournament();
    f.player(101, "Men", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
    ScoreTransferChoices choices = f.choices(1, 0);
    c.change(choices);
    EXPECT_FALSE(f.run(choices).ran) << c.what;
    ASSERT_EQ(f.prompter.messages.size(), 1u) << c.what;
    EXPECT_EQ(f.prompter.messages[0].text, c.message);
    EXPECT_EQ(f.prompter.messages[0].title, c.title);
    // Byte 153 of the roster header shows how far a run came. It is set before the holes are
    // compared, so the refusal of 18 holes into 9 leaves it at 1, while the earlier refusals leave
    // it at 0.
    EXPECT_EQ(f.header()[153], c.headerMarked ? 1 : 0) << c.what;
    EXPECT_EQ(f.scoreCount(1), 0);
  }
}

// Files that cannot be opened for writing (a folder in the file's place) are named with the
// reason before the roster's header is touched; nothing is counted and nothing in the main
// program's data folder changes. The tournament is chosen as the window listed it when opened.
TEST(KRtoAVTransferTest, AFileThatCannotBeOpenedForWritingIsNamedAndNothingIsPosted) {
  for (const char* blockedName : {"X0001.K9C", "X0001.K9G", "X0001.K9T", "KRGOLFER.K9D", "CLUB.avs"}) {
    Scores f;
    f.handicapRoster({101});
    f.tournament();
    f.player(101, "Men", [](model::PlayerClass& p) { Scores::card(p, 1, 4); });
    ScoreTransferChoices choices = f.choices(1, 0);
    // The list has to be read before the file is blocked: with a folder in place of X0001.K9C the
    // tournament would no longer be listed, and there would be nothing to choose.
    const std::vector<std::string> tournaments = KRtoAVLists(*f.program).tournamentEntries();
    ASSERT_EQ(tournaments.size(), 1u);
    choices.tournamentEntry = tournaments[0];
    // CLUB.avs belongs to the roster and lies in the handicap data folder; the other four names
    // are in the tournament data folder.
    const fs::path blocked = (std::string(blockedName) == "CLUB.avs" ? f.avdata() : f.krdata()) / blockedName;
    fs::remove(blocked);
    fs::create_directory(blocked);
    // Taken after the folder is put in place, so that the comparison at the end sees only what the
    // run itself changed.
    const auto before = f.krdataContents();
    const ScoreTransferOutcome outcome = f.run(choices);
    EXPECT_FALSE(outcome.ran) << blockedName;
    EXPECT_EQ(outcome.transferred + outcome.alreadyTransferred + outcome.notTransferred + outcome.notFound, 0);
    ASSERT_EQ(f.prompter.messages.size(), 1u) << blockedName;
    const std::string& text = f.prompter.messages[0].text;
    EXPECT_NE(text.find(blocked.string()), std::string::npos) << text;
    EXPECT_NE(text.find("(Is a directory)"), std::string::npos) << text;
    EXPECT_NE(text.find("nothing was transferred"), std::string::npos) << text;
    // A 0 here proves the order: the files are tried for writing before the header is marked, so a
    // refused run leaves no trace in the roster.
    EXPECT_EQ(f.header()[153], 0) << blockedName;
    EXPECT_EQ(f.scoreCount(1), 0);
    EXPECT_TRUE(f.krdataContents() == before) << blockedName;
  }
}

}  // namespace
}  // namespace kr::transfer
