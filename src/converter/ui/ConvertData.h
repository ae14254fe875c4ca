#pragma once
// The converter's window "Convert Data": it shows the name being converted while the work
// runs, then waits five seconds and starts the main program. When files could not be written
// or moved aside it names them instead and closes without starting the main program, which
// would only start the conversion again.
//
// The work starts on the first tick of Timer1 at which the window is exposed, so the user
// sees it. It runs on a worker thread: the window keeps painting and shows each name, and no
// input acts until the work ends (the window is disabled and cannot be closed meanwhile).
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "model/DataContext.h"

class QThread;

namespace kr::converter {

class ConvertData : public QWidget {
  Q_OBJECT

 public:
  struct Settings {
    std::filesystem::path programFolder;
    std::filesystem::path ownExecutable;  // never moved aside
    int unloadDelayMs = 5000;
  };

  explicit ConvertData(Settings settings, QWidget* parent = nullptr);
  ~ConvertData() override;

  QLabel* WorkingLabel() const { return workingLabel_; }
  QTimer& TimerUnload() { return timerUnload_; }
  bool working() const { return working_; }

 signals:
  // The main program has been started (or could not be, or is not) and the window closes.
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1Tick();
  void TimerUnloadTick();
  // The old files move into the folder named after `stamp`.
  void startWork(bool convert, const std::string& stamp);
  void FinishConversion();

  Settings settings_;
  std::filesystem::path dataFolder_;
  QLabel* label1_;
  QLabel* workingLabel_;
  QTimer timer1_;
  QTimer timerUnload_;
  QThread* worker_ = nullptr;
  struct Outcome {
    std::vector<model::DataContext::FileProblem> unwritable, notMoved;
  };
  Outcome outcome_;
  bool working_ = false;
};

}  // namespace kr::converter
