/*
 * Builds the notice and question window once and refits it for each request. setRequest clears the
 * old answer and chooses texts, buttons and focus, and the caller then shows the window. A button
 * leads to finishWith, which stores the answer, closes the dialog and emits answered.
 */
#include "platform/ui/TipWindow.h"

#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kr::platform {

TipWindow::TipWindow(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName("TipBox");
  icon_ = new platform::TextLabel(this);
  title_ = new platform::TextLabel("Did you know...", this);
  title_->setObjectName("Title");
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setWordWrap(true);

  message_ = new QPlainTextEdit(this);
  message_->setObjectName("message");
  message_->setReadOnly(true);
  message_->setFrameShape(QFrame::NoFrame);
  message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The message takes the focus by a click but not by Tab, which stays with the check box and
  // buttons.
  message_->setFocusPolicy(Qt::ClickFocus);

  showMessage_ = new QCheckBox(this);
  showMessage_->setObjectName("ShowMessage");
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("OK");
  yes_ = new QPushButton("Yes", this);
  yes_->setObjectName("Yes");
  no_ = new QPushButton("No", this);
  no_->setObjectName("No");
  connect(ok_, &QPushButton::clicked, this, [this] { finishWith("OK"); });
  connect(yes_, &QPushButton::clicked, this, [this] { finishWith("YES"); });
  connect(no_, &QPushButton::clicked, this, [this] { finishWith("NO"); });

  auto* head = new QHBoxLayout;
  head->addWidget(title_, 1);
  head->addWidget(icon_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(showMessage_, 1);
  buttons->addWidget(ok_);
  buttons->addWidget(yes_);
  buttons->addWidget(no_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(message_, 1);
  layout->addLayout(buttons);
}

void TipWindow::setRequest(const TipRequest& request) {
  answer_ = TipAnswer{};
  setWindowTitle(platform::qs(request.caption));
  const auto standardIcon = request.question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
  icon_->setPixmap(style()->standardIcon(standardIcon).pixmap(32, 32));
  title_->setText(platform::qs(request.title));
  message_->setPlainText(platform::qs(request.text));

  showMessage_->setChecked(false);
  showMessage_->setText(platform::qs(request.checkBoxText));
  showMessage_->setVisible(!request.checkBoxText.empty());

  const bool withOk = !request.noButtons && !request.question;
  const bool withYesNo = !request.noButtons && request.question;
  ok_->setVisible(withOk);
  yes_->setVisible(withYesNo);
  no_->setVisible(withYesNo);
  ok_->setDefault(withOk);
  ok_->setAutoDefault(withOk);
  yes_->setAutoDefault(false);
  // No becomes the default button while it has the focus; Yes does not.
  no_->setAutoDefault(withYesNo);

  // Changing a window's flags hides it: a tip shown again with the same flags keeps showing.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != request.onTop)
    setWindowFlag(Qt::WindowStaysOnTopHint, request.onTop);
  setModal(request.modal);
  // Only the width is fixed: 4500 twips become 300 pixels.
  setFixedWidth(twipsToPixels(request.widthTwips));
  // A question starts on No and a notice on OK; without buttons there is nothing to focus.
  focusButton_ = withYesNo ? no_ : withOk ? ok_ : nullptr;
}

void TipWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // setRequest may run while the window is still hidden, so the focus it chose is applied on
  // showing.
  if (focusButton_) focusButton_->setFocus();
}

// Escape and the close button both come here. QDialog::reject is not called, so the window stays
// open when No is not visible.
void TipWindow::reject() {
  if (no_->isVisible()) finishWith("NO");
}

void TipWindow::finishWith(const char* result) {
  answer_.result = result;
  // Must be read before done() hides the window, since the check box would then no longer count as
  // visible. A box that was not offered counts as unchecked.
  answer_.checked = showMessage_->isVisible() && showMessage_->isChecked();
  done(QDialog::Accepted);
  // Emitted after closing, so a handler finds the window already hidden.
  emit answered(answer_);
}

}  // namespace kr::platform
