/*
 * Checks the layout rules of score cards on plain values. The planning cases pass a card kind, the
 * players' tees and the options to planTeamCards and compare the complete list of cards, so card
 * count, tee order, player split and rows are tested together. Further tables cover page breaks,
 * row heights and stroke marks. Rows count from 1 within a card, while cards and player indexes
 * count from 0.
 */
#include "reports/standard/cards/ScoreCardPlan.h"

#include <gtest/gtest.h>

namespace kr::reports {
namespace {

// One card as the tests compare it: its tee blocks, and each player's team index and row.
struct Card {
  // Order counts in the comparison: men's and ladies' tees stand first, so {4, 5, 2} and {2, 4, 5}
  // are different cards.
  std::vector<int> tees;
  std::vector<std::pair<int, long>> players;
  bool operator==(const Card&) const = default;
};

// Lets GoogleTest print a card as {tees 1; players 0@13 1@19}. It must stay in Card's namespace to
// be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Card& card) {
  out << "{tees";
  for (int tee : card.tees) out << ' ' << tee;
  out << "; players";
  for (const auto& [index, row] : card.players) out << ' ' << index << '@' << row;
  return out << '}';
}

// Keeps the planner's own order of cards, tees and players without sorting, so a changed order
// fails a case too.
std::vector<Card> cards(CardKind kind, const std::vector<int>& tees, const CardOptions& options) {
  std::vector<Card> result;
  for (const PlannedCard& planned : planTeamCards(kind, tees, options)) {
    Card& card = result.emplace_back(Card{planned.teeBlocks, {}});
    for (const PlacedPlayer& p : planned.players) card.players.emplace_back(p.teamIndex, p.row);
  }
  return result;
}

// Numbers the players upwards from first: rows(4, {13, 19}) is player 4 on row 13 and player 5 on
// row 19.
std::vector<std::pair<int, long>> rows(int first, std::initializer_list<long> at) {
  std::vector<std::pair<int, long>> players;
  for (long row : at) players.emplace_back(first++, row);
  return players;
}

// With n at 0 the whole team goes on one card as far as it fits; players beyond the last place get
// no second card.
CardOptions perCard(int n, bool singleSpace = false) {
  CardOptions o;
  o.playersPerCard = n;
  o.singleSpace = singleSpace;
  return o;
}

CardOptions menAndLadies(int men, int ladies) {
  CardOptions o;
  o.mensTee = men;
  o.ladiesTee = ladies;
  return o;
}

CardOptions blank() {
  CardOptions o;
  o.blank = true;
  return o;
}

// tees has one entry per player, so its length is also the team's size. name becomes part of the
// test's name and must be unique, without spaces or punctuation.
struct PlanCase {
  const char* name;
  CardKind kind;
  std::vector<int> tees;
  CardOptions options;
  std::vector<Card> expected;
};

class ScoreCardPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ScoreCardPlan, PlacesTheTeamsPlayersAndTees) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(cards(c.kind, c.tees, c.options), c.expected);
}

// The round brackets make ten elements of value 1; braces would make the two elements 10 and 1.
const std::vector<int> kTenOnTee1(10, 1);

