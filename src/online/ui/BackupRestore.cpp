/*
 * Builds the backup and restore window and passes its choices to BackupAndRestore, which does the
 * work. After the constructor, Form_Load must run: it shows the stored options and the installed
 * products, and its result tells whether the window is wanted. Product widgets, backupProducts()
 * and work_->products() are matched by index throughout. A click on Backup or Restore reads the
 * widgets into a BackupOptions, runs the work with the window disabled and then paints the results
 * onto the product captions. A finished run renames Cancel to Close, and that caption later
 * decides whether the options are saved.
 */
#include "online/ui/BackupRestore.h"

#include "online/OnlineSettings.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "online/ui/BackupRestoreWebFileList.h"
#include "services/ui/InternetSetup.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "shared/Settings.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Working.h"

namespace kr::online {

namespace {

constexpr int kHelpContext = 9001;
constexpr const char* kDone = "color: green; background-color: #808080;";
constexpr const char* kFailed = "color: red; background-color: #808080;";

using platform::qs;

// Makes a radio button that carries a fixed value in its Tag property, apart from its caption.
// readOptions and showOptions match the restore products by this value, so the caption is free to
// change when showResults adds a result to it.
QRadioButton* option(const char* caption, const char* tag, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setProperty("Tag", QString(tag));
  return button;
}

}  // namespace

BackupRestore::BackupRestore(const ProgramValues& values, std::filesystem::path programsFolder,
                             std::function<void()> restart, QWidget* parent)
    : QWidget(parent), values_(values), restart_(std::move(restart)) {
  setObjectName("BackupRestore");
  setWindowTitle(kProgramTitle);
  setAttribute(Qt::WA_DeleteOnClose);

  http_ = std::make_unique<services::HTTPServices>(values_.programFolder);
  http_->InitializeHTTP();
  // The time is taken once, when the window is made, and not at the moment a backup starts.
  work_ = std::make_unique<BackupAndRestore>(
      BackupAndRestore::Context{values_.programFolder, std::move(programsFolder), values_.customerNumber},
      platform::Now());
  work_->progress = [this](const std::string& title, int range) { startProgress(title, range); };
  // The wait cursor set by setBusy would also cover the selection dialog, so it is taken off
  // first. It isn't put back afterwards; setBusy copes with that when the work ends.
  work_->chooseWebBackup = [this](const std::string& xml, const std::string& code) {
    QApplication::restoreOverrideCursor();
    return BackupRestoreWebFileList::choose(xml, code, this);
  };

  auto* layout = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* setup = menus->addMenu("Setup");
  setup->addAction("Internet connection...", this, [this] {
    services::InternetSetup dialog(this);
    dialog.exec();
    // Applies connection settings changed in the dialog to the object that later backups and
    // restores use.
    http_->InitializeHTTP();
  });
  layout->setMenuBar(menus);

  tabs_ = new QTabWidget(this);
  tabs_->addTab(makeBackupTab(), "Backup");
  tabs_->addTab(makeRestoreTab(), "Restore");
  layout->addWidget(tabs_);
  auto* help = new QPushButton("Help", this);
  help->setObjectName("HelpButton");
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  auto* helpRow = new QHBoxLayout;
  helpRow->addStretch();
  helpRow->addWidget(help);
  layout->addLayout(helpRow);

  progressTimer_ = new QTimer(this);
  connect(progressTimer_, &QTimer::timeout, this, &BackupRestore::tick);
  shared::ApplyFonts(this);
}

BackupRestore::~BackupRestore() = default;

QWidget* BackupRestore::makeBackupTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);

  auto* programs = new QGroupBox("Select Programs to Backup", tab);
  auto* programsLayout = new QVBoxLayout(programs);
  auto* instruction = new QLabel("Check the box of each program you wish to backup.", programs);
  instruction->setObjectName("BackupLabel");
  programsLayout->addWidget(instruction);
  // One check box for each product, hidden until Form_Load knows which are offered. The caption
  // ends in a dash because Form_Load adds the version number.
  for (std::size_t i = 0; i < productChecks_.size(); ++i) {
    const BackupProduct& product = backupProducts()[i];
    productChecks_[i] = new QCheckBox(qs(product.name) + " - ", programs);
    productChecks_[i]->setObjectName(qs(product.checkSetting->element));
    productChecks_[i]->hide();
    programsLayout->addWidget(productChecks_[i]);
    // The clicked signal comes from the user alone. Code that calls setChecked must refresh the
    // file list itself, as Form_Load does.
    connect(productChecks_[i], &QCheckBox::clicked, this, &BackupRestore::rebuildFileList);
  }
  layout->addWidget(programs);

  auto* where = new QGroupBox("Backup to", tab);
  auto* grid = new QGridLayout(where);
  grid->addWidget(new QLabel("Select where to save your backups", where), 0, 0, 1, 3);
  // The two destinations share one parent and therefore exclude each other, although they sit in
  // different rows of the grid.
  backupDisk_ = option("Disk:", "disk", where);
  backupInternet_ = option("Internet:", "internet", where);
  backupDisk_->setObjectName("backup_to");
  backupInternet_->setObjectName("backup_to");
  grid->addWidget(backupDisk_, 1, 0);
  grid->addWidget(new QLabel("File(s):", where), 1, 1, Qt::AlignTop);
  fileList_ = new QListWidget(where);
  fileList_->setObjectName("FileList");
  fileList_->setMinimumWidth(440);
  fileList_->setFixedHeight(90);
  grid->addWidget(fileList_, 1, 2);
  grid->addWidget(new QLabel("Location:", where), 2, 1);
  location_ = new QLineEdit(where);
  location_->setObjectName("backup_location");
  grid->addWidget(location_, 2, 2);
  selectLocation_ = new QPushButton("Select Backup Location", where);
  selectLocation_->setObjectName("SelectLocationButton");
  grid->addWidget(selectLocation_, 3, 2, Qt::AlignLeft);
  grid->addWidget(backupInternet_, 4, 0, Qt::AlignTop);
  internetNote_ = new QLabel(
      "Internet/Online backup copies your data files to an offsite data center for protection against loss.  Also "
      "allows you to move data from one computer to another via the internet.",
      where);
  internetNote_->setWordWrap(true);
  grid->addWidget(internetNote_, 4, 1, 1, 2);
  layout->addWidget(where);
  connect(backupDisk_, &QRadioButton::clicked, this, &BackupRestore::whereChanged);
  connect(backupInternet_, &QRadioButton::clicked, this, &BackupRestore::whereChanged);
  connect(selectLocation_, &QPushButton::clicked, this, &BackupRestore::SelectLocationButton_Click);

  // The 0 must equal the tab's position, since startProgress and tick pick the progress bar by the
  // current tab.
  backupCancel_ = addButtonRow(layout, 0, "Backup", &BackupRestore::BackupButton_Click);
  return tab;
}

