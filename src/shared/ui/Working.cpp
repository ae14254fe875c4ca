/*
 * Shows the progress of a long task as two stacked labels, a coloured bar behind a see-through
 * caption, and holds the wait cursor meanwhile. A run goes through WorkingTimer: the start call
 * lays out the labels, works out the bar width per step and notes the time, later calls widen the
 * bar, and the stop call hides both labels. The start must come first, since the step calls use
 * the width, time and delay it stored.
 */
#include "shared/ui/Working.h"

#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <chrono>

namespace kr::shared {

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {
constexpr std::uint32_t kBarColor = 0x0080FF80;
constexpr double kBarInsetTwips = 30;
constexpr double kCaptionMarginTwips = 25;
constexpr double kHeightMarginTwips = 50;
}  // namespace

Working::Working(QWidget* parent) : QWidget(parent) {
  workingLabel_ = new QLabel(this);
  workingLabel_->setObjectName("WorkingLabel");
  workingLabel_->setFrameShape(QFrame::Box);
  workingLabel_->setAttribute(Qt::WA_TranslucentBackground);
  QFont font("DejaVu Sans");
  font.setPointSizeF(8.25);
  font.setBold(true);
  workingLabel_->setFont(font);
  workingLabel_->setStyleSheet("color: black;");

  workingTime_ = new QLabel(this);
  workingTime_->setObjectName("WorkingTime");
  workingTime_->setAutoFillBackground(true);
  QPalette palette = workingTime_->palette();
  palette.setColor(QPalette::Window, platform::fromOleColor(kBarColor));
  workingTime_->setPalette(palette);
  // The bar lies behind the caption, whose translucent background lets it show through.
  workingTime_->lower();

  workingLabel_->hide();
  workingTime_->hide();
  resize(twipsToPixels(4000), twipsToPixels(330));
}

// A control destroyed during a run still takes its wait cursor off the application.
Working::~Working() { restoreCursor(); }

void Working::WorkingTimer(double flag, double range, const std::string& Title, int delay) {
  if (flag == -1) {
    // Qt stacks override cursors, so a second start without a stop must not push another;
    // restoreCursor pops just one.
    if (!waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
    fitToControl();
    workingLabel_->setText(platform::qs(Title));
    workingLabel_->show();
    workingTime_->resize(0, workingLabel_->height());
    workingTime_->show();
    // With a caption 3030 twips wide and range 100 a step is (3030 - 30) / 100 = 30 twips, so flag
    // 50 makes the bar 1500 twips wide. A range of 0 keeps the former step and avoids a division
    // by zero.
    if (range > 0) stepTwips_ = (pixelsToTwips(workingLabel_->width()) - kBarInsetTwips) / range;
    started_ = secondsNow();
    delay_ = delay;
  } else if (flag == 0) {
    workingLabel_->hide();
    workingTime_->hide();
    restoreCursor();
  } else if (secondsNow() - started_ >= delay_) {
    workingTime_->resize(std::max(0, twipsToPixels(flag * stepTwips_)), workingLabel_->height());
  }
}

void Working::SetFontName(const std::string& name) {
  QFont font = workingLabel_->font();
  font.setFamily(platform::qs(name));
  workingLabel_->setFont(font);
}

double Working::secondsNow() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Working::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitToControl();
}

void Working::fitToControl() {
  const int widthMargin = twipsToPixels(kCaptionMarginTwips);
  const int heightMargin = twipsToPixels(kHeightMarginTwips);
  if (width() > widthMargin) workingLabel_->resize(width() - widthMargin, workingLabel_->height());
  if (height() > widthMargin) {
    workingLabel_->resize(workingLabel_->width(), std::max(0, height() - heightMargin));
    workingTime_->resize(workingTime_->width(), std::max(0, height() - heightMargin));
  }
}

void Working::restoreCursor() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = false;
}

}  // namespace kr::shared
