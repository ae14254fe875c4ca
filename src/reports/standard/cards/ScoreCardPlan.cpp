/*
 * Splits a team over its cards and turns shape, tee choice and spacing into row numbers.
 * planTeamCards drives the work: for each card it flags the tees in play, lets teeBlocks pick the
 * blocks, takes the spacing from playerSpacing and hands out rows until the team, the card or the
 * chosen count is used up. Nothing is kept between calls.
 */
#include "reports/standard/cards/ScoreCardPlan.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kr::reports {

namespace {

constexpr CardShape kPortrait{42, 8, 3, 13};
constexpr CardShape kLandscape{17, 5, 1, 9};
constexpr int kTeeBlocksTees = 5;  // the tees a tee block is printed for
constexpr int kTeeFlags = 6;
constexpr long kRowAfterThreeTeeBlocks = 19;
constexpr int kMostMarks = 4;

bool chosen(int n, int most) { return n >= 1 && n <= most; }

// Rows from one player's first row to the next one's.
long playerSpacing(CardKind kind, int teamSize, int teeBlocks, const CardOptions& options) {
  const int n = options.playersPerCard;
  const bool fewOrFewAChoice = teamSize < 5 || chosen(n, 4);
  if (kind == CardKind::Landscape)
    return (teamSize < 4 || chosen(n, 3)) && !options.singleSpace && fewOrFewAChoice ? 2 : 1;
  const bool roomBelowTees = teeBlocks < 3 || teamSize < 4 || chosen(n, 3);
  // Six rows a player leave room for four from row 13 (13, 19, 25, 31); three rows fit eight, the
  // last at row 34.
  return !options.singleSpace && fewOrFewAChoice && roomBelowTees ? 6 : 3;
}

// The tee blocks of a card whose players play the flagged tees.
std::vector<int> teeBlocks(CardKind kind, std::array<bool, kTeeFlags + 1> inUse, const CardOptions& options) {
  std::vector<int> blocks;
  if (kind != CardKind::Landscape) {
    for (const std::optional<int>& tee : {options.mensTee, options.ladiesTee}) {
      if (!tee) continue;
      blocks.push_back(*tee);
      // inUse is a copy; clearing the flag only keeps the loop below from listing this tee again.
      if (*tee >= 1 && *tee <= kTeeFlags) inUse[static_cast<std::size_t>(*tee)] = false;
    }
  }
  for (int tee = 1; tee <= kTeeBlocksTees; ++tee)
    if (inUse[static_cast<std::size_t>(tee)]) blocks.push_back(tee);
  const auto most = static_cast<std::size_t>(cardShape(kind).mostTeeBlocks);
  // The men's and ladies' tees come first and so survive the cut: 2 and 4, with 1, 2 and 3 in
  // play, give 2, 4, 1, 3 and then 2, 4, 1.
  if (blocks.size() > most) blocks.resize(most);
  return blocks;
}

}  // namespace

const CardShape& cardShape(CardKind kind) { return kind == CardKind::Landscape ? kLandscape : kPortrait; }

long cardRowHeight(CardKind kind, long row) {
  if (kind == CardKind::Landscape) {
    if (row <= 3) return 225;
    if (row == 5) return 300;
    return row == 17 ? 750 : 350;
  }
  if (row == 2) return 450;
  if (row <= 36) return row % 3 == 0 || row == 36 ? 75 : 175;
  return row <= 41 ? 225 : 350;
}

std::vector<PlannedCard> planTeamCards(CardKind kind, const std::vector<int>& playerTees, const CardOptions& options) {
  const CardShape& shape = cardShape(kind);
  const int teamSize = options.blank ? 0 : static_cast<int>(playerTees.size());
  const int n = options.playersPerCard;
  std::vector<PlannedCard> cards;
  int placed = 0;  // players of the team on earlier cards
  for (;;) {
    std::array<bool, kTeeFlags + 1> inUse{};
    const bool onlyThisCardsPlayer = kind == CardKind::Landscape && n == 1;
    // Flags the whole team, so that all its cards print the same blocks; only a landscape card for
    // one player looks at that player alone.
    for (int i = onlyThisCardsPlayer ? placed : 0; i < teamSize; ++i) {
      const int tee = playerTees[static_cast<std::size_t>(i)];
      if (tee >= 1 && tee <= kTeeFlags) inUse[static_cast<std::size_t>(tee)] = true;
      if (onlyThisCardsPlayer) break;
    }
    PlannedCard& card = cards.emplace_back();
    card.teeBlocks = teeBlocks(kind, inUse, options);
    const int blocks = static_cast<int>(card.teeBlocks.size());
    const long spacing = playerSpacing(kind, teamSize, blocks, options);
    long row = kind != CardKind::Landscape && blocks == 3 ? kRowAfterThreeTeeBlocks : shape.firstPlayerRow;
    bool nextCard = false;
    for (int i = placed; i < teamSize && static_cast<int>(card.players.size()) < shape.mostPlayers; ++i) {
      card.players.push_back({i, row});
      row += spacing;
      // The i + 1 test avoids an empty last card: four players at two a card open no third card.
      if (n > 0 && static_cast<int>(card.players.size()) == n && i + 1 < teamSize) {
        placed = i + 1;
        nextCard = true;
        break;
      }
    }
    // A team without players leaves here on the first pass with one card, as blank cards need.
    if (!nextCard) return cards;
  }
}

long pageBreakRowAfter(CardKind kind, long card) { return card % 2 == 1 ? cardGridRow(kind, card + 1, 1) : 0; }

std::string strokeMarkText(int strokes) {
  const int marks = std::min(std::abs(strokes), kMostMarks);
  return std::string(static_cast<std::size_t>(marks), strokes > 0 ? 'o' : '+');
}

int strokePictureNumber(int strokes) { return strokes >= 1 && strokes <= kMostMarks ? strokes : 0; }

}  // namespace kr::reports
