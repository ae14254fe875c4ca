/*
 * Lets the user pick one archive from a backup service's reply in a modal dialog. choose() hands
 * over the reply text and the product code, Form_Load() turns them into list rows, and selectRow()
 * copies the current row into two line edits. Those line edits carry the result: Open needs a
 * filled name box, Cancel empties it, and choose() reads both boxes once exec() has accepted.
 */
#include "online/ui/BackupRestoreWebFileList.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "platform/prompt/Prompter.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

BackupRestoreWebFileList::BackupRestoreWebFileList(QWidget* parent) : QDialog(parent) {
  setObjectName("BackupRestoreWebFileList");
  setWindowTitle("Restore From Internet");
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("FileList");
  list_->setMinimumSize(460, 220);
  layout->addWidget(list_);
  fileName_ = new QLineEdit(this);
  fileName_->setObjectName("FileName");
  fileName_->setReadOnly(true);
  layout->addWidget(fileName_);
  fileSize_ = new QLineEdit(this);
  fileSize_->setObjectName("FileSize");
  // Stays hidden and outside the layout; it carries the size as text from selectRow() to
  // fileSize().
  fileSize_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* open = new QPushButton("Open", this);
  open->setObjectName("OpenButton");
  open->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  buttons->addWidget(open);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::currentRowChanged, this, &BackupRestoreWebFileList::selectRow);
  connect(list_, &QListWidget::itemDoubleClicked, this, &BackupRestoreWebFileList::OpenButton_Click);
  connect(open, &QPushButton::clicked, this, &BackupRestoreWebFileList::OpenButton_Click);
  connect(cancel, &QPushButton::clicked, this, &BackupRestoreWebFileList::CancelButton_Click);
  shared::ApplyFonts(this);
}

bool BackupRestoreWebFileList::Form_Load() {
  list_->clear();
  fileName_->clear();
  fileSize_->clear();
  const auto entries = webBackupEntries(xml_, program_, services::webServicePassword());
  // No value means the reply was refused, and the dialog is never shown; an empty list is a valid
  // reply and gets its own row below.
  if (!entries) {
    platform::showMessage("Cannot login into backup server.", kProgramTitle, platform::MessageButtons::Ok,
                          platform::MessageIcon::Critical);
    return false;
  }
  for (const WebBackupEntry& entry : *entries) {
    auto* item = new QListWidgetItem(platform::qs(entry.name), list_);
    // The size travels with its row, because the entries are gone when this method returns.
    item->setData(Qt::UserRole, static_cast<qlonglong>(entry.size));
  }
  if (entries->empty()) {
    list_->addItem(kNoWebBackups);
  } else {
    // Moves the current row from -1 to 0, which runs selectRow() and fills the name box, so Open
    // works at once.
    list_->setCurrentRow(0);
  }
  return true;
}

void BackupRestoreWebFileList::selectRow(int row) {
  const QListWidgetItem* item = list_->item(row);
  // Clearing the list reports row -1, for which item() gives null.
  if (!item) return;
  fileName_->setText(item->text());
  fileSize_->setText(QString::number(item->data(Qt::UserRole).toLongLong()));
}

std::string BackupRestoreWebFileList::fileName() const { return fileName_->text().toStdString(); }

long long BackupRestoreWebFileList::fileSize() const { return fileSize_->text().toLongLong(); }

void BackupRestoreWebFileList::OpenButton_Click() {
  if (fileName_->text().isEmpty()) {
    platform::showMessage("You need to select a file.", kProgramTitle);
    return;
  }
  accept();
}

void BackupRestoreWebFileList::CancelButton_Click() {
  fileName_->clear();
  reject();
}

WebBackupChoice BackupRestoreWebFileList::choose(const std::string& xml, const std::string& code, QWidget* parent) {
  BackupRestoreWebFileList dialog(parent);
  dialog.SetXML(xml);
  dialog.SetProgram(code);
  if (!dialog.Form_Load()) return {};
  // Escape closes the dialog without CancelButton_Click() and leaves the name filled, so the
  // result of exec() decides here.
  if (dialog.exec() != QDialog::Accepted) return {};
  return {dialog.fileName(), dialog.fileSize()};
}

}  // namespace kr::online
