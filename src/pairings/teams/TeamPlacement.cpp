#include "pairings/teams/TeamPlacement.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kr::pairings {

namespace {

constexpr int kRefusalsLetThrough = 2000;

// The attributes a candidate must share with a place's occupant.
enum class Attribute { TeeGroup, Sex, Cart, Flight };

int attributeOf(const TeamWorkRecord& r, Attribute a) {
  switch (a) {
    case Attribute::TeeGroup: return r.TeeGroup;
    case Attribute::Sex: return r.Sex;
    case Attribute::Cart: return r.Cart;
    case Attribute::Flight: return r.FlightNo;
  }
  return 0;
}

bool namesakeInTeam(const TeamWork& work, const std::string& name, int team, int exceptPosition) {
  for (int q = 1; q <= work.table.perTeam(); ++q) {
    const int index = work.table.at(team, q);
    if (q != exceptPosition && index != 0 && work.records[index].LastName == name) return true;
  }
  return false;
}

// One pass over the team table: the candidates, the cell each holds and the spouse refusals.
class Pass {
 public:
  Pass(TeamWork& work, const PairingPriorities& priorities) : work_(work), priorities_(priorities) {
    cellOf_.assign(work.records.size(), Slot{});
    for (auto& r : work.records) r.Free = 1;
    const TeamTable& table = work.table;
    for (int t = 1; t <= table.teams(); ++t)
      for (int p = 1; p <= table.perTeam(); ++p)
        if (table.at(t, p) != 0) cellOf_[table.at(t, p)] = {t, p};
  }

  TeamWork& work() { return work_; }

  // A locked place stays as it is; its occupant counts as placed.
  bool keepLocked(Slot s) {
    TeamWorkRecord& occupant = work_.occupant(s);
    if (occupant.Locked != 1) return false;
    occupant.Free = 0;
    return true;
  }

  bool isCandidate(int index) const {
    const TeamWorkRecord& r = work_.records[index];
    return r.Free == 1 && r.Locked == 0;
  }

  // The candidate and the occupant change cells.
  void exchange(Slot s, int candidate) {
    const Slot from = cellOf_[candidate];
    const int occupant = work_.table.at(s.team, s.position);
    work_.table.at(from.team, from.position) = occupant;
    work_.table.at(s.team, s.position) = candidate;
    cellOf_[occupant] = from;
    cellOf_[candidate] = s;
    work_.records[candidate].Free = 0;
  }

  // The candidate is written into the place; the occupant gets a place of its own later.
  void place(Slot s, int candidate) {
    work_.table.at(s.team, s.position) = candidate;
    work_.records[candidate].Free = 0;
  }

  // The spouse test of the acceptance: refused unless the refusals of this pass run past 2000.
  bool spouseAccepts(Slot s, int candidate) {
    const Slot from = cellOf_[candidate];
    const TeamWorkRecord& occupant = work_.occupant(s);
    const bool clash = namesakeInTeam(work_, work_.records[candidate].LastName, s.team, s.position) ||
                       namesakeInTeam(work_, occupant.LastName, from.team, from.position);
    if (!clash) return true;
    if (++refusals_ > kRefusalsLetThrough) {
      refusals_ = 0;
      return true;
    }
    spouseRefused_ = true;
    return false;
  }

  bool matches(Slot s, int candidate, const std::vector<Attribute>& tested) {
    const TeamWorkRecord& occupant = work_.occupant(s);
    for (Attribute a : tested)
      if (attributeOf(work_.records[candidate], a) != attributeOf(occupant, a)) return false;
    return true;
  }

  // The acceptance of a candidate for a place. The attributes are tested before the spouses, so
  // that only a candidate who may take the place counts as a spouse refusal and the one let
  // through after 2000 refusals is always one who fits: the pass ends.
  bool accepts(Slot s, int candidate, bool spouseTest, const std::vector<Attribute>& tested) {
    if (!matches(s, candidate, tested)) return false;
    return !spouseTest || spouseAccepts(s, candidate);
  }

  // The first accepted candidate in list order that `wanted` admits; 0 for none.
  template <typename Wanted>
  int firstAccepted(Slot s, Wanted wanted, bool spouseTest, const std::vector<Attribute>& tested) {
    for (int i = 1; i <= work_.size(); ++i)
      if (isCandidate(i) && wanted(work_.records[i]) && accepts(s, i, spouseTest, tested)) return i;
    return 0;
  }

