/*
 * Shows a wait notice that is driven by repeated calls of waited() and taken away by ended().
 * Before the threshold waited() does nothing; after it, the text changes at most once per whole
 * second. Cancel runs the callback given at construction, and the window itself stays up until
 * ended().
 */
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/TextLabel.h"
#include "platform/ui/WindowPlacement.h"

namespace kr::platform {

WaitWindow::WaitWindow(const QString& title, std::function<void()> cancel)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      cancel_(std::move(cancel)) {
  setObjectName("WaitWindow");
  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  text_ = new TextLabel(this);
  text_->setObjectName("WaitText");
  text_->setMinimumWidth(360);
  text_->setWordWrap(true);
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cancelButton_ = new QPushButton("Cancel", this);
  cancelButton_->setObjectName("CancelButton");
  buttons->addWidget(cancelButton_);
  layout->addLayout(buttons);
  // The window keeps the size its layout asks for, so it follows the wrapped text and cannot be
  // resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cancelButton_, &QPushButton::clicked, this, &WaitWindow::cancelRequest);
}

WaitWindow::~WaitWindow() = default;

void WaitWindow::waited(double elapsedSeconds, const QString& what) {
  if (elapsedSeconds < kShowAfterSeconds) return;
  // Truncated to whole seconds: past the threshold, 7.2 and 7.9 both count as 7, and the second
  // call returns early.
  const int seconds = static_cast<int>(elapsedSeconds);
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  // A disabled button means Cancel was pressed, and the count must not overwrite "Cancelling...".
  if (cancelButton_->isEnabled()) text_->setText(QString("Waiting for %1... %2 s").arg(what).arg(seconds));
  if (!isVisible()) {
    adjustSize();
    const QRect over = waitingWindowArea();
    if (over.isValid()) centreOn(this, over);
    show();
    raise();
  }
}

void WaitWindow::ended() {
  // No elapsed second equals -1, so the next wait sets its text even if it starts at the second
  // shown last.
  shownSeconds_ = -1;
  cancelButton_->setEnabled(true);
  hide();
}

QRect WaitWindow::waitingWindowArea() const {
  // The active window; a program whose window is disabled while it waits may have none.
  QWidget* over = QApplication::activeWindow();
  if (!over) over = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (over) break;
    if (window != this && window->isVisible() &&
        (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
      over = window;
  }
  // Without any window the screen is used; without a screen the empty rectangle makes waited()
  // skip the centring.
  if (over) return over->frameGeometry();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void WaitWindow::cancelRequest() {
  // Disabled before the callback runs: if that led to ended(), disabling afterwards would leave
  // the next wait without a working Cancel.
  cancelButton_->setEnabled(false);
  text_->setText("Cancelling...");
  if (cancel_) cancel_();
}

}  // namespace kr::platform
