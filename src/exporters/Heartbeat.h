#pragma once
// The exporter's sign of life: the work calls step() for each golfer, roster or course it
// visits, and once five seconds have passed since the last write, `alive` is written anew
// with the time of day. A program that waits for the exporter gives up when `alive` stops
// changing, so an export that hangs stops ticking.
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/BasicDate.h"

namespace kr::exporters {

class Heartbeat {
 public:
  using Clock = std::function<platform::Date()>;
  using Write = std::function<void(std::string_view stamp)>;
  static constexpr double kIntervalSeconds = 5;

  // The five seconds count from construction, the start of the work.
  Heartbeat(Clock clock, Write write);
  void step();

 private:
  Clock clock_;
  Write write_;
  platform::Date lastWrite_;
};

// The time of day of a moment as a stamp; its date part is that of day zero (18991230), and
// only its change matters to the reader.
std::string aliveStamp(platform::Date now);

}  // namespace kr::exporters
