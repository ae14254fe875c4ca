#pragma once
// Test support for the score transfer to the handicap product: the main program's course
// library, tournament and golfers built through its data classes; the handicap product's
// course library (its record layout is the main program's) and a roster "CLUB" built byte by
// byte at the offsets the transfer writes, and the offsets of a posted score entry.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LeagueFixture.h"
#include "model/CourseClass.h"
#include "model/CourseIndexes.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/BasicDate.h"

namespace kr::transfer::testing {

// Offsets of a score entry in the history record, and of the golfer's counters.
struct EntryAt {
  static constexpr std::size_t course = 0, tee = 2, rating = 3, slope = 7, date = 8, holes = 16, gross = 34,
                               adjusted = 35, flags = 36, handicap = 37, putts = 39, fairways = 40, stamp = 41;
};
constexpr std::size_t kHeldRating = 449, kHeldSlope = 453, kHeldScore = 454, kScoreCount = 455;

template <typename T>
T valueAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

struct Tee {
  std::string name;
  double rating;
  int slope;
};

struct ScoreFixture : ProgramFolder {
  ScoreFixture() {
    program->values.dataObjectsFolder = krdata();
    // The main program's course 1 "PINE VALLEY" (18 holes, par 4) with Blue, White and Red;
    // course 2 "Nine Holes" (9 holes) with two tees of 35.1/120 and 35.4/123.
    library(krdata(), "KR",
            {{"PINE VALLEY", 18, {{"Blue", 71.5, 125}, {"White", 69.8, 120}, {"Red", 68.0, 115}}},
             {"Nine Holes", 9, {{"First", 35.1, 120}, {"Second", 35.4, 123}}}});
  }

  struct Course {
    std::string name;
    int holes;
    std::vector<Tee> tees;
  };
  // A course library of the folder, its index files rebuilt as the library window does.
  static void library(const fs::path& folder, const char* product, const std::vector<Course>& courses) {
    model::DataContext data(folder);
    model::CourseClass& course = data.course();
    course.SetActiveProgram(product);
    course.OpenCourseFile();
    long n = 0;
    for (const Course& c : courses) {
      course.BuildBlankRecord();
      course.Setactiveflag(1);
      course.SetName(c.name);
      course.SetHoleNumFlag(c.holes);
      int t = 0;
      for (const Tee& tee : c.tees) {
        course.SetActiveTees(++t, true);
        course.SetTeeName(t, tee.name);
        course.SetTeeNameAbv(t, tee.name.substr(0, 1));
        for (int s = 0; s <= 1; ++s) {
          course.SetRating(t, s, tee.rating);
          course.SetSlope(t, s, tee.slope);
        }
        for (int h = 1; h <= 18; ++h) {
          course.SetHolePar(t, h, 4);
          course.SetHoleHandicap(t, h, h);
        }
      }
      course.SaveRecord(++n);
    }
    model::rebuildCourseIndexes(course);
  }
  void handicapLibrary(const std::vector<Course>& courses) const { library(avdata(), "AV", courses); }

  // The handicap roster "CLUB" with its golfers (in use, with empty histories) and dates of
  // season and adjustments long past.
  void handicapRoster(const std::vector<std::int32_t>& ids, std::uint8_t holes = 18) {
    std::vector<Golfer> golfers;
    for (std::int32_t id : ids) golfers.push_back({.id = id, .first = "G", .last = "Id" + std::to_string(id)});
    roster(golfers, holes);
  }
  std::vector<std::uint8_t> header() const { return readFile(avdata() / "CLUB.av5"); }
  std::vector<std::uint8_t> golferRecord(std::size_t n) const {
    const auto all = readFile(avdata() / "CLUB.avg");
    return {all.begin() + static_cast<long>((n - 1) * kGolfer), all.begin() + static_cast<long>(n * kGolfer)};
  }
  // Entry k (1 = newest) of golfer n's history.
  std::vector<std::uint8_t> entry(std::size_t n, std::size_t k) const {
    const auto all = readFile(avdata() / "CLUB.avs");
    const std::size_t at = (n - 1) * kHistory + (k - 1) * kEntry;
    return {all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at + kEntry)};
  }
  int scoreCount(std::size_t n) const { return valueAt<std::int16_t>(golferRecord(n), kScoreCount); }

  // Tournament 1 "Spring Cup" of the given rounds and holes on course 1 (or `course`), men's
  // groups 1 and 2 on Blue and White, ladies' group 1 on Red; round r dated 1 June 2035 + r.
  void tournament(int rounds = 3, int holes = 18, int course = 1, bool totals = false) {
    model::DataContext data(krdata());
    model::TournamentClass& t = data.tournament();
    t.CreateBlankTournament(1);
    t.SetName("Spring Cup");
    t.SetNumRounds(rounds);
    t.SetRoundType(holes);
    t.SetScoreEntryTotal(totals ? 1 : 0);
    t.SetNumTeesMenPlay(2);
    t.SetNumTeesLadiesPlay(1);
    for (int r = 1; r <= 7; ++r) {
      t.SetCourseNumberPlayed(r, course);
      t.SetTeeNumberPlayed(0, 1, r, 1);
      t.SetTeeNumberPlayed(0, 2, r, 2);
      t.SetTeeNumberPlayed(1, 1, r, course == 1 ? 3 : 1);
      t.SetDateofRound(r, roundDate(r));
    }
    t.SetHandicapMax(0, 99);
    t.SetHandicapMax(1, 99);
    t.SaveRecord();
  }
  static double roundDate(int r) { return platform::DateSerial(2035, 6, r); }

  // A golfer of the main program in record 9 + the player's record, signed up in tournament 1.
  long player(std::int32_t id, const std::string& last, const std::function<void(model::PlayerClass&)>& fill = {},
              const std::string& sex = "M") {
    model::DataContext data(krdata());
    model::PlayerClass& p = data.player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
    const long record = p.TourFileLength() + 1;
    p.BlankPlayerRecord();
    p.SetIDNum(id);
    p.SetNameFirst("Pat");
    p.SetNameLast(last);
    p.SetSex(sex);
    p.SaveRecord(record + 9, false);
    p.TourBlankPlayerRecord();
    p.SetTourRosterRecordPointer(static_cast<int>(record + 9));
    if (fill) fill(p);
    p.SaveRecord(record, true);
    return record;
  }
  // The same score on every hole of a round, with exceptions given as {hole, score}.
  static void card(model::PlayerClass& p, int round, int score,
                   std::initializer_list<std::pair<int, int>> others = {}) {
    for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, score, round);
    for (const auto& [h, s] : others) p.SetTourScoreGross(h, s, round);
  }
  // Reads tournament player `record` and hands the player object to `check`.
  void readPlayer(long record, const std::function<void(model::PlayerClass&)>& check) const {
    model::DataContext data(krdata());
    model::PlayerClass& p = data.player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
    data.tournament().OpenTournamentControlFile(1);
    data.tournament().GetRecord();
    data.course().OpenCourseFile();
    p.GetRecord(record, true);
    check(p);
  }
};

}  // namespace kr::transfer::testing
