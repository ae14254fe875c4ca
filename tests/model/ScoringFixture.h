#pragma once
// A small tournament built in code in a temporary data folder: one course (tee 1, par 72,
// stroke index = hole number unless changed), tournament 1 with every round on that course
// and tee, and players signed up with their golfer records.
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/RawRecord.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

#include <array>
#include <functional>
#include <string>

namespace kr::model::testing {

class ScoringFixture {
 public:
  explicit ScoringFixture(int slope = 113) {
    CourseClass& course = context.course();
    course.SetActiveProgram("KR");
    course.OpenCourseFile();
    course.BuildBlankRecord();
    course.Setactiveflag(1);
    course.SetName("Fixture Links");
    course.SetHoleNumFlag(18);
    course.SetActiveTees(1, true);
    course.SetSlope(1, 0, slope);
    course.SetSlope(1, 1, slope);
    for (int h = 1; h <= 18; ++h) {
      course.SetHolePar(1, h, 4);
      course.SetHoleHandicap(1, h, h);
      course.SetStrkSqnc(1, h, h);
    }
    course.SaveRecord(1);

    TournamentClass& t = context.tournament();
    t.CreateBlankTournament(1);
    t.SetNumRounds(5);
    t.SetNumTeams(10);
    for (int r = 1; r <= 7; ++r) {
      t.SetCourseNumberPlayed(r, 1);
      t.SetTeeNumberPlayed(0, 1, r, 1);
      t.SetTeeNumberPlayed(1, 1, r, 1);
    }
    t.SetHandicapMax(0, 99);
    t.SetHandicapMax(1, 99);
    t.SaveRecord();
    context.team().OpenTeamFile(1);

    PlayerClass& p = context.player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
  }

  // Changes the course of every round (reloaded and saved as record 1).
  void editCourse(const std::function<void(CourseClass&)>& edit) {
    CourseClass& course = context.course();
    course.GetRecord(1);
    edit(course);
    course.SaveRecord(1);
  }

  // Signs up a player (golfer record = player record + 9) and returns its record number.
  long addPlayer(const std::string& lastName, const std::function<void(PlayerClass&)>& fill = {}) {
    PlayerClass& p = context.player();
    const long record = p.TourFileLength() + 1;
    p.BlankPlayerRecord();
    p.SetIDNum(100 + record);
    p.SetNameFirst("Pat");
    p.SetNameLast(lastName);
    p.SaveRecord(record + 9, false);
    p.TourBlankPlayerRecord();
    p.SetTourRosterRecordPointer(static_cast<int>(record + 9));
    if (fill) fill(p);
    p.SaveRecord(record, true);
    return record;
  }

  // The same card for every hole, with exceptions given as {hole, score}.
  static void card(PlayerClass& p, int round, int score, std::initializer_list<std::pair<int, int>> others = {}) {
    for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, score, round);
    for (const auto& [h, s] : others) p.SetTourScoreGross(h, s, round);
  }

  PlayerClass& player() { return context.player(); }
  TournamentClass& tournament() { return context.tournament(); }
  // Reads a player again and recomputes it.
  PlayerClass& read(long record) {
    context.player().GetRecord(record, true);
    return context.player();
  }

  TempFolder folder;
  DataContext context{folder.path()};
};

}  // namespace kr::model::testing
