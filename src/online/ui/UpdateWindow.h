#pragma once
// The window "Update" of a program update the user asked for: a progress bar that moves on
// by the seconds passed while the catalogue and the archive come down.
#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;
class QTimer;

namespace kr::online {

class UpdateWindow : public QWidget {
  Q_OBJECT

 public:
  explicit UpdateWindow(QWidget* parent = nullptr);

  // Shows the window with an empty bar and starts counting the seconds.
  void start();
  int secondsShown() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void tick();

  QProgressBar* working_;
  QTimer* timer_;
  QElapsedTimer started_;
};

}  // namespace kr::online