  // Direct placement: the wanted kinds are tried in turn, over again while spouse refusals may
  // still let a candidate through. Should no candidate match at all, the place takes one that
  // equals its occupant, so that every player keeps exactly one cell.
  template <typename Wanted>
  int placeDirect(Slot s, const std::vector<Wanted>& wantedInTurn, bool spouseTest,
                  const std::vector<Attribute>& tested) {
    int chosen = 0;
    do {
      spouseRefused_ = false;
      for (const Wanted& wanted : wantedInTurn)
        if ((chosen = firstAccepted(s, wanted, spouseTest, tested)) != 0) break;
    } while (chosen == 0 && spouseRefused_);
    if (chosen == 0)
      chosen = firstAccepted(
          s, [](const TeamWorkRecord&) { return true; }, false, tested);
    if (chosen == 0) chosen = firstAccepted(s, [](const TeamWorkRecord&) { return true; }, false, {});
    if (chosen != 0) place(s, chosen);
    return chosen;
  }

  // Tests of the checked earlier priorities, up to (not including) `upTo`.
  std::vector<Attribute> earlierTests(Attribute upTo) const {
    std::vector<Attribute> tests;
    const std::pair<bool, Attribute> order[] = {{priorities_.groups, Attribute::TeeGroup},
                                                {priorities_.gender, Attribute::Sex},
                                                {priorities_.cart, Attribute::Cart},
                                                {priorities_.flights, Attribute::Flight}};
    for (const auto& [checked, a] : order) {
      if (a == upTo) break;
      if (checked) tests.push_back(a);
    }
    return tests;
  }
  std::vector<Attribute> allTests() const {
    std::vector<Attribute> tests = earlierTests(Attribute::Flight);
    if (priorities_.flights) tests.push_back(Attribute::Flight);
    return tests;
  }

  // Places a direct pass does not visit keep their occupants, who are then no candidates.
  void keepUnvisited(const std::vector<Slot>& visits) {
    std::set<std::pair<int, int>> visited;
    for (Slot s : visits) visited.insert({s.team, s.position});
    for (int t = 1; t <= work_.table.teams(); ++t)
      for (int p = 1; p <= work_.table.perTeam(); ++p)
        if (!visited.count({t, p})) work_.occupant({t, p}).Free = 0;
  }

