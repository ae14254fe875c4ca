/*
 * Shows the dialog that backs up the website folder into one zip archive at a place the user
 * picks. The backup button leads to a handler that asks for the target, checks its name, has the
 * erasing of an older backup confirmed, runs the backup and turns its outcome into messages. The
 * backup call blocks the window until it returns, so the running state is set just before it and
 * taken back right after. Success and a file in use close the dialog; with the other outcomes it
 * stays open for another try.
 */
#include "designer/ui/BackupRestore.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/backup/WebBackup.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/FileRoutines.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;
using platform::twipsToPixels;

namespace {

void showNotice(const BackupNotice& notice) {
  // A notice without text shows nothing, so callers can pass on the notice for a result without
  // testing it first.
  if (notice.text.empty()) return;
  platform::showMessage(notice.text, "Notice", platform::MessageButtons::Ok,
                        notice.warning ? platform::MessageIcon::Warning : platform::MessageIcon::Critical);
}

void information(const std::string& text, const std::string& title = "Notice") {
  platform::showMessage(text, title, platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace

BackupRestore::BackupRestore(const fs::path& programFolder, const fs::path& websiteFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder), websiteFolder_(websiteFolder) {
  setObjectName("BackupRestore");
  setWindowTitle("Backup Data Files");
  // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and this is 484 by 300
  // pixels.
  resize(twipsToPixels(7260), twipsToPixels(4500));
  // The layout and the widgets below get the dialog as their parent, which deletes them along with
  // itself.
  auto* layout = new QVBoxLayout(this);
  // The name shown in the text and the one named in the handler's error message come from the same
  // call, so they agree.
  const std::string archive = backupArchiveName(kBackupTag);
  auto* text = new QLabel(
      platform::qs(
          "This utility backs up the data files which reside in the " + websiteFolder.string() + " directory.  " +
          "If ever need to restore a backup, use the RESTORE option.  It is highly recommended that you rotate your "
          "backups over several disk, just in case a backup disk were to be damaged.\n\n"
          "Note: The backup uses standard zip compression to compress (zip) all files into one file called '" +
          archive +
          "'.  If you experience any problems making a backup, it is usually because the disk being backed "
          "up TO is damaged.  In rare cases you may have to restart (reboot) your computer and try the backup again."),
      this);
  text->setWordWrap(true);
  driveA_ = new QPushButton("Backup to the A drive", this);
  driveB_ = new QPushButton("Backup to the B drive", this);
  driveA_->hide();
  driveB_->hide();
  another_ = new QPushButton("Backup to Another Drive", this);
  another_->setObjectName("BackupData");
  cancel_ = new QPushButton("Cancel", this);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  layout->addWidget(text, 1);
  layout->addWidget(another_);
  layout->addWidget(cancel_, 0, Qt::AlignRight);
  layout->addWidget(status_);
  connect(another_, &QPushButton::clicked, this, &BackupRestore::backupToFolder);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  shared::ApplyFonts(this);
}

void BackupRestore::setRunning(bool running) {
  another_->setEnabled(!running);
  cancel_->setVisible(!running);
  if (running) {
    // Override cursors form a stack, so each call with true needs exactly one with false, or the
    // wait cursor stays for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void BackupRestore::backupToFolder() {
  const std::string archiveName = backupArchiveName(kBackupTag);
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = "Select folder to backup TO";
  request.folder = programFolder_.string();
  request.fileName = "TZData.zzp";
  request.filter = "TZData.zzp|TZData.zzp";
  const std::optional<std::string> chosen = platform::prompter().chooseFile(request);
  // Cancelling the file dialog ends the attempt quietly and leaves this dialog open.
  if (!chosen || chosen->empty()) return;
  const fs::path archive = *chosen;
  // The save dialog lets the user type another name, so the suggested one cannot be relied on.
  if (!isBackupArchiveName(archive, kBackupTag)) {
    QApplication::beep();
    return information("The file name must be " + archiveName);
  }
  if (fs::exists(archive)) {
    // The suggested answer is not the confirming word, so accepting it unchanged keeps the old
    // backup.
    const std::string answer = platform::inputBox(
        "The folder selected contains a previous backup. If you want to ERASE this previous backup type ERASE below.",
        "Folder contains previous backup!", "DO NOT ERASE OLD BACKUP");
    // Case does not matter, so "erase" is accepted, but the word must stand alone without blanks
    // around it.
    if (platform::UCase(answer) != "ERASE") return;
    // The old archive is given up from here on, so every question that can still turn the user
    // back comes earlier.
    shared::RemoveFile(archive, 1);
  }
  status_->setText("Backup started");
  setWindowTitle("Backup");
  setRunning(true);
  // The month goes in as a number and the day as text: on the fifth of March these are 3 and a
  // text starting with 03/05.
  const WebBackupResult result =
      backupWebsite({programFolder_, websiteFolder_, archive, std::string(kBackupTag), QDate::currentDate().month(),
                     QDate::currentDate().toString("MM/dd/yyyy").toStdString()});
  // Comes before any message, so that message boxes do not appear under the wait cursor and Cancel
  // is back for the outcomes that keep the dialog open.
  setRunning(false);
  using Outcome = WebBackupResult::Outcome;
  switch (result.outcome) {
    case Outcome::Done:
      status_->setText("Finished adding files.");
      information("Backup Complete.", "Finished");
      accept();
      return;
    // The status is cleared because the dialog stays open and the backup is no longer running.
    case Outcome::NoFiles: status_->setText({}); return information("No files found to backup");
    case Outcome::FileInUse:
      platform::showMessage("The following file: " + result.busyFile.string() +
                                " is opened by another program and a backup cannot be made.\r\n\r\n"
                                "Close the other program and try again.\r\n\r\n"
                                "Note: If you are on a network, make sure NO other computers are accessing the "
                                "database.  An easy way to make sure no other programs are accessing the "
                                "database...reboot the computer the database resides on and try again.",
                            "Cannot make a backup", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
      platform::showMessage("Remember a BACKUP was NOT made!", "NO backup", platform::MessageButtons::Ok,
                            platform::MessageIcon::Critical);
      reject();
      return;
    case Outcome::TemporaryFailed:
      // The reason from the zip step comes first, if it has a text, followed by the general
      // message.
      showNotice(backupNoticeFor(result.zipResult, "adding"));
      platform::showMessage("Unable to create the temporary backup file.", "Notice", platform::MessageButtons::Ok,
                            platform::MessageIcon::Critical);
      return;
    // Only the zip step's own notice is shown here, and the user can then choose another target.
    case Outcome::ZipFailed: status_->setText({}); return showNotice(backupNoticeFor(result.zipResult, "adding"));
  }
}

}  // namespace kr::designer::ui
