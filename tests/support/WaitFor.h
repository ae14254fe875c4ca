#pragma once
// Runs the event loop until a condition holds (a timer-driven window has done its part) or
// the time is up; the condition's last value.
#include <QCoreApplication>
#include <QElapsedTimer>

namespace kr::testing {

template <class Condition>
bool waitFor(Condition done, int milliseconds = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace kr::testing
