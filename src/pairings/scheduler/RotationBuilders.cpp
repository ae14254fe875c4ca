/*
 * Builds and refines the schedule of one search candidate. Pairs come from a computed round robin,
 * larger groups from repeated greedy attempts that keep the meeting counts low. The later steps
 * only exchange whole groups within an event, so who plays with whom stays as built.
 * AssignCourses() has to run before ImproveTimeSlots() when there are two courses, because the
 * latter takes the first groups of an event as course 1 and exchanges only inside each course's
 * range. Entity, group, event and place numbers start at 1, which is why the tables have an unused
 * element 0.
 */
#include "pairings/scheduler/RotationBuilders.h"

#include <algorithm>

namespace kr::pairings {

namespace {

constexpr int kMostAttempts = 300;
constexpr int kLeastPatience = 15000;
constexpr int kPatienceRange = 150000;

// Turns an entity number into the number of its pair: entities 5 and 6 both give 3.
int halfUp(int value) { return (value + 1) / 2; }

// Round(i, j) of a round robin of N entities (M = N - 1 rounds) under seed s; 1-based.
std::vector<std::vector<int>> roundTable(int n, int seed) {
  const int m = n - 1;
  std::vector<std::vector<int>> round(static_cast<std::size_t>(n + 1), std::vector<int>(n + 1, 0));
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= m; ++j) {
      // The sum is folded into 1..m, which works for seeds from 1 to m + 3. With n = 4 and seed 1,
      // entities 1 and 2 meet in round 1, 1 and 3 in round 2, 2 and 3 in round 3.
      int v = seed + i + j - 3;
      if (v > 2 * m) v -= 2 * m;
      if (v > m) v -= m;
      if (v < 1) v += m;
      round[i][j] = v;
    }
  // The diagonal holds the round in which entity i has no partner among the first m, so it meets
  // entity n then. With n = 4 and seed 1 that puts 3 against 4 in round 1. The diagonal rounds are
  // all different only because m is odd.
  for (int i = 1; i <= m; ++i) round[i][n] = round[n][i] = round[i][i];
  return round;
}

struct Attempt {
  std::vector<std::vector<int>> groupOf;  // [e][x]
  PairingMetrics pairing;
};

// An attempt must be no worse in both counts and better in one. Against a kept 3 repeats and 5
// never met, 3 and 4 wins, but 2 and 6 does not. Equal attempts leave the earlier one in place.
bool replacesKept(const PairingMetrics& a, const PairingMetrics& kept) {
  if (a.maxRepeat > kept.maxRepeat || a.neverMet > kept.neverMet) return false;
  return a.maxRepeat < kept.maxRepeat || a.neverMet < kept.neverMet;
}

// One greedy attempt; false when stopped.
bool greedyAttempt(const SchedulerInput& in, RandomSource& random, const std::atomic<bool>& stop, Attempt& out) {
  const int n = in.entities, x = in.perGroup, groups = in.groups();
  // Meeting counts are kept symmetric and run over all events of the attempt, so later events
  // avoid the pairs of earlier ones.
  Meetings met(static_cast<std::size_t>(n + 1), std::vector<int>(n + 1, 0));
  out.groupOf.assign(static_cast<std::size_t>(in.events + 1), std::vector<int>(n + 1, 0));
  std::vector<int> placed;
  std::vector<char> used(n + 1);
  for (int e = 1; e <= in.events; ++e) {
    if (stop.load(std::memory_order_relaxed)) return false;
    std::fill(used.begin(), used.end(), 0);
    for (int g = 1; g <= groups; ++g) {
      placed.clear();
      for (int p = 1; p <= x; ++p) {
        auto score = [&](int entity) {
          int sum = 0;
          for (int other : placed) sum += met[entity][other];
          return sum;
        };
        int kept = 0, keptScore = 0;
        auto test = [&](int entity) {
          if (used[entity]) return;
          const int s = score(entity);
          // A tie goes to the entity tested last. The first place of a group scores 0 for
          // everyone, so the sweep ends on the highest free number and the random draws after it
          // can replace that choice.
          if (kept == 0 || s <= keptScore) kept = entity, keptScore = s;
        };
        for (int entity = 1; entity <= n; ++entity) test(entity);
        // The draws bring variety only among equally good choices, since a higher score never
        // replaces the kept one.
        for (int d = 0; d < x; ++d) test(random.draw(n));
        used[kept] = 1;
        out.groupOf[e][kept] = g;
        for (int other : placed) {
          ++met[kept][other];
          ++met[other][kept];
        }
        placed.push_back(kept);
      }
    }
  }
  out.pairing = pairingMetrics(met);
  return true;
}

}  // namespace

