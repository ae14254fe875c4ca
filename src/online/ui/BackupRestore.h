#pragma once
// The window "BackupRestore": backs the installed products' data up into archives on disk or
// on the backup service, and restores one product's data from such an archive. The work is
// BackupAndRestore; the window binds its options, shows each product's result in its
// caption and runs the progress display. In reminder mode ("autobackup") it only opens when
// the last backup is 30 days old and the user wants one.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "online/backup/BackupAndRestore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace kr::shared {
class Working;
}

namespace kr::online {

class BackupRestore : public QWidget {
  Q_OBJECT

 public:
  // `programsFolder` is where the products' programs are looked for; `restart` restarts
  // the calling product and ends this program (RestartProduct).
  BackupRestore(const ProgramValues& values, std::filesystem::path programsFolder, std::function<void()> restart,
                QWidget* parent = nullptr);
  ~BackupRestore() override;

  void SetAutoBackup(bool on) { autoBackup_ = on; }
  // Loads the options and places the products; in reminder mode asks whether to back up.
  // False when the window is not to be shown (the program then ends).
  bool Form_Load();

  void BackupButton_Click();
  void RestoreButton_Click();
  // Either tab's Cancel (or Close) button.
  void CancelButton_Click();
  void SelectLocationButton_Click();

  BackupAndRestore& work() { return *work_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* makeBackupTab();
  QWidget* makeRestoreTab();
  // The progress control, the tab's action button and its Cancel button; gives Cancel.
  QPushButton* addButtonRow(QVBoxLayout* layout, int tab, const QString& action, void (BackupRestore::*click)());
  BackupOptions readOptions() const;
  void showOptions(const BackupOptions& options);
  void rebuildFileList();
  void whereChanged();
  void showResults();
  void startProgress(const std::string& title, int range);
  void tick();
  void setBusy(bool busy);

  ProgramValues values_;
  std::function<void()> restart_;
  bool autoBackup_ = false;
  bool closing_ = false;
  std::unique_ptr<services::HTTPServices> http_;
  std::unique_ptr<BackupAndRestore> work_;

  QTabWidget* tabs_;
  std::array<QCheckBox*, 4> productChecks_{};
  std::array<QRadioButton*, 4> restoreOptions_{};
  QRadioButton* backupDisk_;
  QRadioButton* backupInternet_;
  QLabel* internetNote_;
  QListWidget* fileList_;
  QLineEdit* location_;
  QPushButton* selectLocation_;
  QPushButton* backupCancel_;
  QRadioButton* restoreDisk_;
  QRadioButton* restoreInternet_;
  QLabel* restoreInternetLabel_;
  QLineEdit* restoreLocation_;
  QPushButton* restoreCancel_;
  std::array<shared::Working*, 2> working_{};
  QTimer* progressTimer_;
  int progressCount_ = 0;
};

}  // namespace kr::online
