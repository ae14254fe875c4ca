#pragma once
// The designer's backup window: zips every file of the generated site into "TZDATA.ZZP" in a
// folder the user picks. There are no floppy drives here, so the drive buttons stay hidden
// and an archive never spans disks.
#include <QDialog>
#include <filesystem>

class QLabel;
class QPushButton;

namespace kr::designer::ui {

class BackupRestore : public QDialog {
  Q_OBJECT

 public:
  BackupRestore(const std::filesystem::path& programFolder, const std::filesystem::path& websiteFolder,
                QWidget* parent = nullptr);

  QPushButton* backupToFolderButton() const { return another_; }
  QLabel* statusLabel() const { return status_; }

 private:
  void backupToFolder();
  void setRunning(bool running);

  std::filesystem::path programFolder_;
  std::filesystem::path websiteFolder_;
  QPushButton* driveA_;
  QPushButton* driveB_;
  QPushButton* another_;
  QPushButton* cancel_;
  QLabel* status_;
};

}  // namespace kr::designer::ui
