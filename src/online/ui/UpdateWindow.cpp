/*
 * Shows the time spent on an update as a bar, one step a second; it does not measure how much has
 * been downloaded. start() clears the bar and sets the clock and timer going, tick() moves the bar
 * to the clock's reading, and closing stops the timer. The ticks need a caller that lets events
 * run.
 */
#include "online/ui/UpdateWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {
constexpr int kRange = 100;
}

UpdateWindow::UpdateWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("Update");
  setWindowTitle("Update");
  auto* layout = new QVBoxLayout(this);
  auto* title = new platform::TextLabel("Updating...", this);
  title->setObjectName("WorkingTitle");
  working_ = new QProgressBar(this);
  working_->setObjectName("Working");
  working_->setRange(0, kRange);
  working_->setTextVisible(false);
  layout->addWidget(title);
  layout->addWidget(working_);
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &UpdateWindow::tick);
  shared::ApplyFonts(this);
  setFixedWidth(platform::twipsToPixels(4800));
}

void UpdateWindow::start() {
  working_->setValue(0);
  started_.start();
  timer_->start(1000);
  show();
  QCoreApplication::processEvents();
}

int UpdateWindow::secondsShown() const { return working_->value(); }

// Reads the clock instead of counting ticks, so ticks held up by blocking work are made good: 3400
// ms gives 3. From 100 seconds on the bar stays full.
void UpdateWindow::tick() {
  const auto seconds = static_cast<int>(started_.elapsed() / 1000);
  if (seconds >= 1) working_->setValue(std::min(seconds, kRange));
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
  timer_->stop();
  working_->setValue(0);
  event->accept();
}

}  // namespace kr::online
