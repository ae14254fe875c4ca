#pragma once
// The steps of one candidate of the rotation search: the round robin of 2-somes, the greedy
// groups of larger X-somes, the course assignment and the time-slot improvement. Each draws from
// the source it is handed; the long ones stop early when `stop` is set (their result is then
// dropped by the caller).
#include <atomic>

#include "pairings/scheduler/ScheduleMetrics.h"
#include "pairings/teams/RandomSource.h"

namespace kr::pairings {

// The seed a rotation group's round robin starts from: the fixed seed, else for the first group
// a draw of 1..R + 1 and for a later group the previous one's; never above R + 1.
int roundRobinSeed(const SchedulerInput& input, int previousSeed, bool firstGroup, RandomSource& random);

// The matches of one rotation group over 50 events, written into the schedule.
void BuildRoundRobin(Schedule& schedule, EntityRange group, int seed);

// The best of 1..300 greedy attempts over the input's events; empty schedule when stopped.
struct GreedyResult {
  Schedule schedule;
  PairingMetrics pairing;
};
GreedyResult BuildGreedyGroups(const SchedulerInput& input, RandomSource& random, const std::atomic<bool>& stop);

// Orders each event's groups so that its course-1 groups come first, spreading each entity over
// both courses.
void AssignCourses(Schedule& schedule, const SchedulerInput& input);

// Exchanges whole groups within a time-slot group of an event while that evens out the entities'
// time slots, until a patience of 15000 to 164999 fruitless tries runs out.
void ImproveTimeSlots(Schedule& schedule, const SchedulerInput& input, RandomSource& random,
                      const std::atomic<bool>& stop);

// The exchange rule of two groups d and h of one event: D_d, H_h are the slot counts of each
// group's entities in their own slot, D_h and H_d those in the other's slot.
inline bool slotExchangeWanted(int perGroup, int dd, int hh, int dh, int hd) {
  return dd >= perGroup + hd && perGroup + dh < hh;
}

// The range of groups (first, last) of time-slot group i (1-based) in event e.
EntityRange timeSlotGroupRange(const SchedulerInput& input, int groups, int event, int index);
int timeSlotGroupCount(const SchedulerInput& input);

}  // namespace kr::pairings
