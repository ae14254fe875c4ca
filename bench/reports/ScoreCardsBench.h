#pragma once
// A tournament of teams of four on one course for the score-card benchmarks, every option of
// the score-card panel on (names, ID, flights, tees, handicaps, strokes, team lines, tee time,
// start hole, carts, men's and ladies' tees, extra line and card text).
#include <string>

#include "reports/ReportViewerBench.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

namespace kr::bench {

struct ScoreCardsBench : ReportViewerBench {
  explicit ScoreCardsBench(int teams) : ReportViewerBench(teams * 4) {
    model::DataContext& context = *tournament.context;
    context.program().SetActiveTournament(1);
    model::TournamentClass& t = context.tournament();
    t.SetNumPlayersPerTeam(4);
    t.SetNumTeesMenPlay(1);
    t.SetNumTeesLadiesPlay(1);
    t.SaveRecord();
    model::TeamClass& team = context.team();
    for (int n = 1; n <= teams; ++n) {
      team.BlankTeamRecord();
      team.SetTeamName("Team " + std::to_string(n));
      for (int r = 1; r <= 5; ++r) {
        team.SetCourseNumberPlayed(1, r);
        team.SetTeeTimeValue("8:00 AM", r);
        team.SetTeeStartHole(std::to_string(n % 18 + 1), r);
        team.SetCart1(std::to_string(2 * n - 1), r);
        team.SetCart2(std::to_string(2 * n), r);
      }
      team.SaveRecord(n);
    }
    reports::OptionValues& o = dialogs.options;
    for (int check = 1; check <= 15; ++check)
      if (check != 4) o.setNumber("T0Check(" + std::to_string(check) + ")", 1);
    o.setNumber("T0List(0)", 2);
    o.setText("T0Text(0)", "Attest:");
    for (int line = 1; line <= 3; ++line) o.setGridLine("SCTextGrid", line, "Card text line " + std::to_string(line));
  }
};

}  // namespace kr::bench