QWidget* BackupRestore::makeRestoreTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  auto* programs = new QGroupBox("Select Program to Restore", tab);
  auto* programsLayout = new QVBoxLayout(programs);
  for (std::size_t i = 0; i < restoreOptions_.size(); ++i) {
    const BackupProduct& product = backupProducts()[i];
    // The temporary strings supply terminated text and live until the call returns; option copies
    // both into Qt strings before that.
    restoreOptions_[i] = option(std::string(product.name).c_str(), std::string(product.tag).c_str(), programs);
    restoreOptions_[i]->setObjectName("backup_restoreto");
    restoreOptions_[i]->hide();
    programsLayout->addWidget(restoreOptions_[i]);
  }
  layout->addWidget(programs);

  auto* from = new QGroupBox("Get Backup from", tab);
  auto* grid = new QGridLayout(from);
  restoreDisk_ = option("Disk:", "disk", from);
  restoreInternet_ = option("Internet:", "internet", from);
  restoreDisk_->setObjectName("backup_from");
  restoreInternet_->setObjectName("backup_from");
  grid->addWidget(restoreDisk_, 0, 0);
  grid->addWidget(new QLabel("Restore data from a local backup.", from), 0, 1);
  grid->addWidget(restoreInternet_, 1, 0);
  restoreInternetLabel_ = new QLabel("Restore data from Internet/Online backup.", from);
  grid->addWidget(restoreInternetLabel_, 1, 1);
  grid->setColumnStretch(1, 1);
  layout->addWidget(from);
  // Never shown. The field only carries the restore location between showOptions,
  // RestoreButton_Click and readOptions, so that it is saved with the other options.
  restoreLocation_ = new QLineEdit(tab);
  restoreLocation_->setObjectName("backup_restorelocation");
  restoreLocation_->hide();
  layout->addStretch();

  restoreCancel_ = addButtonRow(layout, 1, "Restore", &BackupRestore::RestoreButton_Click);
  connect(restoreDisk_, &QRadioButton::clicked, this, &BackupRestore::whereChanged);
  connect(restoreInternet_, &QRadioButton::clicked, this, &BackupRestore::whereChanged);
  return tab;
}

