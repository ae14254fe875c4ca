/*
 * Collects the scheduler's inputs and turns a kept schedule into flat tables read by entity and
 * event. The entity count must be set before the seed, which derives the rotation range from it,
 * and before `publish`, which sizes the tables by it. Rotation groups only lower that range, so a
 * seed set after them widens it again.
 */
#include "pairings/scheduler/SchedulerSetup.h"

#include <algorithm>

namespace kr::pairings {

namespace {

void resizeTo(std::vector<EntityRange>& list, int index, int first, int last) {
  // An index below 1 is ignored. Setting an earlier index again drops the later ranges, and
  // skipped ones stay 0..0.
  if (index < 1) return;
  list.resize(static_cast<std::size_t>(index));
  list[static_cast<std::size_t>(index - 1)] = {first, last};
}

}  // namespace

void SchedulerSetup::SetpGroups(int index, int first, int last) {
  resizeTo(input_.rotationGroups, index, first, last);
  // A range of 11 becomes 5 for entities 1..6; a reversed group gives 0, not a negative range.
  input_.rotationRange = std::max(0, std::min(input_.rotationRange, last - first));
}

void SchedulerSetup::SetpTimeSlotGroups(int index, int first, int last) {
  resizeTo(input_.timeSlotGroups, index, first, last);
}

void SchedulerSetup::SetpSeed(int seed) {
  input_.fixedSeed = seed;
  input_.rotationRange = std::max(0, input_.entities - 1);
}

int SchedulerSetup::cell(const std::vector<int>& table, int entity, int event) const {
  if (entity < 1 || entity > input_.entities || event < 1 || event > kRoundRobinEvents) return 0;
  // Each entity owns 50 consecutive places: entity 2 in event 3 is at 50 + 2 = 52. Before the
  // first `publish` the tables are empty and read as 0.
  const std::size_t at = static_cast<std::size_t>((entity - 1) * kRoundRobinEvents + event - 1);
  return at < table.size() ? table[at] : 0;
}

// Does no range check; `publish` sizes the tables and checks entity and event first.
int& SchedulerSetup::cell(std::vector<int>& table, int entity, int event) {
  return table[static_cast<std::size_t>((entity - 1) * kRoundRobinEvents + event - 1)];
}

int SchedulerSetup::pTeeTime(int entity, int event) const {
  const int group = cell(teeTime_, entity, event);
  return group == 0 ? 1 : group;
}

void SchedulerSetup::publish(const KeptSchedule& kept) {
  const std::size_t size = static_cast<std::size_t>(std::max(0, input_.entities) * kRoundRobinEvents);
  opposing_.assign(size, 0);
  teeTime_.assign(size, 0);
  course_.assign(size, 0);
  const Schedule& s = kept.schedule;
  for (int e = 1; e <= std::min(s.events(), kRoundRobinEvents); ++e)
    for (int g = 1; g <= s.groups(); ++g)
      for (int p = 1; p <= s.perGroup(); ++p) {
        const int x = s.at(e, g, p);
        if (x < 1 || x > input_.entities) continue;
        // 3 - p is the other position of a pair: 1 gives 2 and 2 gives 1.
        if (s.perGroup() == 2) cell(opposing_, x, e) = s.at(e, g, 3 - p);
        cell(teeTime_, x, e) = g;
        cell(course_, x, e) = CourseOfGroup(s.groups(), e, g) ? -1 : 0;
      }
  seed_ = kept.seed;
}

std::string pairingSummary(int maxRepeats, int events, int neverMet, const std::string& pairingWhat) {
  std::string text = "Maximum of " + std::to_string(maxRepeats) + " repeats in " + std::to_string(events) +
                     " events.\n\nNumber of pairings that do not see each other: " + std::to_string(neverMet) + "\n\n";
  if (neverMet == 0) text += " All " + pairingWhat + "s play together";
  return text;
}

}  // namespace kr::pairings
