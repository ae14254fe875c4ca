/*
 * Checks how rotations are built, measured and compared over a number of events. Small schedules
 * are written by hand so that the expected counts can be worked out on paper, while longer ones
 * from the greedy builder and the search are checked for holding each entity once per event. A
 * Schedule is indexed by event, group and position, all starting at 1. RotationSearch builds a
 * candidate, compares it with the best so far and reports the ones it keeps, until its iterations
 * are used up or finish is called. Random sources get fixed seeds, so the drawn choices can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "pairings/scheduler/RotationSearch.h"

namespace kr::pairings {
namespace {

// A stop flag that stays false, for the tests that call the building phases directly and want them
// to run to their end.
const std::atomic<bool> kRunning{false};

// Reads positions 1 and 2 of each group, so it suits schedules with two to a group. The order of
// groups and of the two positions is kept and takes part in comparisons.
std::vector<std::pair<int, int>> pairsOfEvent(const Schedule& s, int e) {
  std::vector<std::pair<int, int>> pairs;
  for (int g = 1; g <= s.groups(); ++g) pairs.push_back({s.at(e, g, 1), s.at(e, g, 2)});
  return pairs;
}

Schedule roundRobinOfEight(int seed) {
  Schedule s(kRoundRobinEvents, 4, 2);
  BuildRoundRobin(s, {1, 8}, seed);
  return s;
}

TEST(RotationScheduler, RoundRobinOfEightMeetsEveryPairOnceInSevenEvents) {
  const Schedule s = roundRobinOfEight(1);
  EXPECT_EQ(pairsOfEvent(s, 1), (std::vector<std::pair<int, int>>{{1, 2}, {4, 6}, {3, 7}, {5, 8}}));
  // Seven events of four pairs are 28 meetings, just the 8 * 7 / 2 pairs there are. Counting stops
  // at event 7 because the rounds then repeat: events 8 and 50 both lie a multiple of 7 after
  // event 1.
  const Meetings met = meetings(s, 8, 7);
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y < x; ++y) EXPECT_EQ(met[x][y], 1) << x << "-" << y;
  EXPECT_EQ(pairsOfEvent(s, 8), pairsOfEvent(s, 1));
  EXPECT_EQ(pairsOfEvent(s, 50), pairsOfEvent(s, 1));
}

TEST(RotationScheduler, SeedThreeStartsWithTheSixthRoundOfSeedOne) {
  const Schedule seeded = roundRobinOfEight(3);
  EXPECT_EQ(pairsOfEvent(seeded, 1), (std::vector<std::pair<int, int>>{{3, 5}, {2, 6}, {1, 7}, {4, 8}}));
  const Schedule first = roundRobinOfEight(1);
  // Round r of seed 3 is round (r + 4) % 7 + 1 of seed 1: r = 1 gives 6, r = 2 gives 7 and r = 3
  // wraps round to 1.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(pairsOfEvent(seeded, r), pairsOfEvent(first, (r + 4) % 7 + 1)) << r;
}

TEST(RotationScheduler, SeedsStayWithinTheRotationRange) {
  RandomSource random(1);
  struct Case {
    int range, fixed, previous;
    bool first;
    int seed;
  };
  // A range of 0 gives seed 1. A fixed seed is taken as it is, but 5 with a range of 2 is cut to
  // 3, one above the range. With first false the previous seed 4 comes back.
  const Case cases[] = {{0, 0, 0, true, 1}, {7, 3, 0, true, 3}, {2, 5, 0, true, 3}, {7, 0, 4, false, 4}};
  for (const Case& c : cases) {
    SchedulerInput in;
    in.rotationRange = c.range;
    in.fixedSeed = c.fixed;
    EXPECT_EQ(roundRobinSeed(in, c.previous, c.first, random), c.seed) << c.range << " " << c.fixed;
  }
  SchedulerInput drawn;
  drawn.rotationRange = 7;
  // Without a fixed seed the value is drawn, so many draws are checked against the bounds 1 and
  // range + 1 = 8.
  for (int i = 0; i < 50; ++i) {
    const int seed = roundRobinSeed(drawn, 0, true, random);
    EXPECT_GE(seed, 1);
    EXPECT_LE(seed, 8);
  }
}

TEST(RotationScheduler, OddGroupCountsGiveEvenEventsTheExtraCourseOneGroup) {
  EXPECT_EQ(courseOneGroups(3, 1), 1);
  EXPECT_EQ(courseOneGroups(3, 2), 2);
  EXPECT_EQ(courseOneGroups(4, 2), 2);
  EXPECT_EQ(courseOneGroups(1, 1), 0);
  // The result is false for course 1 and true for course 2. Group 2 of three is on course 1 in
  // event 2, which has two groups there, and on course 2 in event 1, which has one.
  EXPECT_FALSE(CourseOfGroup(3, 2, 2));
  EXPECT_TRUE(CourseOfGroup(3, 1, 2));
}

// Events ({1,2},{3,4}), ({1,3},{2,4}), ({1,2},{3,4}).
TEST(RotationScheduler, MetricsOfThreeEventsOfFour) {
  Schedule s(3, 2, 2);
  const int events[3][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2, 3, 4}};
  for (int e = 1; e <= 3; ++e)
    for (int i = 0; i < 4; ++i) s.at(e, i / 2 + 1, i % 2 + 1) = events[e - 1][i];
  SchedulerInput in{.entities = 4, .perGroup = 2, .events = 3};
  // Pairs 1-2 and 3-4 meet twice, which is one repeat, and pairs 1-4 and 2-3 never meet.
  const PairingMetrics pairing = pairingMetrics(meetings(s, 4, 3));
  EXPECT_EQ(pairing.maxRepeat, 1);
  EXPECT_EQ(pairing.neverMet, 2);
  EXPECT_FALSE(pairing.allMet);
  const ScheduleMetrics m = measure(s, in, pairing);
  // Entity 1 is in group 1 three times and entity 4 never, while 2 and 3 split 2 to 1. Per player
  // the spreads are 3 + 1 + 1 + 3 = 8, and per group 3 + 3 = 6. Entities 1 and 4 each stay in
  // their group twice in a row, giving 4 repeats.
  EXPECT_EQ(m.maxSlotCount, 3);
  EXPECT_EQ(m.playerSlotSpread, 8);
  EXPECT_EQ(m.slotSpread, 6);
  EXPECT_EQ(m.sameSlotRepeats, 4);
}

TEST(RotationScheduler, CourseMetricsCountRunsAndSpreads) {
  // Two groups an event: group 1 on course 1. Entity 1 and 2 play group 1, 1, 1, 2; 3 and 4 the rest.
  Schedule s(4, 2, 2);
  const int first[] = {1, 1, 1, 2};
  for (int e = 1; e <= 4; ++e) {
    const int g = first[e - 1];
    s.at(e, g, 1) = 1, s.at(e, g, 2) = 2, s.at(e, 3 - g, 1) = 3, s.at(e, 3 - g, 2) = 4;
  }
  SchedulerInput in{.entities = 4, .perGroup = 2, .events = 4, .courses = 2};
  const ScheduleMetrics m = measure(s, in, {});
  // A run counts the repeats after its first event, so three events in a row on one course are a
  // run of 2.
  EXPECT_EQ(m.longestCourseRun, 2);
  EXPECT_EQ(m.playersAtLongestRun, 8);  // all four runs of 2 end by a change before event 4
  EXPECT_EQ(m.courseRunTotal, 8);
  EXPECT_EQ(m.largestPlayerCourseSpread, 2);
  // Each course is played three times by two entities and once by the others, a spread of 2 per
  // course. The four entities add 2 each.
  EXPECT_EQ(m.totalCourseSpread, 2 + 2 + 8);
  // Entities count from 1, so element 0 is unused and stays 0.
  EXPECT_EQ(endedCourseRuns(s, 4, 4), (std::vector<int>{0, 2, 2, 2, 2}));
}

// Leaves the course fields at their defaults, which suits comparisons made for one course.
ScheduleMetrics metrics(int repeat, int never, int slot, int playerSpread, int spread, int same, bool allMet = false) {
  ScheduleMetrics m;
  m.pairing = {allMet, repeat, never};
  m.maxSlotCount = slot;
  m.playerSlotSpread = playerSpread;
  m.slotSpread = spread;
  m.sameSlotRepeats = same;
  return m;
}

TEST(RotationScheduler, ComparisonOfCandidateWithBest) {
  struct Case {
    const char* what;
    ScheduleMetrics candidate, best;
    bool better;
  };
  const ScheduleMetrics base = metrics(1, 5, 3, 8, 6, 4);
  // A default ScheduleMetrics stands for having no best yet and must lose to a first candidate.
  // Fewer repeats or fewer never-met pairs win even if the other got worse, unless that gives up a
  // best in which all have met. Slot figures count after the pairings are found equal.
  const Case cases[] = {
      {"first candidate", base, ScheduleMetrics{}, true},
      {"lower repeat, more never-met", metrics(0, 9, 3, 8, 6, 4), base, true},
      {"lower never-met, higher repeat", metrics(2, 4, 3, 8, 6, 4), base, true},
      {"higher repeat", metrics(2, 5, 1, 0, 0, 0), base, false},
      {"all met against all met lost", metrics(0, 0, 1, 0, 0, 0, false), metrics(1, 0, 3, 8, 6, 4, true), false},
      {"lower max slot count", metrics(1, 5, 2, 9, 9, 9), base, true},
      {"higher max slot count", metrics(1, 5, 4, 0, 0, 0), base, false},
      {"lower player spread, equal spread", metrics(1, 5, 3, 7, 6, 9), base, true},
      {"lower player spread, higher spread", metrics(1, 5, 3, 7, 7, 0), base, false},
      {"equal spreads, fewer repeats", metrics(1, 5, 3, 8, 6, 3), base, true},
      {"identical", base, base, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isBetter(c.candidate, c.best, false), c.better) << c.what;
  // Not transitive: each of the two beats the other.
  const ScheduleMetrics a = metrics(0, 5, 3, 8, 6, 4), b = metrics(1, 3, 3, 8, 6, 4);
  // Here a has fewer repeats and b fewer never-met pairs. The winner thus depends on which one is
  // offered second, and isBetter can't serve as the ordering for std::sort.
  EXPECT_TRUE(isBetter(a, b, false));
  EXPECT_TRUE(isBetter(b, a, false));
}

TEST(RotationScheduler, TwoCoursesCompareTheCourseRotationFirst) {
  ScheduleMetrics best = metrics(1, 5, 3, 8, 6, 4);
  best.largestPlayerCourseSpread = 2, best.longestCourseRun = 2, best.playersAtLongestRun = 4;
  best.courseRunTotal = 6, best.totalCourseSpread = 10;
  // Copies the best and changes the named fields, so the fields a case doesn't mention are equal
  // and cannot decide it.
  auto with = [&](auto change) {
    ScheduleMetrics m = best;
    change(m);
    return m;
  };
  EXPECT_TRUE(isBetter(with([](auto& m) { m.largestPlayerCourseSpread = 1, m.pairing.maxRepeat = 3; }), best, true));
  EXPECT_FALSE(isBetter(with([](auto& m) { m.longestCourseRun = 3, m.pairing.maxRepeat = 0; }), best, true));
  EXPECT_TRUE(isBetter(with([](auto& m) { m.totalCourseSpread = 9; }), best, true));
  // A higher total course spread leaves the decision to the pairings.
  EXPECT_TRUE(isBetter(with([](auto& m) { m.totalCourseSpread = 12, m.pairing.neverMet = 4; }), best, true));
  EXPECT_FALSE(isBetter(with([](auto& m) { m.totalCourseSpread = 12; }), best, true));
}

TEST(RotationScheduler, SlotExchangeNeedsBothGroupsToGainAGroupSize) {
  struct Case {
    int dd, hh, dh, hd;
    bool wanted;
  };
  // The cases fit dd >= X + hd together with hh > X + dh, for X = 4. {6, 6, 1, 2} passes with 6 >=
  // 6 and 6 > 5, while {6, 5, 1, 1} fails because 5 > 5 is false.
  const Case cases[] = {{6, 6, 1, 1, true},  {5, 6, 1, 2, false}, {6, 5, 1, 1, false}, {6, 6, 1, 2, true},
                        {6, 6, 2, 2, false}, {4, 5, 0, 0, true},  {3, 9, 0, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(slotExchangeWanted(4, c.dd, c.hh, c.dh, c.hd), c.wanted) << c.dd << c.hh << c.dh << c.hd;
  // A group against itself: D_d = H_d, never D_d >= X + H_d.
  for (int v : {0, 3, 10}) EXPECT_FALSE(slotExchangeWanted(2, v, v, v, v));
}

// Each entity once per event, X to a group.
void expectProperSchedule(const Schedule& s, const SchedulerInput& in) {
  for (int e = 1; e <= in.events; ++e) {
    // A multiset keeps duplicates, which a set would hide. The size check further down then finds
    // entries that belong to no entity, such as an unfilled place.
    std::multiset<int> seen;
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p) seen.insert(s.at(e, g, p));
    for (int x = 1; x <= in.entities; ++x) EXPECT_EQ(seen.count(x), 1u) << "event " << e << " entity " << x;
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(in.entities));
  }
}

SchedulerInput inputOf(int n, int x, int events, int courses) {
  SchedulerInput in{.entities = n, .perGroup = x, .events = events, .courses = courses};
  // Puts all entities into one rotation group and one time slot group, so neither grouping narrows
  // the choice.
  in.rotationGroups = {{1, n}};
  in.timeSlotGroups = {{1, n}};
  return in;
}

TEST(RotationScheduler, KeptSchedulesHoldEachEntityOncePerEvent) {
  const SchedulerInput inputs[] = {inputOf(8, 2, 5, 1),  inputOf(12, 4, 3, 1), inputOf(12, 3, 4, 2),
                                   inputOf(16, 4, 5, 2), inputOf(4, 4, 3, 2),  inputOf(10, 2, 9, 2)};
  for (const SchedulerInput& in : inputs) {
    RandomSource random(2);
    RotationSearch search(in, random);
    int kept = 0;
    // The callback checks each schedule at the moment it is kept, including those that a later
    // iteration replaces.
    search.run(3, {}, [&](const KeptSchedule& k) {
      ++kept;
      expectProperSchedule(k.schedule, in);
    });
    EXPECT_GE(kept, 1) << in.entities << "/" << in.perGroup;
  }
}

TEST(RotationScheduler, GreedyOfTwelveInFoursomesOverOneEvent) {
  RandomSource random(4);
  const GreedyResult r = BuildGreedyGroups(inputOf(12, 4, 1, 1), random, kRunning);
  // In a single event no pair can meet twice. Three foursomes hold 3 * 6 = 18 of the 66 pairs, so
  // the other 48 have not met.
  EXPECT_EQ(r.pairing.maxRepeat, 0);
  EXPECT_GT(r.pairing.neverMet, 0);
  EXPECT_FALSE(r.pairing.allMet);
}

// One group an event on two courses: every odd event has no course-1 group; the slot phase
// must still end.
TEST(RotationScheduler, SlotPhaseEndsWithOneGroupOnTwoCourses) {
  RandomSource random(9);
  const SchedulerInput in = inputOf(4, 4, 3, 2);
  Schedule s = BuildGreedyGroups(in, random, kRunning).schedule;
  ImproveTimeSlots(s, in, random, kRunning);
  expectProperSchedule(s, in);
}

TEST(RotationScheduler, SameSeedAndIterationsGiveTheSameSchedule) {
  auto searchWith = [](std::uint64_t seed) {
    RandomSource random(seed);
    RotationSearch search(inputOf(12, 4, 4, 1), random);
    search.run(2);
    // The lambda returns a copy of the schedule, which is needed because the search ends with the
    // lambda. Both runs start from a new random source, as a shared one would have moved on.
    return search.best()->schedule;
  };
  EXPECT_EQ(searchWith(21), searchWith(21));
}

TEST(RotationScheduler, FinishedDuringAnIterationDropsItsCandidate) {
  RandomSource random(3);
  RotationSearch search(inputOf(12, 4, 4, 1), random);
  search.run(1);
  // Copied, so that the best after the refused offer can be compared with the best before it.
  const KeptSchedule first = *search.best();
  // Has to be built before finish, since buildCandidate gives nothing afterwards. This is the
  // state of a search that is stopped in the middle of an iteration.
  std::optional<RotationSearch::Candidate> candidate = search.buildCandidate();
  ASSERT_TRUE(candidate);
  candidate->metrics = metrics(0, 0, 0, 0, 0, 0, true);  // better than anything
  search.finish();
  EXPECT_FALSE(search.offer(std::move(*candidate), 2));
  EXPECT_EQ(search.best()->iteration, first.iteration);
  EXPECT_EQ(search.best()->schedule, first.schedule);
  EXPECT_FALSE(search.buildCandidate());
}

TEST(RotationScheduler, FinishFromAnotherThreadEndsTheSearchQuickly) {
  RandomSource random(5);
  RotationSearch search(inputOf(40, 4, 8, 1), random);
  std::atomic<long> kept{0};
  // The counter is atomic because the worker raises it while this thread polls it. Waiting for the
  // first kept schedule makes sure that there is a best to look at after the stop.
  std::thread worker([&] { search.run(kMostIterations, {}, [&](const KeptSchedule&) { ++kept; }); });
  while (kept.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto asked = std::chrono::steady_clock::now();
  search.finish();
  // The join comes before best is read, so the worker can no longer be changing it, and before the
  // ASSERT, which could otherwise leave the test with a running thread.
  worker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
  ASSERT_TRUE(search.best());
  expectProperSchedule(search.best()->schedule, search.input());
}

}  // namespace
}  // namespace kr::pairings