 private:
  TeamWork& work_;
  const PairingPriorities& priorities_;
  std::vector<Slot> cellOf_;
  int refusals_ = 0;
  bool spouseRefused_ = false;
};

struct WantValue {
  Attribute attribute;
  int value;
  bool operator()(const TeamWorkRecord& r) const { return attributeOf(r, attribute) == value; }
};

void moveSpouseAway(TeamWork& work, Slot s) {
  for (int u = 1; u <= work.table.teams(); ++u) {
    if (u == s.team) continue;
    for (int j = 1; j <= work.table.perTeam(); ++j) {
      const Slot other{u, j};
      if (work.occupant(other).LastName == work.occupant(s).LastName) continue;
      if (SwapMakesSpouses(work, s, other) || work.occupant(s).Locked == 1 || work.occupant(other).Locked == 1)
        continue;
      std::swap(work.table.at(s.team, s.position), work.table.at(u, j));
      break;
    }
  }
}

void spousePass(TeamWork& work) {
  for (int round = 1; round <= 2; ++round)
    for (int t = 1; t <= work.table.teams(); ++t) {
      const int p = FindSpousePair(work, t);
      if (p != 0 && work.occupant({t, p}).Locked != 1) moveSpouseAway(work, {t, p});
    }
}

// Tee groups and the balanced flights: each team takes the lowest value not yet present in its
// first free places, by exchange.
void spreadPass(Pass& pass, Attribute attribute, int values, bool spouseTest, const std::vector<Attribute>& tested,
                bool occupantCountsWhenKept) {
  TeamWork& work = pass.work();
  for (int t = 1; t <= work.table.teams(); ++t) {
    std::set<int> present;
    for (int p = 1; p <= work.table.perTeam(); ++p) {
      const Slot s{t, p};
      if (pass.keepLocked(s)) {
        present.insert(attributeOf(work.occupant(s), attribute));
        continue;
      }
      int wanted = 0;
      for (int v = 1; v <= values && wanted == 0; ++v)
        if (!present.count(v)) wanted = v;
      int chosen = 0;
      if (wanted != 0) {
        present.insert(wanted);
        chosen = pass.firstAccepted(s, WantValue{attribute, wanted}, spouseTest, tested);
      }
      if (chosen != 0) {
        pass.exchange(s, chosen);
      } else if (occupantCountsWhenKept) {
        present.insert(attributeOf(work.occupant(s), attribute));
      }
    }
  }
}

// Gender and cart: a place wants a player with the attribute 1 (a lady, a rider) while the team
// counts fewer than `wantedWhileBelow` of them, else one with 0.
void countPass(Pass& pass, Attribute attribute, int wantedWhileBelow, bool spouseTest,
               const std::vector<Attribute>& tested) {
  TeamWork& work = pass.work();
  for (int t = 1; t <= work.table.teams(); ++t) {
    int counted = 0;
    for (int p = 1; p <= work.table.perTeam(); ++p) {
      const Slot s{t, p};
      if (pass.keepLocked(s)) {
        counted += attributeOf(work.occupant(s), attribute) == 1;
        continue;
      }
      const int wanted = counted < wantedWhileBelow ? 1 : 0;
      const std::vector<WantValue> inTurn = {{attribute, wanted}, {attribute, 1 - wanted}};
      const int chosen = pass.placeDirect(s, inTurn, spouseTest, tested);
      counted += chosen != 0 && attributeOf(work.records[chosen], attribute) == 1;
    }
  }
}

// The places of the flighted modes in the order they are visited.
std::vector<Slot> flightedVisits(int teams, int perTeam, int mode) {
  const int half = static_cast<int>(std::floor(teams / 2.0 + 0.1));
  const int p1End = static_cast<int>(std::rint(perTeam / 2.0));
  const int p2Start = static_cast<int>(std::rint(perTeam / 2.0 + 1));
  std::vector<Slot> visits;
  auto block = [&](int fromTeam, int toTeam, int fromPos, int toPos) {
    for (int t = fromTeam; t <= toTeam; ++t)
      for (int p = fromPos; p <= toPos; ++p) visits.push_back({t, p});
  };
  switch (mode) {
    case 1: block(1, teams, 1, perTeam); break;
    case 2:
      block(1, half, 1, p1End);
      block(1, half, p2Start, perTeam);
      block(half + 1, teams, 1, p1End);
      block(half + 1, teams, p2Start, perTeam);
      break;
    case 3:
      block(1, teams, 1, p1End);
      block(1, teams, p2Start, perTeam);
      break;
    case 4:
      block(1, teams, 1, p1End);
      block(half + 1, teams, p2Start, perTeam);
      block(1, half, p2Start, perTeam);
      break;
  }
  // A place is visited once, also where the halves of an odd team overlap.
  std::vector<Slot> once;
  std::set<std::pair<int, int>> seen;
  for (Slot s : visits)
    if (seen.insert({s.team, s.position}).second) once.push_back(s);
  return once;
}

void flightedPass(Pass& pass, int mode, const std::vector<Attribute>& tested) {
  TeamWork& work = pass.work();
  const std::vector<Slot> visits = flightedVisits(work.table.teams(), work.table.perTeam(), mode);
  pass.keepUnvisited(visits);
  for (Slot s : visits) {
    if (pass.keepLocked(s)) continue;
    // The lowest flight that has an accepted candidate, the first in list order within it.
    int chosen = 0;
    for (int i = 1; i <= work.size(); ++i)
      if (pass.isCandidate(i) && (chosen == 0 || work.records[i].FlightNo < work.records[chosen].FlightNo) &&
          pass.accepts(s, i, false, tested))
        chosen = i;
    if (chosen == 0) chosen = pass.firstAccepted(s, [](const TeamWorkRecord&) { return true; }, false, {});
    if (chosen != 0) pass.place(s, chosen);
  }
}

void timePass(Pass& pass, bool spouseTest, const std::vector<Attribute>& tested) {
  TeamWork& work = pass.work();
  struct WantTime {
    int value;
    bool operator()(const TeamWorkRecord& r) const { return r.TimePref == value; }
  };
  const std::vector<WantTime> earliestFirst = {{2}, {3}, {4}};
  for (int t = 1; t <= work.table.teams(); ++t)
    for (int p = 1; p <= work.table.perTeam(); ++p)
      if (!pass.keepLocked({t, p})) pass.placeDirect(Slot{t, p}, earliestFirst, spouseTest, tested);
}

int teamSum(const TeamWork& work, int team) {
  int sum = 0;
  for (int p = 1; p <= work.table.perTeam(); ++p) sum += work.records[work.table.at(team, p)].Hcp;
  return sum;
}

// How many cells of each team held each team number in each earlier trial, so that the rule
// against earlier teammates reads one count a trial instead of walking the team.
class EarlierTeammates {
 public:
  EarlierTeammates(const TeamWork& work, int trial) : trials_(std::max(trial - 1, 0)) {
    for (const TeamWorkRecord& r : work.records)
      for (int t = 1; t <= trials_; ++t)
        lowest_ = std::min(lowest_, r.TrialTeam[t]), highest_ = std::max(highest_, r.TrialTeam[t]);
    counts_.assign(static_cast<std::size_t>(work.table.teams() + 1) * trials_ * (highest_ - lowest_ + 1), 0);
    for (int team = 1; team <= work.table.teams(); ++team)
      for (int p = 1; p <= work.table.perTeam(); ++p) add(team, work.records[work.table.at(team, p)], 1);
  }