// Adds the progress bar, the action button and the Cancel button below a tab. For the action
// "Backup" the buttons are named BackupButton and BackupCancelButton. The Cancel button is
// returned because its caption changes to Close after a finished run. The layout must already
// belong to its page, as the page is found through it.
QPushButton* BackupRestore::addButtonRow(QVBoxLayout* layout, int tab, const QString& action,
                                         void (BackupRestore::*click)()) {
  QWidget* page = layout->parentWidget();
  auto* buttons = new QHBoxLayout;
  working_[tab] = new shared::Working(page);
  working_[tab]->setMinimumWidth(300);
  buttons->addWidget(working_[tab], 1);
  auto* run = new QPushButton(action, page);
  run->setObjectName(action + "Button");
  auto* cancel = new QPushButton("Cancel", page);
  cancel->setObjectName(action + "CancelButton");
  buttons->addWidget(run);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(run, &QPushButton::clicked, this, click);
  connect(cancel, &QPushButton::clicked, this, &BackupRestore::CancelButton_Click);
  return cancel;
}

// Fills the window and returns whether it is to open. False comes back only for an automatic
// backup, when no reminder is due or the user doesn't answer Yes. It is meant to run once, since
// the version is appended to the caption: a second call would turn "Name - 12" into "Name - 1212".
bool BackupRestore::Form_Load() {
  showOptions(BackupOptions::load());
  for (std::size_t i = 0; i < productChecks_.size(); ++i) {
    const InstalledProduct& installed = work_->products()[i];
    productChecks_[i]->setVisible(installed.offered);
    restoreOptions_[i]->setVisible(installed.offered);
    productChecks_[i]->setText(productChecks_[i]->text() + QString::number(installed.version));
  }
  if (autoBackup_) {
    const auto question = backupReminder(shared::storedSetting(settings::lastbackup), platform::Now());
    if (!question) return false;
    if (platform::showMessage(*question, "Backup data?", platform::MessageButtons::YesNo) !=
        platform::MessageResult::Yes) {
      return false;
    }
  }
  // Without the online service, disk is chosen over whatever the stored options said, and the
  // internet choices disappear. This has to follow showOptions, which would otherwise select them
  // again.
  if (!work_->online()) {
    backupDisk_->setChecked(true);
    restoreDisk_->setChecked(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{backupInternet_, internetNote_, restoreInternet_, restoreInternetLabel_}) {
      hidden->hide();
    }
  }
  // Setting the buttons from code sends no clicked signal, so the dependent fields and the list
  // are brought up to date by hand. Both calls read what the lines above have set, including which
  // products are hidden.
  whereChanged();
  rebuildFileList();
  return true;
}

