#pragma once
// "Restore From Internet": the archives the backup service holds for one product, newest
// first. Set XML and Program, show it modally; afterwards the file name box holds the chosen
// archive (empty when cancelled) and the hidden size box its size.
#include <QDialog>
#include <string>

#include "online/backup/BackupAndRestore.h"

class QLineEdit;
class QListWidget;

namespace kr::online {

class BackupRestoreWebFileList : public QDialog {
  Q_OBJECT

 public:
  explicit BackupRestoreWebFileList(QWidget* parent = nullptr);

  void SetXML(const std::string& xml) { xml_ = xml; }
  void SetProgram(const std::string& code) { program_ = code; }
  // Fills the list; false (after the notice) when the reply does not come from the service.
  bool Form_Load();

  std::string fileName() const;
  long long fileSize() const;

  // The whole exchange for BackupAndRestore::chooseWebBackup.
  static WebBackupChoice choose(const std::string& xml, const std::string& code, QWidget* parent);

 private:
  void selectRow(int row);
  void OpenButton_Click();
  void CancelButton_Click();

  std::string xml_;
  std::string program_;
  QListWidget* list_;
  QLineEdit* fileName_;
  QLineEdit* fileSize_;
};

}  // namespace kr::online
