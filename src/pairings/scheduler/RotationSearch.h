#pragma once
// The play-with-all search: builds candidate schedules one after another and keeps each one
// that is better than the best so far, until it is finished or the iteration limit is reached.
// It runs in a worker thread; `finish` may be called from any thread. Keeping a schedule and
// finishing share one lock, so the best after `finish` is the last one kept before it and a
// candidate still being built is dropped.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "pairings/scheduler/RotationBuilders.h"

namespace kr::pairings {

inline constexpr long kMostIterations = 10'000'000;

struct KeptSchedule {
  Schedule schedule;
  ScheduleMetrics metrics;
  long iteration = 0;
  int seed = 0;  // the last rotation group's seed (2-somes)
};

class RotationSearch {
 public:
  RotationSearch(SchedulerInput input, RandomSource& random);

  // Iterations 1..most, unless finished earlier. `onIteration` hears each iteration's number as
  // it starts, `onKept` each schedule kept (both on the searching thread).
  void run(long most = kMostIterations, const std::function<void(long)>& onIteration = {},
           const std::function<void(const KeptSchedule&)>& onKept = {});
  void finish();
  bool finished() const { return stop_.load(); }
  std::optional<KeptSchedule> best() const;
  const SchedulerInput& input() const { return input_; }

  // One candidate with its metrics; nothing when finished while it was built.
  struct Candidate {
    Schedule schedule;
    ScheduleMetrics metrics;
    int seed = 0;
  };
  std::optional<Candidate> buildCandidate();
  // Keeps the candidate when it is better than the best and the search is not finished.
  bool offer(Candidate candidate, long iteration, const std::function<void(const KeptSchedule&)>& onKept = {});

 private:
  SchedulerInput input_;
  RandomSource& random_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  ScheduleMetrics bestMetrics_;
  std::optional<KeptSchedule> best_;
};

}  // namespace kr::pairings
