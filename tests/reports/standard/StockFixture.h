#pragma once
// Teams of the active round for the pairing sheets, labels and cart signs: each with a tee
// time, a start hole and two carts, and players without cards, some of them marked on carts.
#include <set>
#include <string>
#include <vector>

#include "TeamReportFixture.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/grid/GridModel.h"
#include "reports/standard/ShippedLayouts.h"

namespace kr::reports::testing {

struct StockTeamSpec {
  std::string name;
  int players = 4;
  std::set<int> marked = {};  // positions (from 1) marked on carts
  std::string teeTime = "08:00";
  std::string startHole = "01";
};

class StockFixture : public TeamReportFixture {
 protected:
  StockFixture() {
    data.tournament().SetName("Spring Open");
    data.tournament().SaveRecord();
  }

  // Players are named "<team> 1", "<team> 2", ...; carts are "<team>-c1" and "<team>-c2".
  int stockTeam(const StockTeamSpec& spec) {
    std::vector<TeamPlayer> players;
    for (int i = 1; i <= spec.players; ++i) players.push_back({spec.name + " " + std::to_string(i), 0});
    const long firstRecord = data.player().TourFileLength() + 1;
    const int number = addTeam(spec.name, "A", players);
    model::TeamClass& team = data.context.team();
    team.GetRecord(static_cast<double>(number));
    team.SetTeeTimeValue(spec.teeTime);
    team.SetTeeStartHole(spec.startHole);
    team.SetCart1(spec.name + "-c1");
    team.SetCart2(spec.name + "-c2");
    team.SaveRecord(number);
    model::PlayerClass& p = data.player();
    for (const int position : spec.marked) {
      p.GetRecord(firstRecord + position - 1, true);
      p.SetTourCart(1);
      p.SaveRecord(firstRecord + position - 1, true);
    }
    return number;
  }
  void stockTeams(int count, int players, const std::string& stem = "T") {
    for (int t = 1; t <= count; ++t) stockTeam({stem + std::to_string(t), players});
  }

  platform::GridModel& body() { return viewer.BodyGrid(); }
  std::string cell(long col, long row) { return platform::Trim(body().Text(col, row)); }
  // The trimmed texts of a column over rows first..last.
  std::vector<std::string> down(long col, long first, long last) {
    std::vector<std::string> texts;
    for (long row = first; row <= last; ++row) texts.push_back(cell(col, row));
    return texts;
  }
  // The first row at or below `from` with the text in the column; 0 when none.
  long find(long col, const std::string& text, long from = 1) {
    for (long row = from; row <= body().MaxRows(); ++row)
      if (cell(col, row) == text) return row;
    return 0;
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& m : prompter.messages) texts.push_back(m.text);
    return texts;
  }
};

}  // namespace kr::reports::testing
