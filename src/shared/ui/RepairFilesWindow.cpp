/*
 * Runs the repair check of RepairFiles and shows its progress. The check is given a callback that
 * opens the window on its first call and puts each file's path in the label. The window belongs to
 * the static function and disappears when that returns.
 */
#include "shared/ui/RepairFilesWindow.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/RepairFiles.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace kr::shared {

// These flags give a title bar without a close button.
RepairFilesWindow::RepairFilesWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), label_(new QLabel(this)) {
  setObjectName("RepairFiles");
  setWindowTitle("Repairing files");
  label_->setObjectName("Label1");
  label_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setMinimumWidth(platform::twipsToPixels(6000));
}

bool RepairFilesWindow::RepairCheckToSeeIfNeeded(const std::string& CallingProgram,
                                                 const std::filesystem::path& pPath) {
  // The window appears with the first file to repair; a clean start shows nothing.
  std::unique_ptr<RepairFilesWindow> window;
  return RepairFiles::RepairCheckToSeeIfNeeded(CallingProgram, pPath, [&](const std::filesystem::path& file) {
    if (!window) {
      window = std::make_unique<RepairFilesWindow>();
      window->show();
    }
    window->label_->setText(platform::qs(file.string()));
    // The repair holds up the event loop, so the label is repainted only through this call. User
    // input waits, so nothing else can be started midway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
}

}  // namespace kr::shared
