/*
 * Checks the tools that work out handicaps from the scores of a tournament, and the questions they
 * ask first. Peoria uses six marked holes, System 36 takes points won from a base, Scheid counts
 * the worst holes of the card, and the roster update copies stored values. The pure rules are
 * tested on plain arrays of holes; the tools run on a fixture course with scripted answers, which
 * are used up in order. Players start with a handicap and index of 20, so a value still at 20
 * shows that a tool passed the player over.
 */
#include <gtest/gtest.h>

#include "model/ScoringFixture.h"
#include "pairings/HandicapFlightAnswer.h"
#include "pairings/HandicapTools.h"
#include "pairings/Peoria.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::pairings {
namespace {

using model::HoleArray;
using model::testing::ScoringFixture;

// Holes are named by their number from 1 while the array counts from 0, so hole 3 lands at index
// 2. Holes not listed get the value of others.
HoleArray holes(std::initializer_list<std::pair<int, int>> values, int others = 0) {
  HoleArray array;
  array.fill(others);
  for (const auto& [hole, value] : values) array[static_cast<std::size_t>(hole - 1)] = value;
  return array;
}

// Pars 3 on hole 3, 5 on hole 5, 4 elsewhere; the marks of the example: 3, 5, 1, 4, 12, 15.
const HoleArray kPars = holes({{3, 3}, {5, 5}}, 4);
// A 1 marks a hole. Holes 1 and 4 are the par fours of the front nine, 12 and 15 those of the back
// nine.
const HoleArray kMarks = holes({{3, 1}, {5, 1}, {1, 1}, {4, 1}, {12, 1}, {15, 1}});

TEST(Peoria, MarksNeedAParThreeAParFiveSixHolesAndTwoParFoursOnEachNine) {
  EXPECT_TRUE(peoriaMarksValid(kMarks, kPars, kPars));
  HoleArray withoutFifteen = kMarks;
  // Index 14 is hole 15; without it five marks remain, and the back nine has one par four.
  withoutFifteen[14] = 0;
  EXPECT_FALSE(peoriaMarksValid(withoutFifteen, kPars, kPars));
  HoleArray withoutParFive = kMarks;
  // Hole 17 takes the place of hole 5, so there are still six marks and enough par fours, but no
  // par five.
  withoutParFive[4] = 0;
  withoutParFive[16] = 1;
  EXPECT_FALSE(peoriaMarksValid(withoutParFive, kPars, kPars));
  // A par that only the ladies' tee has still counts.
  const HoleArray mensWithoutParFive = holes({{3, 3}}, 4);
  EXPECT_TRUE(peoriaMarksValid(kMarks, mensWithoutParFive, kPars));
}

TEST(Peoria, HandicapIsTwoPointEightTimesTheCappedScoreOverParOnTheMarkedHoles) {
  // Marked holes 1, 3, 4, 5, 12, 15 played 5, 4, 5, 6, 4, 5: over par 1 + 1 + 1 + 1 + 0 + 1.
  HoleArray scores = holes({{1, 5}, {3, 4}, {4, 5}, {5, 6}, {12, 4}, {15, 5}}, 9);
  // Five strokes over par times 2.8 gives 14.
  EXPECT_FLOAT_EQ(PeoriaHandicap(scores, kPars, kMarks), 14.0f);
  // 8 on the par 3 counts 6 and 10 on the par 5 counts 9; an unmarked 9 on a par 4 becomes 7.
  HoleArray high = holes({{1, 4}, {3, 8}, {4, 4}, {5, 10}, {12, 4}, {15, 4}}, 9);
  // After the caps the marked holes are (6 - 3) + (9 - 5) = 7 over par, which gives 19.6.
  EXPECT_FLOAT_EQ(PeoriaHandicap(high, kPars, kMarks), 7 * 2.8f);
  // The caps are written into the caller's array, on unmarked holes as well, so pass a copy if the
  // real scores are still needed.
  EXPECT_EQ(high[2], 6);
  EXPECT_EQ(high[4], 9);
  EXPECT_EQ(high[5], 7);
  HoleArray underPar = holes({{1, 3}, {3, 2}, {4, 4}, {5, 4}, {12, 4}, {15, 4}}, 4);
  // Three strokes under par would give -8.4, but the handicap does not go below 0.
  EXPECT_FLOAT_EQ(PeoriaHandicap(underPar, kPars, kMarks), 0.0f);
}

struct AnswerCase {
  const char* answer;
  // Tells whether the answer "0" stands for all flights; without it "0" is invalid.
  bool zeroMeansAll;
  FlightAnswer::Kind kind;
  const char* letter;
};

// Just the whole word "all", in upper or lower case, means every flight; otherwise the first
// letter counts, so "Alle" is flight A. An empty answer stops without being invalid.
TEST(HandicapFlightAnswer, ReadsALetterOrAllFlights) {
  using Kind = FlightAnswer::Kind;
  const AnswerCase cases[] = {
      {"b", false, Kind::Flight, "B"}, {"Bravo", false, Kind::Flight, "B"}, {"all", false, Kind::All, ""},
      {"ALL", true, Kind::All, ""},    {"7", true, Kind::Invalid, ""},      {"0", true, Kind::All, ""},
      {"0", false, Kind::Invalid, ""}, {"", true, Kind::Stop, ""},          {"Alle", false, Kind::Flight, "A"},
  };
  for (const AnswerCase& c : cases) {
    const FlightAnswer read = readFlightAnswer(c.answer, c.zeroMeansAll);
    EXPECT_EQ(read.kind, c.kind) << c.answer;
    EXPECT_EQ(read.letter, c.letter) << c.answer;
  }
  EXPECT_TRUE(flightChosen(readFlightAnswer("b", false), "B"));
  EXPECT_FALSE(flightChosen(readFlightAnswer("b", false), "A"));
}

TEST(HandicapFlightAnswer, AnInvalidFlightOrAnythingButYesStops) {
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  // The first call uses up "7" alone, because an invalid flight ends it before the confirmation;
  // the second takes "b" and "no", the third "b" and "yes".
  prompter.inputAnswers = {"7", "b", "no", "b", "yes"};
  EXPECT_FALSE(askFlightsToHandicap(peoriaQuestions()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Invalid flight");
  EXPECT_EQ(prompter.messages[0].title, "Message");
  EXPECT_FALSE(askFlightsToHandicap(peoriaQuestions()));
  const std::optional<ChosenFlights> chosen = askFlightsToHandicap(peoriaQuestions());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->flights.letter, "B");
  // The question repeats the answer as typed, a small b, while the stored letter is a capital.
  EXPECT_EQ(prompter.inputs.back().prompt, "Type 'YES' to calculate a PEORIA handicap for b flight(s)");
}

// Players on the fixture's par-72 course (par 4 on every hole, par 3 on 3, par 5 on 5).
struct HandicapFixture {
  ScoringFixture f;
  HandicapFixture() {
    f.editCourse([](model::CourseClass& course) {
      course.SetHolePar(1, 3, 3);
      course.SetHolePar(1, 5, 5);
    });
    for (int h = 1; h <= 18; ++h) f.tournament().SetPeoriaHole(h, kMarks[static_cast<std::size_t>(h - 1)]);
    const int points[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5};  // -5..5 strokes from par, par = 2
    // The index 5 - d turns the order round: d = 1, one over par, reads points[4] and gives 1
    // point, par gives 2, and d = -1 reads points[6] and gives 3.
    for (int d = -5; d <= 5; ++d) f.tournament().SetPointsGiven(d, points[5 - d]);
    f.tournament().SaveRecord();
  }
  // A player with a par card, changed on the holes given, and a stored course handicap of 20.
  long player(const std::string& name, std::initializer_list<std::pair<int, int>> changes, const char* flight = "A") {
    return f.addPlayer(name, [&](model::PlayerClass& p) {
      for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, h == 3 ? 3 : h == 5 ? 5 : 4);
      // The changes come after the par card and so replace it; a 0 leaves the hole without a
      // score.
      for (const auto& [h, s] : changes) p.SetTourScoreGross(h, s);
      p.SetTourGrossHandicap(20);
      p.SetTourIndex(20);
      p.SetTourFlight(flight);
    });
  }
  std::string handicap(long record) { return f.read(record).TourGrossHandicapValue(2); }
  std::string index(long record) { return f.read(record).TourIndexValue(); }
};

TEST(HandicapTools, PeoriaGivesTheCourseHandicapOrTheIndexAndSkipsPlayersMissingAMarkedHole) {
  for (const bool fromIndex : {false, true}) {
    HandicapFixture h;
    h.f.tournament().SetNumFlights(2);
    // This setting decides which value Peoria writes, the index or the course handicap, so both
    // passes expect 14 but in different fields.
    h.f.tournament().SetIndextoHandicap(fromIndex ? 1 : 0);
    // One over par on holes 1, 3, 4, 12 and 15 and par on hole 5: 5 x 2.8 = 14.
    const long five = h.player("Five", {{1, 5}, {4, 5}, {12, 5}, {15, 5}, {3, 4}});
    // Hole 12 is marked, so a missing score there leaves the player unchanged and counts toward
    // withoutScores.
    const long missing = h.player("Missing", {{12, 0}});
    // The answer "a" leaves flight B out, so this player is neither changed nor counted as missing
    // scores.
    const long otherFlight = h.player("Other", {{1, 9}}, "B");
    const HandicapRun run = runPeoria(h.f.context, readFlightAnswer("a", true));
    EXPECT_EQ(run.changed, 1);
    EXPECT_EQ(run.withoutScores, 1);
    EXPECT_EQ(fromIndex ? h.index(five) : h.handicap(five), fromIndex ? "14.0" : "14.00");
    EXPECT_EQ(h.handicap(missing), "20.00");
    EXPECT_EQ(h.index(missing), "20.0");
    EXPECT_EQ(h.handicap(otherFlight), "20.00");
    EXPECT_NE(skippedPlayersNote(run), "");
  }
}

TEST(HandicapTools, PeoriaRefusesTotalsOnlyAndNineHoleTournaments) {
  HandicapFixture h;
  EXPECT_FALSE(peoriaRefusal(h.f.context));
  h.f.tournament().SetRoundType(9);
  EXPECT_EQ(peoriaRefusal(h.f.context), "Valid only for 18 hole tournaments");
  // Both reasons to refuse now hold, and the one about hole by hole entry is given first.
  h.f.tournament().SetScoreEntryTotal(1);
  EXPECT_EQ(peoriaRefusal(h.f.context), "Valid only when cards entered hole by hole.");
}

TEST(HandicapTools, SystemThirtySixTakesThePointsFromTheBase) {
  HandicapFixture h;
  // Six holes one over par and twelve at par win 6 x 1 + 12 x 2 = 30 points, so base 36 gives 6.
  const long thirty = h.player("Thirty", {{1, 5}, {2, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}});
  // Four holes one under par and fourteen at par win 4 x 3 + 14 x 2 = 40 points; 36 - 40 = -4
  // shows that this handicap may be negative.
  const long forty = h.player("Forty", {{1, 3}, {2, 3}, {4, 3}, {6, 3}});
  // With no score on hole 18 this player is left out, the one player that the notice counts.
  const long unfinished = h.player("Unfinished", {{18, 0}});
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  // Each run takes three answers: the base, the flight and the confirmation, whose case does not
  // matter.
  prompter.inputAnswers = {"36", "ALL", "YES", "100", "all", "Yes"};
  const std::optional<std::string> notice = system36Tool(h.f.context);
  ASSERT_TRUE(notice);
  EXPECT_EQ(h.handicap(thirty), "6.00");
  EXPECT_EQ(h.handicap(forty), "-4.00");
  EXPECT_EQ(h.handicap(unfinished), "20.00");
  EXPECT_TRUE(notice->starts_with("Calculated Handicaps based on points won for ALL flight(s)\n\n1 player(s)"))
      << *notice;
  ASSERT_TRUE(system36Tool(h.f.context));
  // The typed 100 acts as a base of 10: 10 - 30 = -20.
  EXPECT_EQ(h.handicap(thirty), "-20.00");  // base 10
}

TEST(HandicapTools, SystemThirtySixAndScheidRefuseZeroAsAFlight) {
  HandicapFixture h;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  // System 36 takes the base and the first 0; Scheid asks for no base, so the second 0 is its
  // flight.
  prompter.inputAnswers = {"36", "0", "0"};
  EXPECT_FALSE(system36Tool(h.f.context));
  EXPECT_FALSE(scheidTool(h.f.context));
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].text, "Invalid flight");
}

