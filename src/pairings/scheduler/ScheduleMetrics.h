#pragma once
// How good a schedule is: pairings (from its builder), time slots and, with two courses, the
// course rotation; and the comparison that decides whether a candidate replaces the best.
#include <vector>

#include "pairings/scheduler/Schedule.h"

namespace kr::pairings {

struct PairingMetrics {
  bool allMet = false;
  int maxRepeat = 1000000;
  int neverMet = 1000000;
};

struct ScheduleMetrics {
  PairingMetrics pairing;
  int maxSlotCount = 1000000;
  int playerSlotSpread = 1000000;
  int slotSpread = 1000000;
  int sameSlotRepeats = 1000000;
  // Two courses only.
  int longestCourseRun = 100000;
  int playersAtLongestRun = 100000;
  int courseRunTotal = 100000;
  int largestPlayerCourseSpread = 10000;
  int totalCourseSpread = 10000;
};

// SlotCount(g, x) over events 1..events: [g][x].
using SlotCounts = std::vector<std::vector<int>>;
SlotCounts slotCounts(const Schedule& schedule, int entities, int events);

// Meetings(x, y) over events 1..events: [x][y].
using Meetings = std::vector<std::vector<int>>;
Meetings meetings(const Schedule& schedule, int entities, int events);
// Max repeat (the most meetings of a pair less 1, never below 0), never-met pairs, all met.
PairingMetrics pairingMetrics(const Meetings& met);

// CourseCount(c, x) for c = 1, 2: [c][x].
using CourseCounts = std::vector<std::vector<int>>;
CourseCounts courseCounts(const Schedule& schedule, int entities, int events);
// Each entity's longest run of one course ended by a change of course before the last event.
std::vector<int> endedCourseRuns(const Schedule& schedule, int entities, int events);

// The slot and course metrics of a schedule; the pairing metrics are the builder's.
ScheduleMetrics measure(const Schedule& schedule, const SchedulerInput& input, const PairingMetrics& pairing);

// True when the candidate replaces the best. Not transitive: a lower max repeat beats a lower
// never-met count and the other way round.
bool isBetter(const ScheduleMetrics& candidate, const ScheduleMetrics& best, bool twoCourses);

}  // namespace kr::pairings