// Collects the present state of both tabs. A pair of radio buttons with neither chosen gives an
// empty string. Products that aren't offered are read as well, so their stored check marks survive
// a later save.
BackupOptions BackupRestore::readOptions() const {
  BackupOptions options;
  options.to = backupInternet_->isChecked() ? "internet" : backupDisk_->isChecked() ? "disk" : "";
  options.location = location_->text().toStdString();
  for (std::size_t i = 0; i < productChecks_.size(); ++i) options.checked[i] = productChecks_[i]->isChecked();
  for (QRadioButton* button : restoreOptions_) {
    if (button->isChecked()) options.restoreto = button->property("Tag").toString().toStdString();
  }
  options.from = restoreInternet_->isChecked() ? "internet" : restoreDisk_->isChecked() ? "disk" : "";
  options.restorelocation = restoreLocation_->text().toStdString();
  return options;
}

// The counterpart of readOptions. In a newly made window, a stored value that matches neither
// button leaves both unchecked, and it then reads back as empty.
void BackupRestore::showOptions(const BackupOptions& options) {
  backupDisk_->setChecked(options.to == "disk");
  backupInternet_->setChecked(options.to == "internet");
  location_->setText(platform::qs(options.location));
  for (std::size_t i = 0; i < productChecks_.size(); ++i) productChecks_[i]->setChecked(options.checked[i]);
  for (QRadioButton* button : restoreOptions_) {
    button->setChecked(button->property("Tag").toString().toStdString() == options.restoreto);
  }
  restoreDisk_->setChecked(options.from == "disk");
  restoreInternet_->setChecked(options.from == "internet");
  restoreLocation_->setText(platform::qs(options.restorelocation));
}

void BackupRestore::rebuildFileList() {
  fileList_->clear();
  for (std::size_t i = 0; i < productChecks_.size(); ++i) {
    // isHidden is asked because Form_Load calls this before the window is on screen, when
    // isVisible would still be false for each box.
    if (!productChecks_[i]->isHidden() && productChecks_[i]->isChecked()) {
      fileList_->addItem(platform::qs(work_->products()[i].archiveName));
    }
  }
}

void BackupRestore::whereChanged() {
  // Anything but internet counts as disk, so the fields are also usable when neither button is
  // chosen. The restore tab's buttons lead here too, but the state is taken from the backup tab
  // alone.
  const bool disk = !backupInternet_->isChecked();
  fileList_->setEnabled(disk);
  location_->setEnabled(disk);
  // Removes the colours left by an earlier backup; the result text in the captions stays.
  for (QCheckBox* check : productChecks_) check->setStyleSheet("");
}

// Called after both kinds of run. Products the backup didn't touch keep their caption, and only
// those with a restored archive are marked on the restore tab.
void BackupRestore::showResults() {
  for (std::size_t i = 0; i < productChecks_.size(); ++i) {
    const ProductState state = work_->backupState(i);
    if (state == ProductState::Untouched) continue;
    const InstalledProduct& installed = work_->products()[i];
    // The caption is built again from name and version rather than extended, so a second backup
    // replaces the earlier result and doesn't add to it.
    productChecks_[i]->setText(qs(installed.product->name) + " - " + QString::number(installed.version) +
                               platform::qs(work_->backupResult(i)));
    productChecks_[i]->setStyleSheet(state == ProductState::Done ? kDone : kFailed);
  }
  for (std::size_t i = 0; i < restoreOptions_.size(); ++i) {
    if (work_->restoredArchive(i).empty()) continue;
    restoreOptions_[i]->setText(qs(backupProducts()[i].name) + " - " + platform::qs(work_->restoredArchive(i)) +
                                " Restored.");
    restoreOptions_[i]->setStyleSheet(kDone);
  }
}

