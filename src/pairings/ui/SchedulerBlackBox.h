#pragma once
// "Optimizing Teetime rotation": runs the play-with-all search in a worker thread and shows each
// better schedule as it is kept. The caller sets the inputs, shows the window modally and reads
// the results after Finished, which stops the search and waits for it; the results are those of
// the last schedule kept before Finished.
#include <QDialog>
#include <QTimer>
#include <memory>
#include <thread>

#include "pairings/scheduler/SchedulerSetup.h"
#include "platform/grid/GridModel.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace kr::platform {
class GridView;
}
namespace kr::shared {
class Working;
}

namespace kr::pairings::ui {

class SchedulerBlackBox : public QDialog {
  Q_OBJECT

 public:
  SchedulerBlackBox(RandomSource& random, QWidget* parent = nullptr);
  ~SchedulerBlackBox() override;

  SchedulerSetup& setup() { return setup_; }
  const SchedulerSetup& results() const { return setup_; }

  void DetailsButton_Click();
  void FinishedButton_Click();
  // Starts the search (the window does so itself 1 ms after it is shown).
  void startSearch();
  bool detailsShown() const;
  QPushButton* finishedButton() const { return FinishedButton; }
  platform::GridModel& pairingGrid() { return pairingGrid_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void buildControls();
  void publish(const KeptSchedule& kept);
  void GridSetupTimer_Timer();
  void setTitles();  // the grids' titles and headers, from the second tick of GridSetupTimer on
  void stopSearch();

  RandomSource& random_;
  SchedulerSetup setup_;
  std::unique_ptr<RotationSearch> search_;
  std::thread worker_;
  QTimer CalculateTimer;
  QTimer GridSetupTimer;
  int gridSetupTicks_ = 0;

  platform::GridModel pairingGrid_, playerPlays_, teeTimes_, teeTimeRepeats_, courses_, courseRepeats_;
  QLabel* CountLabel = nullptr;
  QLabel* Summary = nullptr;
  QLabel* ScheduleFound = nullptr;
  QLabel* PlayerPlaysTitle = nullptr;
  QLabel* PlayerPlaysLabel = nullptr;
  QLabel* TeetimeGridTitle = nullptr;
  QLabel* TeeTimeRepeatGridTitle = nullptr;
  QLabel* CourseGridTitle = nullptr;
  QLabel* CourseRepeatGridTitle = nullptr;
  shared::Working* Working1 = nullptr;
  QPushButton* DetailsButton = nullptr;
  QPushButton* FinishedButton = nullptr;
  QTabWidget* tabs_ = nullptr;
  platform::GridView* PairingGrid = nullptr;
};

}  // namespace kr::pairings::ui
