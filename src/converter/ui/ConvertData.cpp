#include "converter/ui/ConvertData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "converter/ConversionStart.h"
#include "converter/Convert80to90Format.h"
#include "converter/DeleteOldFiles.h"
#include "converter/Guarded.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/ui/ProgramStarter.h"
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
  if (start == ConversionStart::AlreadyConverted) {
    platform::showMessage("Files have already been converted...and can not be converted again", "Notice",
                          platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  startWork(start == ConversionStart::OldData);
}

void ConvertData::startWork(bool convert) {
  const auto folders = settings_;
  const std::filesystem::path dataFolder = dataFolder_;
  QLabel* label = workingLabel_;
  // The old files move aside and the main program starts whatever happens in the conversion.
  worker_ = QThread::create([folders, dataFolder, convert, label] {
    if (convert) {
      guarded([&] {
        Convert80to90Format conversion(dataFolder, [label](const std::string& name) {
          QMetaObject::invokeMethod(
              label, [label, text = QString::fromStdString(name)] { label->setText(text); }, Qt::QueuedConnection);
        });
        conversion.run();
      });
    }
    guarded([&] {
      DeleteOldFiles(folders.programFolder, dataFolder, folders.ownExecutable, shared::DateToStamp(platform::Now()));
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
  timerUnload_.start(settings_.unloadDelayMs);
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
