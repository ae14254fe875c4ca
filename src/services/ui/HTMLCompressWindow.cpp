/*
 * Shows the progress of a page conversion in a small dialog-style window. showPart sets the
 * caption and hooks the window into the conversion's progress callback, after which each report
 * updates the label while the conversion runs.
 */
#include "services/ui/HTMLCompressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "services/htmlpage/HTMLCompress.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::services {

HTMLCompressWindow::HTMLCompressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("HTMLCompress");
  auto* layout = new QVBoxLayout(this);
  workingLabel_ = new QLabel("Compressing ...", this);
  workingLabel_->setObjectName("WorkingLabel");
  workingLabel_->setAlignment(Qt::AlignCenter);
  workingLabel_->hide();
  layout->addWidget(workingLabel_);
  shared::ApplyFonts(this);
  setMinimumWidth(platform::twipsToPixels(4500));
}

void HTMLCompressWindow::showPart(const std::string& caption, HTMLCompress& compress) {
  setWindowTitle(platform::qs(caption));
  workingLabel_->setText("Compressing ...");
  show();
  // The callback holds a plain pointer to this window, so the window must outlive any further
  // progress report of this conversion.
  compress.progress = [this](const std::string& label) {
    workingLabel_->setText(platform::qs(label));
    workingLabel_->show();
    // The conversion keeps the thread busy, so the label is painted at once instead of waiting for
    // the event loop.
    workingLabel_->repaint();
    // Handles pending window events but holds back clicks and keys, so the user cannot start
    // something else in mid-conversion.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

QString HTMLCompressWindow::progressText() const { return workingLabel_->text(); }

}  // namespace kr::services
