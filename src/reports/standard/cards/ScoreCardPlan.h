#pragma once
// Where everything goes on the printed score cards, worked out without a grid: which of a
// team's players go on which card, each player's row, the tee blocks a card prints and the
// page breaks. The card builders write what the plan returns.
//
// Rows are a card's own rows (1 .. rowsPerCard); card c starts at grid row c * rowsPerCard + 1.
// Cards 0 and 1 share page 1, 2 and 3 page 2, and so on.
#include <optional>
#include <string>
#include <vector>

namespace kr::reports {

enum class CardKind { Hole18, Hole9, Landscape };

struct CardShape {
  long rowsPerCard;
  int mostPlayers;
  int mostTeeBlocks;
  long firstPlayerRow;  // without three tee blocks
};
const CardShape& cardShape(CardKind kind);
// The height of a card's row 1 .. rowsPerCard, twips.
long cardRowHeight(CardKind kind, long cardRow);

struct CardOptions {
  bool blank = false;        // "Blank Cards (No names)"
  int playersPerCard = 0;    // 0: "Print ALL players per card"
  bool singleSpace = false;  // "Single Space Names"
  // The men's and ladies' tee of the round when their info is to be printed (18 and 9 holes).
  std::optional<int> mensTee, ladiesTee;
};

struct PlacedPlayer {
  int teamIndex;  // 0 for the team's first player
  long row;       // the card row of the player's first line
};

struct PlannedCard {
  std::vector<int> teeBlocks;  // tee numbers of blocks 1, 2, 3 in order
  std::vector<PlacedPlayer> players;
};

// The cards of one team. playerTees holds the tee number each of the team's players plays,
// in team order (empty for a team without players).
std::vector<PlannedCard> planTeamCards(CardKind kind, const std::vector<int>& playerTees, const CardOptions& options);

// The grid row that gets a page break after card c (0-based), or 0 when none does: the first
// row of the next card after each odd card.
long pageBreakRowAfter(CardKind kind, long card);
inline long cardGridRow(CardKind kind, long card, long cardRow) { return card * cardShape(kind).rowsPerCard + cardRow; }

// The stroke mark of a hole with n handicap strokes: "o" for each stroke received, "+" for
// each given back, at most four; empty for none.
std::string strokeMarkText(int strokes);
// The stroke picture (1 .. 4) that shows n strokes received; 0 when no picture does.
int strokePictureNumber(int strokes);

}  // namespace kr::reports
