#include "platform/ui/NetworkWait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

#include "online/standin/OnlineFixture.h"

namespace kr::online {
namespace {

using Clock = std::chrono::steady_clock;

QWidget* waitWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "NetworkWait") return window;
  }
  return nullptr;
}

class NetworkWaitTest : public standin::OnlineFixture {
 protected:
  // The pump the online services program installs (and leaves installed).
  void SetUp() override {
    OnlineFixture::SetUp();
    platform::setEventPump([] { QCoreApplication::processEvents(); });
  }
};

TEST_F(NetworkWaitTest, AServerThatNeverAnswersIsLeftAtOnceWithCancelWhileTheWindowThatAskedIsDisabled) {
  const platform::NetworkWait::Installed installed;
  QWidget working;  // the backup window, disabled while it works
  working.show();
  working.setEnabled(false);
  auto http = client();
  services.nextDelayed(std::chrono::seconds(60));

  QString shownText;
  double shownAfter = 0;
  const auto start = Clock::now();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* wait = waitWindow();
    // A filled shownText also marks the window as handled, so later ticks neither overwrite the
    // time nor click again.
    if (!wait || !wait->isVisible() || !shownText.isEmpty()) return;
    shownAfter = std::chrono::duration<double>(Clock::now() - start).count();
    shownText = wait->findChild<QLabel*>("WaitText")->text();
    auto* cancel = wait->findChild<QPushButton*>("CancelButton");
    EXPECT_TRUE(cancel->isEnabled());
    cancel->click();
  });
  poll.start(100);
  const std::string reply = http->WebService(host + "/WebServices/BackupLogin.ashx", "kavro", "");
  const auto took = Clock::now() - start;

  EXPECT_GE(shownAfter, platform::NetworkWait::kShowAfterSeconds);
  EXPECT_TRUE(shownText.startsWith("Waiting for 127.0.0.1 to answer...")) << shownText.toStdString();
  EXPECT_LT(took, std::chrono::seconds(3));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the reply open.
  EXPECT_EQ(reply.rfind(std::string("Error Msg: ") + platform::kCancelledText, 0), 0u) << reply;
  ASSERT_NE(waitWindow(), nullptr);
  EXPECT_FALSE(waitWindow()->isVisible());

  // A quick request shows no window at all.
  shownText.clear();
  // The poll still runs and shownText is empty again, so a tick that saw the window would fill it.
  EXPECT_EQ(http->WebService(host + "/WebServices/BackupLogin.ashx", "kavro", "", {{"idclub", "00123"}}), "yes");
  EXPECT_TRUE(shownText.isEmpty());
}

}  // namespace
}  // namespace kr::online
