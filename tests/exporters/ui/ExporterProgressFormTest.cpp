// The exporters' progress windows.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include "exporters/ui/AVToXMLForm.h"
#include "exporters/ui/KRToXMLForm.h"
#include "platform/ui/Twips.h"
#include "shared/ui/Working.h"

namespace kr::exporters {
namespace {

TEST(KRToXMLForm, ShowsWorkingWithoutWindowButtonsAndNamesTheWork) {
  KRToXMLForm form;
  form.showBeforeWork();
  EXPECT_EQ(form.windowTitle(), "Working...");
  EXPECT_EQ(form.size(), QSize(platform::twipsToPixels(8904), platform::twipsToPixels(2496)));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  const auto* caption = form.Working1->findChild<QLabel*>("WorkingLabel");
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->isVisible());
  EXPECT_EQ(caption->text(), "Exporting players...");
  EXPECT_TRUE(form.rect().contains(form.Working1->geometry()));
  form.Working1->WorkingTimer(0, 0, "", 0);
}

TEST(AVToXMLForm, ShowsWorkingInTheCentreOfTheScreen) {
  AVToXMLForm form;
  form.showBeforeWork({});
  EXPECT_EQ(form.windowTitle(), "Working...");
  EXPECT_EQ(form.size(), QSize(platform::twipsToPixels(6192), platform::twipsToPixels(1176)));
  EXPECT_EQ(form.frameGeometry().center(), QApplication::primaryScreen()->availableGeometry().center());
  EXPECT_TRUE(form.rect().contains(form.Working1->geometry()));
}

}  // namespace
}  // namespace kr::exporters
