#pragma once
// The embedded browser of the suite's windows: local HTML pages shown in a QTextBrowser. Every
// navigation, from a link or from the window, is announced first and can be cancelled; an
// address that is not a local file is handed to the desktop's browser.
#include <QTextBrowser>
#include <QUrl>

class QPrinter;

namespace kr::platform {

class WebBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  // Goes to an address (relative addresses against the page shown); false when it was
  // cancelled, handed to the desktop, or the page could not be read.
  bool Navigate(const QUrl& address);
  void GoBack() { backward(); }
  void GoForward() { forward(); }
  void Refresh() { reload(); }
  // Pages load at once from disk: a stop only ends the progress report.
  void Stop();
  void Print(QPrinter& printer) const;

 signals:
  void BeforeNavigate(const QUrl& address, bool* cancel);
  void ProgressChange(int progress, int progressMax);
  void DocumentComplete(const QUrl& address);

 private:
  void linkClicked(const QUrl& link);
};

}  // namespace kr::platform
