#pragma once
// One running copy per window title and program folder: the first copy listens on a local
// socket named after both; a later copy finds it there and can ask it to come to the front.
// Copies that work on another program folder are other suites and do not meet.
#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace kr::platform {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& windowTitle, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when another live copy answers under this title.
  bool otherCopyRunning() const;
  // Asks the running copy to raise its window; false when it did not answer.
  bool activateOtherCopy() const;
  // Starts answering for this copy when no live copy holds the name; `window` is brought to
  // the front, in the state it has, when another copy asks. False when another copy owns it.
  bool listen(QWidget* window);

 private:
  QString serverName() const;

  QString title_;
  QLocalServer* server_ = nullptr;
  QWidget* window_ = nullptr;
};

}  // namespace kr::platform