// Portrait players start on row 13 and step 3 rows, or 6 when double spaced; landscape starts on
// row 9 with steps of 1 or 2. Three tee blocks move the portrait start to row 19. Four
// double-spaced players would then reach row 37, past the last place on 34, so they go to 19, 22,
// 25, 28, while three still fit on 19, 25, 31. A landscape card has at most one block: the
// player's own tee at one a card, otherwise the team's lowest.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreCardPlan,
    ::testing::Values(
        PlanCase{"AllOfTenTakesTheFirstEight",
                 CardKind::Hole18,
                 kTenOnTee1,
                 perCard(0),
                 {{{1}, rows(0, {13, 16, 19, 22, 25, 28, 31, 34})}}},
        PlanCase{"AllOfTenLandscapeTakesTheFirstFive",
                 CardKind::Landscape,
                 kTenOnTee1,
                 perCard(0),
                 {{{1}, rows(0, {9, 10, 11, 12, 13})}}},
        PlanCase{"FourACardGivesFourFourTwo",
                 CardKind::Hole18,
                 kTenOnTee1,
                 perCard(4),
                 {{{1}, rows(0, {13, 19, 25, 31})}, {{1}, rows(4, {13, 19, 25, 31})}, {{1}, rows(8, {13, 19})}}},
        PlanCase{"NineACardStopsAtEight",
                 CardKind::Hole9,
                 kTenOnTee1,
                 perCard(9),
                 {{{1}, rows(0, {13, 16, 19, 22, 25, 28, 31, 34})}}},
        PlanCase{"FewPlayersAreDoubleSpaced",
                 CardKind::Hole18,
                 {1, 1, 1, 1},
                 perCard(0),
                 {{{1}, rows(0, {13, 19, 25, 31})}}},
        PlanCase{
            "SingleSpaceNames", CardKind::Hole9, {1, 1, 1, 1}, perCard(0, true), {{{1}, rows(0, {13, 16, 19, 22})}}},
        PlanCase{"ThreeTeeBlocksMoveTheFirstPlayerAndSingleSpaceAFoursome",
                 CardKind::Hole18,
                 {3, 1, 2, 1},
                 perCard(0),
                 {{{1, 2, 3}, rows(0, {19, 22, 25, 28})}}},
        PlanCase{"ThreeTeeBlocksKeepDoubleSpacingAtThreeACard",
                 CardKind::Hole18,
                 {3, 1, 2, 1},
                 perCard(3),
                 {{{1, 2, 3}, rows(0, {19, 25, 31})}, {{1, 2, 3}, rows(3, {19})}}},
        PlanCase{"ThreeTeeBlocksKeepDoubleSpacingForThree",
                 CardKind::Hole18,
                 {3, 1, 2},
                 perCard(0),
                 {{{1, 2, 3}, rows(0, {19, 25, 31})}}},
        PlanCase{"MensAndLadiesTeeComeFirstAndTheSameTeeTwice",
                 CardKind::Hole18,
                 {1, 2},
                 menAndLadies(1, 1),
                 {{{1, 1, 2}, rows(0, {19, 25})}}},
        PlanCase{"MensTeeClearsItsFlag",
                 CardKind::Hole9,
                 {4, 2, 4},
                 menAndLadies(4, 5),
                 {{{4, 5, 2}, rows(0, {19, 25, 31})}}},
        PlanCase{"AFourthTeeIsNotPrinted",
                 CardKind::Hole18,
                 {5, 4, 3, 2},
                 perCard(0),
                 {{{2, 3, 4}, rows(0, {19, 22, 25, 28})}}},
        PlanCase{"TeeSixHasNoBlock", CardKind::Hole18, {6}, perCard(0), {{{}, rows(0, {13})}}},
        PlanCase{
            "TeamWithoutPlayersHasMensAndLadiesTeesOnly", CardKind::Hole18, {}, menAndLadies(2, 3), {{{2, 3}, {}}}},
        PlanCase{"TeamWithoutPlayersLandscapeHasNoTeeBlock", CardKind::Landscape, {}, perCard(0), {{{}, {}}}},
        PlanCase{"BlankCardsHaveNoPlayersNorTheirTees", CardKind::Hole9, {1, 2}, blank(), {{{}, {}}}},
        PlanCase{"FifthLandscapePlayerOnRow13",
                 CardKind::Landscape,
                 {1, 1, 1, 1, 1},
                 perCard(0),
                 {{{1}, rows(0, {9, 10, 11, 12, 13})}}},
        PlanCase{
            "LandscapeThreeDoubleSpaced", CardKind::Landscape, {1, 1, 1}, perCard(0), {{{1}, rows(0, {9, 11, 13})}}},
        PlanCase{"LandscapeOneACardShowsThatPlayersTee",
                 CardKind::Landscape,
                 {2, 1},
                 perCard(1),
                 {{{2}, rows(0, {9})}, {{1}, rows(1, {9})}}},
        PlanCase{"LandscapeTwoACardFlagsTheTeamsTees",
                 CardKind::Landscape,
                 {2, 1, 2},
                 perCard(2),
                 {{{1}, rows(0, {9, 11})}, {{1}, rows(2, {9})}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreCardPages, EveryOddCardBreaksThePageBeforeTheNext) {
  // Two cards share a page; the result is the row that starts the next page, or 0 for no break.
  // With 42 rows a card, card 1 gives 2 * 42 + 1 = 85; with 17 in landscape it gives 35.
  const std::vector<std::tuple<CardKind, long, long>> cases{
      {CardKind::Hole18, 0, 0},   {CardKind::Hole18, 1, 85},    {CardKind::Hole18, 2, 0},    {CardKind::Hole9, 3, 169},
      {CardKind::Hole18, 5, 253}, {CardKind::Landscape, 1, 35}, {CardKind::Landscape, 3, 69}};
  for (const auto& [kind, card, row] : cases) EXPECT_EQ(pageBreakRowAfter(kind, card), row) << card;
}

TEST(ScoreCardRows, HeightsFollowTheCardsPattern) {
  // Several samples are neighbours on both sides of a change in height, such as 33 and 34 or 41
  // and 42, where an off-by-one in the pattern would show.
  const std::vector<std::tuple<CardKind, long, long>> cases{
      {CardKind::Hole18, 1, 175},    {CardKind::Hole18, 2, 450},    {CardKind::Hole18, 3, 75},
      {CardKind::Hole9, 33, 75},     {CardKind::Hole9, 34, 175},    {CardKind::Hole18, 35, 175},
      {CardKind::Hole18, 36, 75},    {CardKind::Hole18, 37, 225},   {CardKind::Hole18, 41, 225},
      {CardKind::Hole18, 42, 350},   {CardKind::Landscape, 1, 225}, {CardKind::Landscape, 3, 225},
      {CardKind::Landscape, 4, 350}, {CardKind::Landscape, 5, 300}, {CardKind::Landscape, 16, 350},
      {CardKind::Landscape, 17, 750}};
  for (const auto& [kind, row, height] : cases) EXPECT_EQ(cardRowHeight(kind, row), height) << row;
}

// Text and picture part ways at the limits. Text stops at four signs, so 5 strokes still read
// oooo, while pictures cover 1 to 4 and give 0, no picture, for anything else tested.
TEST(ScoreCardMarks, TextAndPictureOfEachStrokeCount) {
  const std::vector<std::tuple<int, std::string, int>> cases{{0, "", 0},     {1, "o", 1},    {2, "oo", 2},
                                                             {4, "oooo", 4}, {5, "oooo", 0}, {-1, "+", 0},
                                                             {-2, "++", 0},  {-6, "++++", 0}};
  for (const auto& [strokes, text, picture] : cases) {
    EXPECT_EQ(strokeMarkText(strokes), text) << strokes;
    EXPECT_EQ(strokePictureNumber(strokes), picture) << strokes;
  }
}

}  // namespace
}  // namespace kr::reports
