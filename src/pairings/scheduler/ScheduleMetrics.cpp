/*
 * Scores a schedule in plain numbers and decides whether one score beats another. The counting
 * functions walk the cells into tables indexed from 1, leaving place 0 unused, and skip a cell
 * whose entity is outside 1..entities. `measure` condenses those tables into metrics and takes the
 * pairing figures ready made from its caller; `isBetter` then compares two results in a fixed
 * order of priority. The number of events to count is passed apart from the schedule, because
 * 2-somes store 50 events whatever was asked for; it must not exceed the events stored.
 */
#include "pairings/scheduler/ScheduleMetrics.h"

#include <algorithm>

namespace kr::pairings {

namespace {

// The course (1 or 2) of every entity in every event: [e][x].
std::vector<std::vector<int>> coursesPlayed(const Schedule& s, int entities, int events) {
  // A 0 left in the table means that the entity has no place in that event.
  std::vector<std::vector<int>> played(static_cast<std::size_t>(events + 1), std::vector<int>(entities + 1, 0));
  for (int e = 1; e <= events; ++e)
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p) {
        const int x = s.at(e, g, p);
        if (x >= 1 && x <= entities) played[e][x] = CourseOfGroup(s.groups(), e, g) ? 2 : 1;
      }
  return played;
}

// Highest less lowest from index `from` on. Tables by entity pass 1, since their unused 0 in front
// would pull the minimum down: {0, 3, 5, 4} gives 5 - 3 = 2 from index 1, but 5 from index 0.
int spread(const std::vector<int>& values, std::size_t from) {
  if (values.size() <= from) return 0;
  const auto [low, high] = std::minmax_element(values.begin() + static_cast<long>(from), values.end());
  return *high - *low;
}

// Lower is better, higher is not; equal decides nothing.
enum class Verdict { Better, NotBetter, Tie };
Verdict lowerWins(int candidate, int best) {
  if (candidate < best) return Verdict::Better;
  if (candidate > best) return Verdict::NotBetter;
  return Verdict::Tie;
}

}  // namespace

// Covers the stored events, not just those asked for. An entity found twice in one event keeps the
// later group.
std::vector<std::vector<int>> groupsOfEntities(const Schedule& s, int entities) {
  std::vector<std::vector<int>> groupOf(static_cast<std::size_t>(s.events() + 1), std::vector<int>(entities + 1, 0));
  for (int e = 1; e <= s.events(); ++e)
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p) {
        const int x = s.at(e, g, p);
        if (x >= 1 && x <= entities) groupOf[e][x] = g;
      }
  return groupOf;
}

SlotCounts slotCounts(const Schedule& s, int entities, int events) {
  SlotCounts counts(static_cast<std::size_t>(s.groups() + 1), std::vector<int>(entities + 1, 0));
  for (int e = 1; e <= events; ++e)
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p) {
        const int x = s.at(e, g, p);
        if (x >= 1 && x <= entities) ++counts[g][x];
      }
  return counts;
}

Meetings meetings(const Schedule& s, int entities, int events) {
  Meetings met(static_cast<std::size_t>(entities + 1), std::vector<int>(entities + 1, 0));
  for (int e = 1; e <= events; ++e)
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p)
        for (int q = 1; q < p; ++q) {
          // With q below p each pair of a group is seen once, so a group of 4 gives 6 pairs;
          // writing both halves keeps the table symmetric.
          const int x = s.at(e, g, p), y = s.at(e, g, q);
          if (x < 1 || y < 1 || x > entities || y > entities) continue;
          ++met[x][y];
          ++met[y][x];
        }
  return met;
}

// Reads one half of the symmetric table, so a pair counts once among those never met. A pair that
// met 3 times makes a max repeat of 2.
PairingMetrics pairingMetrics(const Meetings& met) {
  PairingMetrics m{true, 0, 0};
  int most = 0;
  const int n = static_cast<int>(met.size()) - 1;
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y < x; ++y) {
      most = std::max(most, met[x][y]);
      if (met[x][y] == 0) ++m.neverMet;
    }
  m.allMet = m.neverMet == 0;
  m.maxRepeat = std::max(0, most - 1);
  return m;
}

CourseCounts courseCounts(const Schedule& s, int entities, int events) {
  CourseCounts counts(3, std::vector<int>(entities + 1, 0));
  const auto played = coursesPlayed(s, entities, events);
  for (int e = 1; e <= events; ++e)
    for (int x = 1; x <= entities; ++x)
      if (played[e][x] != 0) ++counts[played[e][x]][x];
  return counts;
}

// A run counts repeats, not events: courses 1, 1, 1, 2 give 2. A run still open at the last event
// is not recorded, so 1, 2, 2, 2 gives 0.
std::vector<int> endedCourseRuns(const Schedule& s, int entities, int events) {
  const auto played = coursesPlayed(s, entities, events);
  std::vector<int> ended(entities + 1, 0);
  for (int x = 1; x <= entities; ++x) {
    int run = 0;
    for (int e = 2; e <= events; ++e) {
      if (played[e][x] == played[e - 1][x]) {
        ++run;
      } else {
        ended[x] = std::max(ended[x], run);
        run = 0;
      }
    }
  }
  return ended;
}

