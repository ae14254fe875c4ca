#include "online/ui/VNtoTZ.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "shared/DateStamps.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;

class VNtoTZWindow : public standin::OnlineFixture {
 protected:
  bool ended = false;
  std::unique_ptr<VNtoTZ> window;

  void SetUp() override {
    OnlineFixture::SetUp();
    fs::create_directories(folder / "XML");
    fs::create_directories(folder / "VNData" / "website");
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    fs::create_directories(services.root() / "webdata" / "123");
    std::ofstream(services.root() / "webdata" / "123" / "~index.xml") << "<root><Tree/></root>";
    // Just the first line is the title; the second is there to show that it does not reach the
    // box.
    folder.write("VNData/WebsiteName.txt", "Pine Valley Golf Club\r\nignored");
    ProgramValues values;
    values.programFolder = folder.path();
    values.customerNumber = "00123";
    window = std::make_unique<VNtoTZ>(values, [this] { ended = true; });
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setClient(client());
    ASSERT_TRUE(window->Form_Load());
  }
};

TEST_F(VNtoTZWindow, ShowsTheSitesTitleAndPublishNowRunsOnceAndEnds) {
  EXPECT_EQ(window->windowTitle(), "Publish Vantor to Tarvish (2012.06)");
  auto* title = window->findChild<QLineEdit*>("WebsiteName");
  EXPECT_EQ(title->text(), "Pine Valley Golf Club");
  EXPECT_EQ(title->maxLength(), 50);
  title->setText("  Pine Valley  ");
  window->show();
  window->findChild<QPushButton*>("PublishButton")->click();
  for (const char* name : {"CancelButton", "ResetButton", "PublishButton"})
    EXPECT_FALSE(window->findChild<QPushButton*>(name)->isVisible()) << name;
  // At most 50 passes of up to 20 ms each, so a run that never ends fails the next check rather
  // than hanging the test.
  for (int i = 0; i < 50 && !ended; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(ended);
  // The title is stored without its outer blanks, and the old second line is gone.
  EXPECT_EQ(kr::testing::TempFolder::read(folder / "VNData" / "WebsiteName.txt"), "Pine Valley\r\n");
}

}  // namespace
}  // namespace kr::online
