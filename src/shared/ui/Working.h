#pragma once
// The progress control of windows that run long tasks: a bold caption and a light-green bar
// that grows with the steps done, once the task has run longer than its delay, so short
// tasks never show a moving bar.
#include <QWidget>
#include <string>

class QLabel;

namespace kr::shared {

class Working : public QWidget {
  Q_OBJECT

 public:
  explicit Working(QWidget* parent = nullptr);
  ~Working() override;

  // flag -1 starts (range steps, caption Title, bar held back for delay seconds), 0 stops,
  // any other value is the number of steps done.
  void WorkingTimer(double flag, double range, const std::string& Title, int delay);
  void SetFontName(const std::string& name);

 protected:
  // Seconds on a steady clock; tests step it themselves.
  virtual double secondsNow() const;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void restoreCursor();
  void fitToControl();

  QLabel* workingLabel_;
  QLabel* workingTime_;
  double stepTwips_ = 0;
  double started_ = 0;
  int delay_ = 0;
  bool waitCursor_ = false;
};

}  // namespace kr::shared
