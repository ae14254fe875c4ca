/*
 * Keeps one process-wide pump callback in a function-local static, built on first use, and runs it
 * when one is set.
 */
#include "platform/runtime/EventPump.h"

namespace kr::platform {

namespace {

std::function<void()>& installed() {
  static std::function<void()> pump;
  return pump;
}

}  // namespace

void setEventPump(std::function<void()> pump) { installed() = std::move(pump); }

void pumpEvents() {
  if (installed()) installed()();
}

bool eventPumpInstalled() { return static_cast<bool>(installed()); }

}  // namespace kr::platform
