#pragma once
// The modified Peoria handicap: the committee marks six or so holes, and a player's handicap
// is 2.8 times his score over par on them, with high hole scores capped first.
#include <array>
#include <optional>
#include <string>

#include "model/GolfHelpers.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

// Caps each hole (par 3 at 6, par 4 at 7, par 5 at 9) in the caller's scores, then gives 2.8
// times the sum of score - par over the marked holes, or 0 when that is not above 0.
float PeoriaHandicap(model::HoleArray& scores, const model::HoleArray& pars, const model::HoleArray& marks);

// The marks hold a par 3, a par 5, six holes or more and two par 4s or more on each nine,
// a par counting when either tee has it.
bool peoriaMarksValid(const model::HoleArray& marks, const model::HoleArray& mensPars,
                      const model::HoleArray& ladiesPars);

// Why the Peoria window cannot work on the open tournament; empty when it can.
std::optional<std::string> peoriaRefusal(model::DataContext& data);

// The holes as the Peoria window lists them, from the round's course and the tees of men's and
// ladies' tee group 1.
struct PeoriaHoleRow {
  bool marked = false;
  std::string hole;
  std::string mensPar, mensHandicap, ladiesPar, ladiesHandicap;
};
struct PeoriaCourse {
  std::string course;
  std::string mensTee;
  std::string ladiesTee;
  std::array<PeoriaHoleRow, 18> holes;
};
PeoriaCourse loadPeoriaCourse(model::DataContext& data);

}  // namespace kr::pairings