TEST(HandicapTools, ScheidGivesTheCallawayHandicapOfTheCard) {
  HandicapFixture h;
  // Makes every hole a par four, in place of the fixture's par three and par five.
  h.f.editCourse([](model::CourseClass& course) {
    for (int hole = 1; hole <= 18; ++hole) course.SetHolePar(1, hole, 4);
  });
  // 90 over eighteen holes of 5: two and a half of the worst holes less nothing: 10 + 3.
  const long nineties = h.player("Nineties", {{1, 5},
                                              {2, 5},
                                              {3, 5},
                                              {4, 5},
                                              {5, 5},
                                              {6, 5},
                                              {7, 5},
                                              {8, 5},
                                              {9, 5},
                                              {10, 5},
                                              {11, 5},
                                              {12, 5},
                                              {13, 5},
                                              {14, 5},
                                              {15, 5},
                                              {16, 5},
                                              {17, 5},
                                              {18, 5}});
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  prompter.inputAnswers = {"A", "YES"};
  const std::optional<std::string> notice = scheidTool(h.f.context);
  ASSERT_TRUE(notice);
  EXPECT_EQ(*notice, "SCHEID handicap calculated for A flight(s)");
  // Half of a 5 is 2.5 and counts as 3, which with two whole holes makes 13.
  EXPECT_EQ(h.handicap(nineties), "13.00");
}

