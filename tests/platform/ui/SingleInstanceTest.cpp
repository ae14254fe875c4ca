#include "platform/ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <functional>
#include <memory>

namespace kr::platform {
namespace {

// A title of its own per test run, so copies of other runs are never found.
QString testTitle() {
  return QStringLiteral("Kestrun single-instance test %1").arg(QCoreApplication::applicationPid());
}

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 5000) return false;
    QApplication::processEvents();
    QThread::msleep(10);
  }
  return true;
}

// A copy that finds the name alive neither takes it nor removes it, so the first copy is still
// found after the second has ended.
TEST(SingleInstanceTest, OnlyTheOwnerListensAndAnEndedSecondCopyLeavesTheNameAlive) {
  QWidget firstWindow;
  SingleInstance first(testTitle());
  ASSERT_TRUE(first.listen(&firstWindow));
  {
    QWidget secondWindow;
    SingleInstance second(testTitle());
    EXPECT_TRUE(second.otherCopyRunning());
    EXPECT_FALSE(second.listen(&secondWindow));
  }
  SingleInstance third(testTitle());
  EXPECT_TRUE(third.otherCopyRunning());
}

// Activation brings the window forward as it is: a maximised window stays maximised, a
// minimised one returns to the state it had before.
TEST(SingleInstanceTest, ActivationKeepsTheWindowsState) {
  QWidget window;
  window.showMaximized();
  SingleInstance owner(testTitle());
  ASSERT_TRUE(owner.listen(&window));
  SingleInstance other(testTitle());
  ASSERT_TRUE(other.activateOtherCopy());
  ASSERT_TRUE(waitFor([&window] { return window.isActiveWindow(); }));
  EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));

  window.setWindowState(window.windowState() | Qt::WindowMinimized);
  ASSERT_TRUE(other.activateOtherCopy());
  ASSERT_TRUE(waitFor([&window] { return !window.windowState().testFlag(Qt::WindowMinimized); }));
  EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace kr::platform
