// The exporters' progress windows.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "exporters/ui/AVToXMLForm.h"
#include "exporters/ui/ExporterApplication.h"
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

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

TEST(KRToXMLForm, RepaintsWhileALongExportRuns) {
  KRToXMLForm form;
  form.showBeforeWork();
  const PaintCounter paints(&form);
  int steps = 0;
  const std::function<void()> step = repaintingStep([&steps] { ++steps; });
  // One second of export: a golfer every 2 ms, the window asked to repaint before each, as
  // the desktop does when another window moves over it. Painted only after the work, the
  // window would stay black for its whole length.
  QElapsedTimer clock;
  clock.start();
  int calls = 0;
  while (clock.elapsed() < 1000) {
    form.update();
    step();
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(steps, calls);         // every step of the work still counts
  EXPECT_GE(paints.count, 10);     // about one repaint each 50 ms
  EXPECT_LT(paints.count, calls);  // not one per golfer
}

}  // namespace
}  // namespace kr::exporters