int roundRobinSeed(const SchedulerInput& input, int previousSeed, bool firstGroup, RandomSource& random) {
  int seed = input.fixedSeed;
  if (seed == 0) seed = firstGroup ? static_cast<int>(input.rotationRange * random.next() + 1) : previousSeed;
  // The cap applies to a fixed seed too: with a range of 5, a fixed seed of 9 becomes 6.
  return std::min(seed, input.rotationRange + 1);
}

void BuildRoundRobin(Schedule& schedule, EntityRange group, int seed) {
  const int n = group.last - group.first + 1;
  // An odd or too small group writes nothing to the schedule.
  if (n < 2 || n % 2 != 0) return;
  const int m = n - 1;
  const auto round = roundTable(n, seed);
  // match[r] = list of (side 1, side 2) in match order.
  std::vector<std::vector<std::pair<int, int>>> matches(static_cast<std::size_t>(m + 1));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) matches[round[i][j]].push_back({j, i});
  // Group 5..8 starts at schedule group 3, right after the pairs of entities 1 to 4.
  const int firstGroup = halfUp(group.first);
  for (int e = 1; e <= schedule.events(); ++e) {
    // The rounds repeat after m events: four entities play round 1 again in event 4.
    const int r = (e - 1) % m + 1;
    for (std::size_t c = 0; c < matches[r].size(); ++c) {
      const int g = firstGroup + static_cast<int>(c);
      if (g > schedule.groups()) break;
      schedule.at(e, g, 1) = group.first + matches[r][c].first - 1;
      schedule.at(e, g, 2) = group.first + matches[r][c].second - 1;
    }
  }
}

GreedyResult BuildGreedyGroups(const SchedulerInput& in, RandomSource& random, const std::atomic<bool>& stop) {
  const int attempts = static_cast<int>(kMostAttempts * random.next() + 1);
  Attempt kept, attempt;
  for (int a = 1; a <= attempts; ++a) {
    if (!greedyAttempt(in, random, stop, attempt)) return {};
    // The first attempt is always kept, as there is nothing to compare it with. The swap leaves
    // the old tables in attempt, where the next greedyAttempt() overwrites them.
    if (a == 1 || replacesKept(attempt.pairing, kept.pairing)) std::swap(kept, attempt);
  }
  GreedyResult result{Schedule(in.events, in.groups(), in.perGroup), kept.pairing};
  std::vector<int> filled(static_cast<std::size_t>(in.groups() + 1));
  for (int e = 1; e <= in.events; ++e) {
    std::fill(filled.begin(), filled.end(), 0);
    for (int x = 1; x <= in.entities; ++x) {
      const int g = kept.groupOf[e][x];
      // Places fill in order of entity number, not in the order of picking. Group 0 marks an
      // entity that was not placed in this event.
      if (g >= 1 && filled[g] < in.perGroup) result.schedule.at(e, g, ++filled[g]) = x;
    }
  }
  return result;
}

