/*
 * Runs the search loop: build a candidate, measure it, and keep it when it beats the best so far.
 * The stop flag is read without a lock by the builders, while the best schedule and its metrics
 * are guarded by the mutex. finish() sets the flag under that mutex, so once it returns no further
 * candidate is kept.
 */
#include "pairings/scheduler/RotationSearch.h"

namespace kr::pairings {

RotationSearch::RotationSearch(SchedulerInput input, RandomSource& random) : input_(std::move(input)), random_(random) {
  if (input_.events <= 0) input_.events = 1;
}

std::optional<RotationSearch::Candidate> RotationSearch::buildCandidate() {
  Candidate c;
  PairingMetrics pairing;
  if (input_.perGroup == 2) {
    c.schedule = Schedule(input_.storedEvents(), input_.groups(), 2);
    int seed = 0;
    bool first = true;
    for (const EntityRange& group : input_.rotationGroups) {
      // Each rotation group passes its seed on to the next one.
      seed = roundRobinSeed(input_, seed, first, random_);
      first = false;
      BuildRoundRobin(c.schedule, group, seed);
    }
    c.seed = seed;
    pairing = {true, 0, 0};
  } else {
    GreedyResult greedy = BuildGreedyGroups(input_, random_, stop_);
    // A stopped greedy build returns an empty schedule, so the flag is tested before the result is
    // used.
    if (stop_.load()) return std::nullopt;
    c.schedule = std::move(greedy.schedule);
    pairing = greedy.pairing;
  }
  if (input_.courses == 2) AssignCourses(c.schedule, input_);
  ImproveTimeSlots(c.schedule, input_, random_, stop_);
  if (stop_.load()) return std::nullopt;
  c.metrics = measure(c.schedule, input_, pairing);
  return c;
}

bool RotationSearch::offer(Candidate candidate, long iteration,
                           const std::function<void(const KeptSchedule&)>& onKept) {
  std::lock_guard lock(mutex_);
  // The flag is tested again under the lock, since finish() may have run after the candidate was
  // built.
  if (stop_.load()) return false;
  if (!isBetter(candidate.metrics, bestMetrics_, input_.courses == 2)) return false;
  bestMetrics_ = candidate.metrics;
  best_ = KeptSchedule{std::move(candidate.schedule), candidate.metrics, iteration, candidate.seed};
  // The callback runs with the mutex held, so other threads calling best() or finish() wait for
  // it.
  if (onKept) onKept(*best_);
  return true;
}

void RotationSearch::run(long most, const std::function<void(long)>& onIteration,
                         const std::function<void(const KeptSchedule&)>& onKept) {
  for (long k = 1; k <= most && !stop_.load(); ++k) {
    if (onIteration) onIteration(k);
    std::optional<Candidate> candidate = buildCandidate();
    if (!candidate) return;
    offer(std::move(*candidate), k, onKept);
  }
}

void RotationSearch::finish() {
  std::lock_guard lock(mutex_);
  stop_.store(true);
}

std::optional<KeptSchedule> RotationSearch::best() const {
  std::lock_guard lock(mutex_);
  return best_;
}

}  // namespace kr::pairings
