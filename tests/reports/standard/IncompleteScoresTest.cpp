// Incomplete scores (no card, a missed round, blank holes, a team short of the cards its
// format counts) are listed after every complete one and get no position.
#include <algorithm>

#include "TeamReportFixture.h"
#include "reports/standard/ReportMenu.h"
#include "reports/standard/players/IndividualResults.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports::testing {
namespace {

using model::testing::ScoringFixture;

// Rounds 1 to 3 of a player: the score of every hole, 0 for no card, and holes left blank.
struct Rounds {
  std::array<int, 3> holeScore{};
  std::vector<int> blankHolesOfRound3 = {};
};

class IncompletePlayers : public ViewerFixture {
 protected:
  IncompletePlayers() {
    installShippedLayouts(data.context.dataFolder());
    data.tournament().SetActiveRound(3);
    data.tournament().SaveRecord();
    add("Able", {{4, 4, 4}});                // 216, complete
    add("Baker", {{5, 5, 5}});               // 270, complete
    add("Cole", {{0, 0, 0}});                // no card
    add("Dunn", {{3, 3, 0}});                // misses the last round
    add("Ebert", {{3, 0, 3}});               // misses a middle round
    add("Fisk", {{3, 3, 3}, {16, 17, 18}});  // a short card in round 3
  }
  void add(const std::string& name, const Rounds& rounds) {
    data.addPlayer(name, [&](model::PlayerClass& p) {
      for (int r = 1; r <= 3; ++r)
        if (rounds.holeScore[static_cast<std::size_t>(r - 1)] > 0)
          ScoringFixture::card(p, r, rounds.holeScore[static_cast<std::size_t>(r - 1)]);
      for (int hole : rounds.blankHolesOfRound3) p.SetTourScoreGross(hole, 0, 3);
    });
  }
  // The first column whose layout key begins with the stem; 0 when none.
  long columnKeyed(const std::string& stem) {
    const GridClass& layout = *viewer.layout();
    for (int col = 1; col <= viewer.BodyGrid().MaxCols(); ++col)
      if (layout.ColumnOrder(col).rfind(stem, 0) == 0) return col;
    return 0;
  }
};

TEST_F(IncompletePlayers, RankOnlyAfterEveryCompleteScore) {
  struct Case {
    int code;
    std::vector<std::string> ranked;  // in report order, each with its position
  };
  // Round 3 is the one-round reports' round: Ebert's round 3 is complete, Fisk's is not.
  const Case cases[] = {
      {14, {"Ebert", "Able", "Baker"}}, {15, {"Ebert", "Able", "Baker"}}, {16, {"Ebert", "Able", "Baker"}},
      {17, {"Able", "Baker"}},          {18, {"Able", "Baker"}},          {19, {"Able", "Baker"}},
      {20, {"Able", "Baker"}},          {21, {"Able", "Baker"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("S" + std::to_string(c.code));
    ReportRun reportRun{viewer, data.context};
    IndividualResultsReport(reportRun, c.code);
    const long nameCol = columnKeyed("LFName") > 0 ? columnKeyed("LFName") : 2;
    const std::vector<std::string> names = column(nameCol), positions = column(1);
    ASSERT_GE(names.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      const bool ranked = i < c.ranked.size();
      SCOPED_TRACE(names[i]);
      EXPECT_EQ(positions[i], ranked ? std::to_string(i + 1) : std::string());
      if (ranked) {
        EXPECT_EQ(names[i], c.ranked[i] + ", Pat");
      }
    }
  }
}

class IncompleteTeams : public TeamReportFixture {
 protected:
  IncompleteTeams() {
    addTeam("Full", "A", {{"Ames", 5}, {"Baker", 5}, {"Cole", 5}, {"Drew", 5}});
    addTeam("Short", "A", {{"Egan", 4}, {"Funk", 4}, {"Gray", 4}, {"Hale", 0}});
    addTeam("Lone", "A", {{"Ives", 3}, {"Jory", 0}, {"Kent", 0}, {"Lund", 0}});
  }
  // The team names in report order (the incomplete ones last, in the layout's order) and the
  // round positions beside them.
  std::vector<std::string> standings(long positionCol) {
    std::vector<std::pair<long, std::string>> rows;
    for (const char* team : {"Full", "Short", "Lone"}) {
      const long row = rowOf(team);
      rows.emplace_back(row, std::string(team) + " " + text(positionCol, row));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (const auto& [row, team] : rows) texts.push_back(team);
    return texts;
  }
};

TEST_F(IncompleteTeams, RankOnlyWithTheCardsTheirFormatCounts) {
  struct Case {
    std::string name;
    int kind;
    bool gross;
    int balls;
    long positionCol;
    std::vector<std::string> standings;
    std::string winners;
  };
  const Case cases[] = {
      {"net aggregate counts all four", 0, false, 1, 27, {"Full 1", "Lone ", "Short "}, "Total: Full"},
      {"gross aggregate points", 1, true, 1, 23, {"Full 1", "Short ", "Lone "}, "Total: Full"},
      {"best two balls", 2, true, 2, 23, {"Short 1", "Full 2", "Lone "}, "Total: Short"},
      {"one gross and one net", -1, false, 1, 27, {"Short 1", "Full 2", "Lone "}, "Total: Short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    option("T11List", c.balls - 1);
    TeamResultsReport(run, c.kind, c.gross);
    EXPECT_EQ(standings(c.positionCol), c.standings);
    EXPECT_EQ(text(2, rowOf("===Team Winners===") + 3), c.winners);
  }
}

}  // namespace
}  // namespace kr::reports::testing