// Blocks input while the work runs, so that neither a second run nor a change of tab can come in
// between.
void BackupRestore::setBusy(bool busy) {
  setEnabled(!busy);
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

// Runs the backup with the options as they are now. The window is enabled again before a missing
// location is asked for, so that the file dialog opens with a normal cursor.
void BackupRestore::BackupButton_Click() {
  setBusy(true);
  const BackupOptions options = readOptions();
  const BackupAndRestore::Outcome outcome = work_->Backup(options, *http_);
  showResults();
  if (outcome == BackupAndRestore::Outcome::Finished) backupCancel_->setText("Close");
  setBusy(false);
  // Switches to disk and lets the user pick a folder. This only fills in the location; the backup
  // starts again with another click on the button.
  if (outcome == BackupAndRestore::Outcome::NeedLocation) {
    backupDisk_->setChecked(true);
    // Needed after setChecked, which sends no clicked signal, to enable the location field.
    whereChanged();
    SelectLocationButton_Click();
  }
}

// Saves the options before the work begins. They are handed over as a variable that the restore
// can change, and the restore location is copied back into the hidden field so that a later
// readOptions returns it.
void BackupRestore::RestoreButton_Click() {
  setBusy(true);
  BackupOptions options = readOptions();
  options.save();
  if (work_->Restore(options, *http_) == BackupAndRestore::Outcome::Finished) restoreCancel_->setText("Close");
  restoreLocation_->setText(platform::qs(options.restorelocation));
  showResults();
  setBusy(false);
}

void BackupRestore::SelectLocationButton_Click() {
  // A file dialog in which the user picks a place for "backups.zzp": its folder is the location.
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = "Select folder to backup to";
  request.folder = location_->text().toStdString();
  request.fileName = "backups.zzp";
  request.filter = "backups.zzp|backups.zzp";
  const auto chosen = platform::prompter().chooseFile(request);
  // Leaving the dialog without a choice keeps the location already entered.
  if (!chosen) return;
  // Only the folder counts and it gets a closing slash: choosing D:/Data/backups.zzp stores
  // D:/Data/.
  location_->setText(platform::qs(std::filesystem::path(*chosen).parent_path().string() + "/"));
}

// Serves both the Cancel and the Close state of either button. The options and the machine
// configuration are written only if one of the tabs has finished a run; otherwise the changes are
// dropped, apart from what RestoreButton_Click has saved.
void BackupRestore::CancelButton_Click() {
  if (backupCancel_->text() == "Close" || restoreCancel_->text() == "Close") {
    readOptions().save();
    shared::globalMachineConfig().SaveFile();
  }
  // Must be set before a close is asked for, because closeEvent would otherwise refuse it and call
  // this method again.
  closing_ = true;
  // A window opened by hand passes control to restart_ if there is one. After an automatic backup,
  // or without it, the window simply closes.
  if (!autoBackup_ && restart_) {
    restart_();
    return;
  }
  close();
}

// Treats closing by the title bar like a click on Cancel, so that saving and the restart aren't
// bypassed. Once closing_ is set, the event goes through to Qt.
void BackupRestore::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    event->ignore();
    CancelButton_Click();
    return;
  }
  QWidget::closeEvent(event);
}

void BackupRestore::changeEvent(QEvent* event) {
  // The event comes both when the window gains and when it loses activation; the second test
  // limits the rebuild to the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) rebuildFileList();
  QWidget::changeEvent(event);
}

// The progress hook of the work. A range of 0 ends the display and stops the timer; any other
// value starts a new count from 0 with that range and title. The bar is chosen by the current tab,
// which can't change during a run as the window is disabled.
void BackupRestore::startProgress(const std::string& title, int range) {
  const int tab = tabs_->currentIndex() == 1 ? 1 : 0;
  if (range == 0) {
    progressTimer_->stop();
    working_[tab]->WorkingTimer(0, 0, "", 0);
    return;
  }
  working_[tab]->WorkingTimer(-1, range, title, 0);
  progressCount_ = 0;
  progressTimer_->start(1000);
}

void BackupRestore::tick() {
  progressTimer_->setInterval(999);
  // Counts from 1 to 120 and then begins again at 1, so work that lasts longer still shows
  // movement: after 119 come 120, 1 and 2.
  progressCount_ = progressCount_ >= 120 ? 1 : progressCount_ + 1;
  working_[tabs_->currentIndex() == 1 ? 1 : 0]->WorkingTimer(progressCount_, 0, "", 0);
}

}  // namespace kr::online