void AssignCourses(Schedule& s, const SchedulerInput& in) {
  const int groups = s.groups();
  // These counts run across events, while the chosen flags start afresh in each one.
  std::vector<int> courseOne(in.entities + 1, 0);
  std::vector<char> chosen(static_cast<std::size_t>(groups + 1));
  for (int e = 1; e <= in.events; ++e) {
    std::fill(chosen.begin(), chosen.end(), 0);
    for (int k = 0; k < courseOneGroups(groups, e); ++k) {
      int best = 0, lowest = 0;
      for (int g = 1; g <= groups; ++g) {
        if (chosen[g]) continue;
        for (int p = 1; p <= s.perGroup(); ++p) {
          const int x = s.at(e, g, p);
          const int count = x >= 1 && x <= in.entities ? courseOne[x] : 0;
          // A group is judged by its single member with the fewest course-1 rounds: counts 0 and 3
          // go before 1 and 1. Empty places count as 0, and ties go to the lower group number.
          if (best == 0 || count < lowest) best = g, lowest = count;
        }
      }
      if (best == 0) break;
      chosen[best] = 1;
      for (int p = 1; p <= s.perGroup(); ++p) {
        const int x = s.at(e, best, p);
        if (x >= 1 && x <= in.entities) ++courseOne[x];
      }
    }
    for (int g = 1; g <= groups; ++g) {
      if (!chosen[g]) continue;
      // Each chosen group trades places with the first unchosen one before it. Chosen groups 2 and
      // 4 become 1 and 4, then 1 and 2. The flags are swapped along with the groups, or the next
      // search would find the wrong place.
      for (int h = 1; h <= groups; ++h)
        if (!chosen[h]) {
          if (h < g) {
            s.swapGroups(e, g, h);
            std::swap(chosen[g], chosen[h]);
          }
          break;
        }
    }
  }
}

int timeSlotGroupCount(const SchedulerInput& input) {
  return input.courses == 2 ? 2 : static_cast<int>(input.timeSlotGroups.size());
}

EntityRange timeSlotGroupRange(const SchedulerInput& input, int groups, int event, int index) {
  if (input.courses == 2) {
    const int b = courseOneGroups(groups, event);
    return index == 1 ? EntityRange{1, b} : EntityRange{b + 1, groups};
  }
  const EntityRange& range = input.timeSlotGroups[static_cast<std::size_t>(index - 1)];
  // Entities 5..8 give groups 3..4. After clamping, the range can be empty, with first above last.
  return {std::max(1, halfUp(range.first)), std::min(groups, halfUp(range.last))};
}

void ImproveTimeSlots(Schedule& s, const SchedulerInput& in, RandomSource& random, const std::atomic<bool>& stop) {
  const int x = in.perGroup;
  const int slotGroups = timeSlotGroupCount(in);
  if (slotGroups <= 0 || in.events <= 0) return;
  SlotCounts counts = slotCounts(s, in.entities, in.events);
  auto sumOver = [&](int e, int ofGroup, int inSlot) {
    int sum = 0;
    for (int p = 1; p <= x; ++p) {
      const int entity = s.at(e, ofGroup, p);
      if (entity >= 1 && entity <= in.entities) sum += counts[inSlot][entity];
    }
    return sum;
  };
  auto move = [&](int e, int g, int from, int to) {
    for (int p = 1; p <= x; ++p) {
      const int entity = s.at(e, g, p);
      if (entity < 1 || entity > in.entities) continue;
      --counts[from][entity];
      ++counts[to][entity];
    }
  };
  const int patience = static_cast<int>(kPatienceRange * random.next() + kLeastPatience);
  int tries = 0;
  while (tries <= patience) {
    if (stop.load(std::memory_order_relaxed)) return;
    const int a = random.draw(in.events);
    const EntityRange range = timeSlotGroupRange(in, s.groups(), a, random.draw(slotGroups));
    const int c = range.last - range.first + 1;
    // A time-slot group without groups in this event moves nothing: a fruitless try.
    if (c <= 0) {
      ++tries;
      continue;
    }
    const int d = static_cast<int>(c * random.next() + range.first);
    for (int n = 0; n < c; ++n) {
      const int h = static_cast<int>(c * random.next() + range.first);
      ++tries;
      const int dd = sumOver(a, d, d), hh = sumOver(a, h, h), dh = sumOver(a, d, h), hd = sumOver(a, h, d);
      // With 2 per group, dd 5, hd 3, hh 4 and dh 1 pass: 5 >= 5 and 3 < 4. The exchange makes dd
      // and dh 3 each. A group drawn against itself never passes, because dd cannot reach perGroup
      // + dd.
      if (slotExchangeWanted(x, dd, hh, dh, hd)) {
        // Both count updates read the members from the schedule, so they must come before
        // swapGroups().
        move(a, d, d, h);
        move(a, h, h, d);
        s.swapGroups(a, d, h);
        // Each success restarts the patience, so the search ends only after a long run without an
        // exchange.
        tries = 0;
        break;
      }
    }
  }
}

}  // namespace kr::pairings
