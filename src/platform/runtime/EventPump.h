#pragma once
// What long work runs while it waits so that a program's windows stay live: a program with
// windows installs its event loop here (empty by default, as in tests and tools).
//
//   const auto code = runWhilePumping([&] { return unzipAll(archive, folder); });
//
// runs the work on a thread of its own and lets the events run about every 50 ms until it
// has ended; the work must not touch windows or the prompt seam.
#include <chrono>
#include <functional>
#include <future>
#include <utility>

namespace kr::platform {

void setEventPump(std::function<void()> pump);
// Runs the installed pump once (nothing when none is installed).
void pumpEvents();
bool eventPumpInstalled();

inline constexpr std::chrono::milliseconds kPumpInterval{50};

template <class Work>
auto runWhilePumping(Work work) {
  if (!eventPumpInstalled()) return work();
  auto result = std::async(std::launch::async, std::move(work));
  while (result.wait_for(kPumpInterval) != std::future_status::ready) pumpEvents();
  return result.get();
}

}  // namespace kr::platform