// Needs at least one entity, as the maximum below is read from a non-empty row.
ScheduleMetrics measure(const Schedule& s, const SchedulerInput& input, const PairingMetrics& pairing) {
  const int n = input.entities;
  const int events = input.events;
  ScheduleMetrics m;
  m.pairing = pairing;
  const SlotCounts counts = slotCounts(s, n, events);
  m.maxSlotCount = 0;
  m.playerSlotSpread = 0;
  m.slotSpread = 0;
  for (int g = 1; g <= s.groups(); ++g) {
    m.maxSlotCount = std::max(m.maxSlotCount, *std::max_element(counts[g].begin() + 1, counts[g].end()));
    // Sums over the groups how unevenly the entities share each time slot; the loop below sums how
    // unevenly each entity is spread over the slots.
    m.slotSpread += spread(counts[g], 1);
  }
  for (int x = 1; x <= n; ++x) {
    std::vector<int> ofEntity;
    for (int g = 1; g <= s.groups(); ++g) ofEntity.push_back(counts[g][x]);
    m.playerSlotSpread += spread(ofEntity, 0);
  }
  const auto groupOf = groupsOfEntities(s, n);
  m.sameSlotRepeats = 0;
  // Adds one whenever an entity has the same group number in two consecutive events.
  for (int e = 1; e < events; ++e)
    for (int x = 1; x <= n; ++x) m.sameSlotRepeats += groupOf[e][x] == groupOf[e + 1][x];
  // With one course the course fields keep their high defaults; `isBetter` reads them only when
  // told there are two courses.
  if (input.courses != 2) return m;

  const CourseCounts courses = courseCounts(s, n, events);
  const int courseSpreadSum = spread(courses[1], 1) + spread(courses[2], 1);
  int playerCourseSpreadSum = 0;
  m.largestPlayerCourseSpread = 0;
  for (int x = 1; x <= n; ++x) {
    // Three events on one course and one on the other make a difference of 2.
    const int own = std::abs(courses[1][x] - courses[2][x]);
    playerCourseSpreadSum += own;
    m.largestPlayerCourseSpread = std::max(m.largestPlayerCourseSpread, own);
  }
  m.totalCourseSpread = courseSpreadSum + playerCourseSpreadSum;

  const auto played = coursesPlayed(s, n, events);
  m.longestCourseRun = 0;
  m.courseRunTotal = 0;
  for (int x = 1; x <= n; ++x) {
    int run = 0;
    for (int e = 2; e <= events; ++e) {
      // Courses 1, 1, 1, 2, 2 give runs 1, 2, 0, 1: three repeats for the total and a longest run
      // of 2.
      run = played[e][x] == played[e - 1][x] ? run + 1 : 0;
      m.courseRunTotal += run > 0;
      m.longestCourseRun = std::max(m.longestCourseRun, run);
    }
  }
  const std::vector<int> ended = endedCourseRuns(s, n, events);
  // The count is weighted by the run length: three entities at a longest run of 2 give 6. It is 0
  // when the longest run is reached only in runs still open at the last event.
  m.playersAtLongestRun =
      m.longestCourseRun * static_cast<int>(std::count(ended.begin() + 1, ended.end(), m.longestCourseRun));
  return m;
}

bool isBetter(const ScheduleMetrics& c, const ScheduleMetrics& b, bool twoCourses) {
  // A best in which all pairs met is not given up for one in which some did not, whatever the
  // courses say.
  if (!c.pairing.allMet && b.pairing.allMet) return false;
  if (twoCourses) {
    // The first of these four that differs decides; later ones matter only on a tie.
    for (auto [candidate, best] :
         {std::pair{c.largestPlayerCourseSpread, b.largestPlayerCourseSpread},
          std::pair{c.longestCourseRun, b.longestCourseRun}, std::pair{c.playersAtLongestRun, b.playersAtLongestRun},
          std::pair{c.courseRunTotal, b.courseRunTotal}}) {
      const Verdict v = lowerWins(candidate, best);
      if (v != Verdict::Tie) return v == Verdict::Better;
    }
    // A higher total course spread goes on to the pairings and time slots.
    if (c.totalCourseSpread < b.totalCourseSpread) return true;
  }
  // Either figure being lower is enough, even if the other is higher: 2 repeats with 5 never met
  // replaces 3 with 4. This test must therefore stand before the one for higher figures.
  if (c.pairing.maxRepeat < b.pairing.maxRepeat || c.pairing.neverMet < b.pairing.neverMet) return true;
  if (c.pairing.maxRepeat > b.pairing.maxRepeat || c.pairing.neverMet > b.pairing.neverMet) return false;
  const Verdict slots = lowerWins(c.maxSlotCount, b.maxSlotCount);
  if (slots != Verdict::Tie) return slots == Verdict::Better;
  // One spread may not be bought with the other: a candidate lower in one and higher in the other
  // is refused.
  const bool noneHigher = c.playerSlotSpread <= b.playerSlotSpread && c.slotSpread <= b.slotSpread;
  if (noneHigher && (c.playerSlotSpread < b.playerSlotSpread || c.slotSpread < b.slotSpread)) return true;
  // Here both spreads are equal if neither is higher, so the slot repeats break the tie. A full
  // tie returns false and the earlier schedule stays.
  return noneHigher && c.sameSlotRepeats < b.sameSlotRepeats;
}

}  // namespace kr::pairings
