#pragma once
// The scheduler window's input and result properties, apart from the window: the rules by which
// the inputs are taken and the result tables filled from a kept schedule.
#include <string>
#include <vector>

#include "pairings/scheduler/RotationSearch.h"

namespace kr::pairings {

class SchedulerSetup {
 public:
  // Inputs; pPlayersOrTeams before pCourses and pSeed.
  void SetpPairingWhat(std::string word) { pairingWhat_ = std::move(word); }
  void SetpXSomes(int x) { input_.perGroup = x; }
  void SetpPlayersOrTeams(int n) { input_.entities = n; }
  void SetpEvents(int events) { input_.events = events <= 0 ? 1 : events; }
  // Rotation group `index` covers entities first..last; the list ends at `index`. Also lowers
  // the random rotation range to last - first when that is smaller.
  void SetpGroups(int index, int first, int last);
  void SetpTimeSlotGroups(int index, int first, int last);
  void SetpCourses(int courses) { input_.courses = input_.entities <= 2 ? 1 : courses; }
  // A fixed seed (0 draws one); the random rotation range becomes n - 1.
  void SetpSeed(int seed);

  const std::string& pPairingWhat() const { return pairingWhat_; }
  const SchedulerInput& input() const { return input_; }

  // Results of the kept schedule, for entities 1..n and events 1..50.
  void publish(const KeptSchedule& kept);
  int pOpposingTeam(int entity, int event) const { return cell(opposing_, entity, event); }
  // An event beyond the schedule reads as group 1.
  int pTeeTime(int entity, int event) const;
  bool pCourse(int entity, int event) const { return cell(course_, entity, event) != 0; }
  int pSeed() const { return seed_; }

 private:
  int cell(const std::vector<int>& table, int entity, int event) const;
  int& cell(std::vector<int>& table, int entity, int event);

  std::string pairingWhat_;
  SchedulerInput input_;
  std::vector<int> opposing_, teeTime_, course_;
  int seed_ = 0;
};

// The pairing summary: "Maximum of r repeats in E events." and the never-met pairs; with all
// pairs met it ends " All <word>s play together".
std::string pairingSummary(int maxRepeats, int events, int neverMet, const std::string& pairingWhat);

}  // namespace kr::pairings
