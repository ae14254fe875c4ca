#include "converter/ui/ConvertData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "converter/ConversionNotices.h"
#include "converter/ConversionStart.h"
#include "converter/Convert80to90Format.h"
#include "converter/DeleteOldFiles.h"
#include "converter/Guarded.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/DateStamps.h"

namespace kr::converter {

ConvertData::ConvertData(Settings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), dataFolder_(settings_.programFolder / "krdata") {
  setObjectName("ConvertData");
  setWindowTitle("Convert Data");
  setMinimumSize(platform::twipsToPixels(2805), platform::twipsToPixels(1065));
  label1_ = new QLabel("Converting data 8.0 to 9.0 format.", this);
  label1_->setObjectName("Label1");
  workingLabel_ = new QLabel(this);
  workingLabel_->setObjectName("WorkingLabel");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addWidget(workingLabel_);
  layout->addStretch();

  timer1_.setInterval(1);
  connect(&timer1_, &QTimer::timeout, this, &ConvertData::Timer1Tick);
  timer1_.start();
  timerUnload_.setSingleShot(true);
  connect(&timerUnload_, &QTimer::timeout, this, &ConvertData::TimerUnloadTick);
}

ConvertData::~ConvertData() {
  if (worker_) worker_->wait();
}

// Runs once, at the first tick after the window is exposed.
void ConvertData::Timer1Tick() {
  if (!windowHandle() || !windowHandle()->isExposed()) return;
  timer1_.stop();
  working_ = true;
  const ConversionStart start = conversionStart(dataFolder_);
  const std::string stamp = shared::DateToStamp(platform::Now());
  if (start == ConversionStart::AlreadyConverted) {
    platform::showMessage("Files have already been converted...and can not be converted again", "Notice",
                          platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
  if (start == ConversionStart::OldData) {
    if (const std::string notice = oldDataNotice(dataFolder_, oldFilesFolder(dataFolder_, stamp)); !notice.empty())
      platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  startWork(start == ConversionStart::OldData, stamp);
}

void ConvertData::startWork(bool convert, const std::string& stamp) {
  const auto folders = settings_;
  const std::filesystem::path dataFolder = dataFolder_;
  QLabel* label = workingLabel_;
  Outcome* outcome = &outcome_;
  // The old files move aside unless new files could not be written: then they stay for the
  // next try. The window reads the outcome once the worker has finished.
  worker_ = QThread::create([folders, dataFolder, convert, stamp, label, outcome] {
    if (convert) {
      guarded([&] {
        Convert80to90Format conversion(dataFolder, [label](const std::string& name) {
          QMetaObject::invokeMethod(
              label, [label, text = platform::qs(name)] { label->setText(text); }, Qt::QueuedConnection);
        });
        conversion.run();
        outcome->unwritable = conversion.unwritableFiles();
      });
    }
    if (!outcome->unwritable.empty()) return;
    guarded([&] {
      outcome->notMoved = DeleteOldFiles(folders.programFolder, dataFolder, folders.ownExecutable, stamp).notMoved;
    });
  });
  worker_->setParent(this);
  connect(worker_, &QThread::finished, this, &ConvertData::FinishConversion);
  worker_->start();
}

// Every file of the work was closed when it ended; the window waits, idle, for TimerUnload.
void ConvertData::FinishConversion() {
  QApplication::restoreOverrideCursor();
  working_ = false;
  // Started again over data that stay old, the main program would start the converter again.
  const std::string notice = conversionFailureNotice(dataFolder_, outcome_.unwritable, outcome_.notMoved);
  if (notice.empty()) {
    timerUnload_.start(settings_.unloadDelayMs);
    return;
  }
  platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  emit unloaded();
  close();
}

void ConvertData::TimerUnloadTick() {
  platform::startProgram("KR.EXE");
  emit unloaded();
  close();
}

// While the work runs the window cannot be closed; closed during the wait, the program ends
// without starting the main program.
void ConvertData::closeEvent(QCloseEvent* event) {
  if (working_) {
    event->ignore();
    return;
  }
  timerUnload_.stop();
  event->accept();
}

}  // namespace kr::converter
