#pragma once
// A rotation schedule: for each event the groups in which the entities (players or teams,
// numbered 1..n) play, X to a group. A group's number in its event is its time slot; with two
// courses the first b(e) groups of event e play the first course.
#include <vector>

namespace kr::pairings {

// The events a round robin of 2-somes keeps, whatever the number of events asked for.
inline constexpr int kRoundRobinEvents = 50;

struct EntityRange {
  int first = 0;
  int last = 0;
};

struct SchedulerInput {
  int entities = 0;                         // n, a multiple of perGroup
  int perGroup = 0;                         // X
  int events = 1;                           // E
  int courses = 1;                          // 1 or 2
  std::vector<EntityRange> rotationGroups;  // used for 2-somes
  std::vector<EntityRange> timeSlotGroups;  // one course: groups ceil(first / 2) .. ceil(last / 2)
  int rotationRange = 0;                    // R
  int fixedSeed = 0;                        // 0 draws one

  int groups() const { return perGroup > 0 ? entities / perGroup : 0; }
  // The events a candidate holds: 50 for 2-somes, else E.
  int storedEvents() const { return perGroup == 2 ? kRoundRobinEvents : events; }
};

class Schedule {
 public:
  Schedule() = default;
  Schedule(int events, int groups, int perGroup)
      : events_(events),
        groups_(groups),
        perGroup_(perGroup),
        cells_(static_cast<std::size_t>(events * groups * perGroup), 0) {}
  int events() const { return events_; }
  int groups() const { return groups_; }
  int perGroup() const { return perGroup_; }
  int& at(int e, int g, int p) { return cells_[index(e, g, p)]; }
  int at(int e, int g, int p) const { return cells_[index(e, g, p)]; }
  // Exchanges the whole entity lists of two groups of one event.
  void swapGroups(int e, int g, int h) {
    for (int p = 1; p <= perGroup_; ++p) std::swap(at(e, g, p), at(e, h, p));
  }
  bool operator==(const Schedule&) const = default;

 private:
  std::size_t index(int e, int g, int p) const {
    return static_cast<std::size_t>(((e - 1) * groups_ + (g - 1)) * perGroup_ + (p - 1));
  }
  int events_ = 0;
  int groups_ = 0;
  int perGroup_ = 0;
  std::vector<int> cells_;
};

// b(e): the groups of event e on the first course.
inline int courseOneGroups(int groups, int event) { return groups / 2 + (event % 2 == 0 && groups % 2 == 1 ? 1 : 0); }
// True for a group of the second course.
inline bool CourseOfGroup(int groups, int event, int group) { return group > courseOneGroups(groups, event); }

// GroupOf(e, x) for events 1..events of the schedule; entities 1..n (0 where an entity is missing).
std::vector<std::vector<int>> groupsOfEntities(const Schedule& schedule, int entities);

}  // namespace kr::pairings