  // True when x has played with a player of `team` (its own slot's occupant included) in an
  // earlier trial.
  bool met(const TeamWorkRecord& x, int team) const {
    for (int t = 1; t <= trials_; ++t)
      if (counts_[index(team, t, x.TrialTeam[t])] != 0) return true;
    return false;
  }
  void move(const TeamWorkRecord& r, int from, int to) {
    add(from, r, -1);
    add(to, r, 1);
  }

 private:
  std::size_t index(int team, int t, int value) const {
    return (static_cast<std::size_t>(team) * trials_ + (t - 1)) * (highest_ - lowest_ + 1) + (value - lowest_);
  }
  void add(int team, const TeamWorkRecord& r, int step) {
    for (int t = 1; t <= trials_; ++t) counts_[index(team, t, r.TrialTeam[t])] += step;
  }

  int trials_;
  int lowest_ = 0, highest_ = 0;
  std::vector<int> counts_;
};

// The balancing's scans. Whether a pair of teams offers an exchange depends on the players of
// those two teams alone, so a pair found barren stays barren until one of its teams changes.
// Each high team keeps the low teams not known to be barren with it; a scan visits only those,
// in the scan's order, and finds the same exchange a full scan would.
class BalanceScan {
 public:
  BalanceScan(TeamWork& work, const PairingPriorities& pr, int trial, const TeamProgress& progress)
      : work_(work),
        pr_(pr),
        trial_(trial),
        progress_(progress),
        teams_(work.table.teams()),
        met_(work, trial),
        barren_(static_cast<std::size_t>(teams_ + 1) * (teams_ + 1), 0),
        sums_(teams_ + 1),
        open_(teams_ + 1) {
    for (int t = 1; t <= teams_; ++t) {
      sums_[t] = teamSum(work_, t);
      for (int l = 1; l <= teams_; ++l) open_[t].push_back(l);
    }
  }

  // One scan for the first pair of players whose exchange lowers a difference of team sums.
  bool exchangeOnePair() {
    int low = 0, high = 0, lowSum = 10000, highSum = -10000;
    for (int t = 1; t <= teams_; ++t) {
      if (sums_[t] < lowSum) lowSum = sums_[t], low = t;
      if (sums_[t] > highSum) highSum = sums_[t], high = t;
    }
    reach(high);
    if (tryPair(high, low)) return true;
    for (int t = 1; t <= teams_; ++t)
      if (tryPair(high, t)) return true;
    for (int h = 1; h <= teams_; ++h) {
      reach(h);
      std::vector<int>& open = open_[h];
      std::sort(open.begin(), open.end());
      open.erase(std::unique(open.begin(), open.end()), open.end());
      for (std::size_t i = 0; i < open.size(); ++i) {
        if (!tryPair(h, open[i])) continue;
        std::erase_if(open, [this, h](int l) { return barren(h, l) != 0; });
        return true;
      }
      open.clear();
    }
    return false;
  }

 private:
  char& barren(int h, int l) { return barren_[static_cast<std::size_t>(h) * (teams_ + 1) + l]; }

  void reach(int h) {
    if (h <= highestReached_) return;
    highestReached_ = h;
    if (progress_) progress_(static_cast<long>(trial_ - 1) * teams_ + h);
  }