TEST(HandicapTools, UpdateFromRosterTouchesOnlyPlayersWithARosterRecord) {
  HandicapFixture h;
  const long member = h.player("Member", {});
  // The roster record lies nine above the tournament record; its 8.4 and 9.5 differ from the
  // stored 20, so a copy can be seen.
  h.f.player().GetRecord(member + 9, false);
  h.f.player().SetIndex(8.4);
  h.f.player().SetHandicap(9.5);
  h.f.player().SaveRecord(member + 9, false);
  const long guest = h.player("Guest", {});
  // A pointer of 0 means no roster record. read() loads the guest into the fixture's shared player
  // object, which is why the next line can save the change through player().
  h.f.read(guest).SetTourRosterRecordPointer(0);
  h.f.player().SaveRecord(guest, true);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  // "No" leaves the values as they are, while "yep" is accepted: this question does not insist on
  // the whole word yes.
  prompter.inputAnswers = {"No", "yep"};
  EXPECT_FALSE(updateHandicapsFromRosterTool(h.f.context));
  EXPECT_EQ(h.index(member), "20.0");
  EXPECT_TRUE(updateHandicapsFromRosterTool(h.f.context));
  EXPECT_EQ(h.index(member), "8.4");
  EXPECT_EQ(h.handicap(member), "9.50");
  EXPECT_EQ(h.index(guest), "20.0");
  EXPECT_EQ(h.handicap(guest), "20.00");
}

}  // namespace
}  // namespace kr::pairings
