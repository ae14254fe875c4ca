#pragma once
// A viewer over a small team tournament: teams with their players, the built-in layouts of
// the team reports in the data folder, and a run of the report routines.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ViewerFixture.h"
#include "reports/standard/ReportRun.h"

namespace kr::reports::testing {

struct TeamPlayer {
  std::string lastName;
  int holeScore = 4;  // every hole of round 1; 0: no card
  double handicap = 0;
  std::vector<std::pair<int, int>> holes = {};  // exceptions {hole, score}
};

class TeamReportFixture : public ViewerFixture {
 protected:
  TeamReportFixture() {
    data.tournament().SetActiveRound(1);
    for (const auto& entry : std::filesystem::directory_iterator(KR_BUILT_IN_LAYOUTS)) {
      std::filesystem::copy_file(entry.path(), data.context.dataFolder() / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  // The next team (1, 2, ...) with its players in order; returns the team number.
  int addTeam(const std::string& name, const std::string& flight, const std::vector<TeamPlayer>& players) {
    model::TournamentClass& t = data.tournament();
    const int number = ++teams_;
    t.SetNumTeams(number);
    t.SaveRecord();
    model::TeamClass& team = data.context.team();
    team.BlankTeamRecord();
    team.SetTeamName(name);
    for (int r = 1; r <= 5; ++r) team.SetFlight(flight, r);
    team.SaveRecord(number);
    int position = 0;
    for (const TeamPlayer& tp : players) {
      ++position;
      data.addPlayer(tp.lastName, [&](model::PlayerClass& p) {
        p.SetTourTeamOn(number, 1);
        p.SetTourTeamPositionIn(position, 1);
        p.SetTourGrossHandicap(tp.handicap, 1);
        for (int r = 1; r <= 5; ++r) p.SetTourFlight(flight, r);
        if (tp.holeScore > 0) model::testing::ScoringFixture::card(p, 1, tp.holeScore, {});
        for (const auto& [hole, score] : tp.holes) p.SetTourScoreGross(hole, score, 1);
      });
    }
    return number;
  }

  // Chooses the options by control name before the dialog's OK.
  void option(const std::string& name, int value) { dialogs.options.setNumber(name, value); }
  void choose(const std::string& picked, const std::string& other) {
    option(picked, -1);
    option(other, 0);
  }

  // Changes the first sort key of a built-in layout.
  void sortLayoutBy(const std::string& layout, int col, bool ascending) {
    GridClass grid(data.context.dataFolder());
    ASSERT_NE(grid.LoadGridReport(layout, ".rt"), 0);
    grid.SetColumnSorted(1, static_cast<std::int16_t>(col));
    grid.SetColumnSortedHow(1, ascending ? -1 : 0);
    ASSERT_TRUE(grid.SaveGridReport(layout, ".rt"));
  }

  std::string text(long col, long row) { return viewer.BodyGrid().Text(col, row); }
  // The texts of a row's columns from..to.
  std::vector<std::string> cells(long row, long from, long to) {
    std::vector<std::string> texts;
    for (long col = from; col <= to; ++col) texts.push_back(text(col, row));
    return texts;
  }
  // The first row whose column 2 reads `label`; 0 when none.
  long rowOf(const std::string& label) {
    for (long row = 1; row <= viewer.BodyGrid().MaxRows(); ++row)
      if (text(2, row) == label) return row;
    return 0;
  }

  ReportRun run{viewer, data.context};

 private:
  int teams_ = 0;
};

}  // namespace kr::reports::testing
