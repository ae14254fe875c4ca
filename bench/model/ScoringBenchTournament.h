/*
 * Creates a complete tournament on disk through the model classes and leaves its data context open
 * for a benchmark to use. The constructor writes the course first, then the tournament that plays
 * it, then the golfers and the player records that point to them. The destructor releases the
 * context and deletes the folder.
 */
#pragma once
// A tournament written to a temporary data folder for the scoring and sheet benchmarks: one course,
// five rounds scored hole by hole, players on teams of `playersPerTeam` (the tournament has as
// many teams as that fills, at most the 200 a team file holds; players beyond 200 full teams
// are dealt round the teams again).
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace kr::bench {

class ScoringBenchTournament {
 public:
  static constexpr int kMaxTeams = 200;

  // The number of players per team must be above zero, because the team count and the team
  // positions are both found by dividing by it.
  explicit ScoringBenchTournament(int players, int playersPerTeam = 4) {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("kr-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    context = std::make_unique<model::DataContext>(folder_);
    model::CourseClass& course = context->course();
    course.SetActiveProgram("KR");
    course.OpenCourseFile();
    course.BuildBlankRecord();
    course.Setactiveflag(1);
    course.SetHoleNumFlag(18);
    for (int tee = 1; tee <= 2; ++tee) {
      course.SetActiveTees(tee, true);
      course.SetRating(tee, 0, 71.5);
      course.SetSlope(tee, 0, 128);
      course.SetSlope(tee, 1, 121);
      for (int h = 1; h <= 18; ++h) {
        // Holes 1, 2 and 3 get par 4, 5 and 3, and the pattern repeats to a course par of 72.
        course.SetHolePar(tee, h, 3 + h % 3);
        // As 7 and 18 have no common factor, each handicap from 1 to 18 is given once. Hole 1 gets
        // 8 and hole 18 gets 1. The next line stores the inverse: place 8 of the stroke sequence
        // holds hole 1.
        course.SetHoleHandicap(tee, h, (h * 7) % 18 + 1);
        course.SetStrkSqnc(tee, (h * 7) % 18 + 1, h);
      }
    }
    course.SaveRecord(1);

    model::TournamentClass& t = context->tournament();
    t.CreateBlankTournament(1);
    t.SetNumRounds(5);
    // Rounds up, so 10 players in fours make 3 teams. The lower limit of 1 also keeps the
    // remainder by teams further down from dividing by zero when there are no players.
    const int teams = std::clamp((players + playersPerTeam - 1) / playersPerTeam, 1, kMaxTeams);
    t.SetNumTeams(teams);
    t.SetIndextoHandicap(1);
    t.SetActiveRound(5);
    for (int r = 1; r <= 7; ++r) {
      t.SetCourseNumberPlayed(r, 1);
      t.SetTeeNumberPlayed(0, 1, r, 1);
      t.SetTeeNumberPlayed(1, 1, r, 2);
      t.SetTeeHandicapPercent(0, 1, r, 90);
      t.SetTeeHandicapPercent(1, 1, r, 90);
    }
    t.SetHandicapMax(0, 36);
    t.SetHandicapMax(1, 40);
    t.SaveRecord();
    context->team().OpenTeamFile(1);

    model::PlayerClass& p = context->player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
    // The seed is fixed, so the scores repeat from run to run. One generator feeds the indexes and
    // the scores in turn, so an extra draw would change all values after it.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> overPar(-1, 3);
    std::uniform_real_distribution<double> index(-2, 30);
    for (int j = 1; j <= players; ++j) {
      p.BlankPlayerRecord();
      p.SetIDNum(1000 + j);
      p.SetNameFirst("Pat");
      p.SetNameLast("Player" + std::to_string(j));
      p.SetSex(j % 3 == 0 ? "F" : "M");
      // The golfer's roster record and the pointer set below must both be j + 9; player 1 is in
      // roster record 10.
      p.SaveRecord(j + 9, false);
      p.TourBlankPlayerRecord();
      p.SetTourRosterRecordPointer(j + 9);
      // Player 6 is on team 2 in position 2. With 200 teams of four, player 801 is back on team 1
      // in position 1, which player 1 also has.
      const int team = (j - 1) / playersPerTeam % teams + 1;
      for (int r = 1; r <= 5; ++r) {
        p.SetTourTeamOn(team, r);
        p.SetTourTeamPositionIn((j - 1) % playersPerTeam + 1, r);
        p.SetTourIndex(index(random), r);
        // Scores run from one under par to three over, so a par 3 gives 2 to 6 and no hole is left
        // at zero.
        for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, 3 + h % 3 + overPar(random), r);
      }
      p.SaveRecord(j, true);
    }
  }
  ~ScoringBenchTournament() {
    // Members are destroyed only after this body has run, so the context is released by hand
    // before its folder is removed.
    context.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  std::unique_ptr<model::DataContext> context;

 private:
  std::filesystem::path folder_;
};

}  // namespace kr::bench
