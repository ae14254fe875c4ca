#pragma once
// A small window for a wait the user may end: shown once the wait has lasted a second, above
// every other window of the program (which may be disabled while it works) and centred over
// the window that waits, with what is waited for, the seconds waited and a Cancel button. It
// hides when the wait ends. NetworkWait shows it for network requests; a window that waits
// for a helper program shows its own.
//
//   WaitWindow wait("Waiting for xlsreader", [&] { stop = true; });
//   while (working) wait.waited(secondsSinceStart, "xlsreader to read the workbook");
//   wait.ended();
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kr::platform {

class WaitWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kShowAfterSeconds = 1.0;

  // `cancel` is called when Cancel is clicked; the window then says it is cancelling.
  WaitWindow(const QString& title, std::function<void()> cancel);
  ~WaitWindow() override;

  // The wait goes on: from a second on, the window shows "Waiting for <what>... <n> s".
  void waited(double elapsedSeconds, const QString& what);
  void ended();

 private:
  void cancelRequest();
  // Where the window that waits is: the active window, else the program's visible window,
  // else the screen.
  QRect waitingWindowArea() const;

  std::function<void()> cancel_;
  QLabel* text_;
  QPushButton* cancelButton_;
  int shownSeconds_ = -1;
};

}  // namespace kr::platform