  bool tryPair(int h, int l) {
    if (barren(h, l)) return false;
    const int spread = sums_[h] - sums_[l];
    const int perTeam = work_.table.perTeam();
    for (int a = 1; spread > 1 && a <= perTeam; ++a)
      for (int b = 1; b <= perTeam; ++b) {
        const TeamWorkRecord& x = work_.records[work_.table.at(h, a)];
        const TeamWorkRecord& y = work_.records[work_.table.at(l, b)];
        const int d = x.Hcp - y.Hcp;
        if (d <= 0 || d >= spread || x.Locked == 1 || y.Locked == 1) continue;
        if (refused(x, y, {h, a}, {l, b})) continue;
        met_.move(x, h, l);
        met_.move(y, l, h);
        std::swap(work_.table.at(h, a), work_.table.at(l, b));
        sums_[h] -= d;
        sums_[l] += d;
        reopen(h);
        reopen(l);
        return true;
      }
    barren(h, l) = 1;
    return false;
  }

  // Team t changed: every pair with it may offer an exchange again.
  void reopen(int t) {
    for (int other = 1; other <= teams_; ++other) {
      if (barren(t, other)) barren(t, other) = 0, open_[t].push_back(other);
      if (barren(other, t)) barren(other, t) = 0, open_[other].push_back(t);
    }
  }

  // The cheap tests first; the spouse test walks both teams' names.
  bool refused(const TeamWorkRecord& x, const TeamWorkRecord& y, Slot high, Slot low) const {
    if ((pr_.groups && x.TeeGroup != y.TeeGroup) || (pr_.gender && x.Sex != y.Sex) || (pr_.cart && x.Cart != y.Cart) ||
        (pr_.flights && x.FlightNo != y.FlightNo) || (pr_.time && x.TimePref != y.TimePref))
      return true;
    return met_.met(x, low.team) || met_.met(y, high.team) || (pr_.spouses && SwapMakesSpouses(work_, high, low));
  }

  TeamWork& work_;
  const PairingPriorities& pr_;
  const int trial_;
  const TeamProgress& progress_;
  const int teams_;
  EarlierTeammates met_;
  std::vector<char> barren_;
  std::vector<int> sums_;
  std::vector<std::vector<int>> open_;  // per high team: low teams not known to be barren
  int highestReached_ = 0;
};

}  // namespace

int FindSpousePair(const TeamWork& work, int team) {
  const int perTeam = work.table.perTeam();
  for (int i = 1; i <= perTeam; ++i)
    for (int j = 1; j <= perTeam; ++j)
      if (i != j && work.records[work.table.at(team, i)].LastName == work.records[work.table.at(team, j)].LastName)
        return i;
  return 0;
}

bool SwapMakesSpouses(const TeamWork& work, Slot a, Slot b) {
  return namesakeInTeam(work, work.records[work.table.at(a.team, a.position)].LastName, b.team, b.position) ||
         namesakeInTeam(work, work.records[work.table.at(b.team, b.position)].LastName, a.team, a.position);
}

void runPlacementPasses(TeamWork& work, const PairingPriorities& pr) {
  if (pr.spouses) spousePass(work);
  if (pr.groups) {
    Pass pass(work, pr);
    spreadPass(pass, Attribute::TeeGroup, work.numTeeGroups, false, {}, false);
  }
  if (pr.gender) {
    Pass pass(work, pr);
    countPass(pass, Attribute::Sex, work.table.perTeam() / 2, pr.spouses, pass.earlierTests(Attribute::Sex));
  }
  if (pr.cart) {
    Pass pass(work, pr);
    countPass(pass, Attribute::Cart, 2, pr.spouses, pass.earlierTests(Attribute::Cart));
  }
  if (pr.flights) {
    Pass pass(work, pr);
    if (pr.flightMode == 0)
      spreadPass(pass, Attribute::Flight, work.numFlights, pr.spouses, pass.earlierTests(Attribute::Flight), true);
    else
      flightedPass(pass, pr.flightMode, pass.earlierTests(Attribute::Flight));
  }
  if (pr.time) {
    Pass pass(work, pr);
    timePass(pass, pr.spouses, pass.allTests());
  }
}

void balanceHandicaps(TeamWork& work, const PairingPriorities& priorities, int trial, const TeamProgress& progress) {
  BalanceScan scan(work, priorities, trial, progress);
  while (scan.exchangeOnePair()) {
  }
}

}  // namespace kr::pairings
