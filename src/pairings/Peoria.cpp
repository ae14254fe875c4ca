/*
 * Computes the Peoria handicap from a card and the marked holes, checks whether a set of marks is
 * usable, and gathers the course details and current marks for choosing them. The arithmetic and
 * the mark check work on plain arrays, while the refusal test and the course loading read the data
 * context.
 */
#include "pairings/Peoria.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"

namespace kr::pairings {

namespace {

// Highest score a hole of the par counts with; none for other pars.
int scoreCap(int par) {
  switch (par) {
    case 3: return 6;
    case 4: return 7;
    case 5: return 9;
    default: return 0;
  }
}

}  // namespace

// Changes the caller's scores: high ones are lowered to the cap on all holes, marked or not.
// Scores on marked holes must be present, as a 0 would count as under par.
float PeoriaHandicap(model::HoleArray& scores, const model::HoleArray& pars, const model::HoleArray& marks) {
  for (std::size_t h = 0; h < scores.size(); ++h) {
    const int cap = scoreCap(pars[h]);
    if (cap > 0 && scores[h] > cap) scores[h] = cap;
  }
  float overPar = 0;
  for (std::size_t h = 0; h < scores.size(); ++h)
    if (marks[h] != 0) overPar += static_cast<float>(scores[h] - pars[h]);
  // A 9 on a par 4 counts as 7, so 3 over. If the marked holes add up to 5 over par, the handicap
  // is 5 * 2.8 = 14.
  const float handicap = overPar * 2.8f;
  return handicap <= 0 ? 0.0f : handicap;
}

bool peoriaMarksValid(const model::HoleArray& marks, const model::HoleArray& mensPars,
                      const model::HoleArray& ladiesPars) {
  bool par3 = false, par5 = false;
  int marked = 0, frontFours = 0, backFours = 0;
  for (std::size_t h = 0; h < marks.size(); ++h) {
    if (marks[h] == 0) continue;
    // A hole that is par 4 for men and par 5 for ladies counts towards both requirements, but as
    // one marked hole.
    const auto either = [&](int par) { return mensPars[h] == par || ladiesPars[h] == par; };
    par3 = par3 || either(3);
    par5 = par5 || either(5);
    ++marked;
    if (either(4)) ++(h < 9 ? frontFours : backFours);
  }
  // Needs a par 3, a par 5, at least six marks and at least two par 4s on each nine.
  return par3 && par5 && marked > 5 && frontFours > 1 && backFours > 1;
}

std::optional<std::string> peoriaRefusal(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  if (tournament.ScoreEntryTotal() != 0) return "Valid only when cards entered hole by hole.";
  if (tournament.RoundType() != 18) return "Valid only for 18 hole tournaments";
  return std::nullopt;
}

PeoriaCourse loadPeoriaCourse(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  const int round = tournament.ActiveRound();
  PeoriaCourse result;
  result.course = tournament.CourseNamePlayed(round);
  result.mensTee = tournament.TeeNamePlayed(0, 1, round);
  result.ladiesTee = tournament.TeeNamePlayed(1, 1, round);
  const int mensTee = tournament.TeeNumberPlayed(0, 1, round);
  const int ladiesTee = tournament.TeeNumberPlayed(1, 1, round);
  model::CourseClass& course = data.course();
  // The course record of the active round must be loaded before the loop, since the hole values
  // are read from this shared object, which stays on that course afterwards.
  course.GetRecord(tournament.CourseNumberPlayed(round));
  for (int h = 1; h <= 18; ++h) {
    PeoriaHoleRow& row = result.holes[static_cast<std::size_t>(h - 1)];
    row.marked = tournament.PeoriaHole(h) != 0;
    row.hole = course.HoleNumber(mensTee, h);
    row.mensPar = course.HolePar(mensTee, h);
    row.mensHandicap = course.HoleHandicap(mensTee, h);
    row.ladiesPar = course.HolePar(ladiesTee, h);
    row.ladiesHandicap = course.HoleHandicap(ladiesTee, h);
  }
  return result;
}

}  // namespace kr::pairings
