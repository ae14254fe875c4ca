#include "exporters/Heartbeat.h"

#include <cmath>

#include "shared/DateStamps.h"

namespace kr::exporters {

namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

Heartbeat::Heartbeat(Clock clock, Write write)
    : clock_(std::move(clock)), write_(std::move(write)), lastWrite_(clock_()) {}

void Heartbeat::step() {
  const platform::Date now = clock_();
  const double elapsed = (now - lastWrite_) * kSecondsPerDay;
  // A clock set back also writes, so the heartbeat never stalls behind it.
  if (elapsed < kIntervalSeconds && elapsed >= 0) return;
  lastWrite_ = now;
  write_(aliveStamp(now));
}

std::string aliveStamp(platform::Date now) {
  const platform::Date timeOfDay = now - std::floor(now);
  return shared::DateToStamp(timeOfDay);
}

}  // namespace kr::exporters
