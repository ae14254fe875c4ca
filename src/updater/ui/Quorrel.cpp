/*
 * Builds the four wizard pages and drives the update work from page changes. Next and Back merely
 * switch the page; the tab widget's currentChanged signal then reaches pageChanged, which runs the
 * check or the download of steps_ and moves on to the page the outcome calls for. The steps report
 * back through the UpdateView methods, which run pending events so that the window repaints.
 * Meanwhile busy_ stops nested page changes from starting work and refuses closing. SetProgramPath
 * has to come before the first check.
 */
#include "updater/ui/Quorrel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/Working.h"
#include "updater/RestartProduct.h"
#include "updater/ui/ApplyFonts.h"
#include "updater/ui/InternetSetup.h"

namespace kr::updater {

namespace {

using platform::twipsToPixels;
using shared::namedControl;

constexpr int kLeftTwips = 25, kTopTwips = 25, kWidthTwips = 9400, kHeightTwips = 6600;
constexpr int kBarHeightTwips = 330;

QLabel* wrappedLabel(const char* text, QWidget* parent, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

// host_ is declared before steps_, so it is filled when the steps receive it. The steps must exist
// before the pages are built, as productsPage shows their grid. The setup dialog has both a parent
// and a unique_ptr: the member is destroyed first and takes itself off the parent's list of
// children.
Quorrel::Quorrel(const shared::AllProgramsClass& fonts, std::string commandLine, std::string host, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      fonts_(fonts),
      commandLine_(std::move(commandLine)),
      host_(std::move(host)),
      steps_(std::make_unique<UpdateSteps>(UpdateFolders{}, host_, static_cast<UpdateView&>(*this))),
      internetSetup_(std::make_unique<InternetSetup>(fonts, this)),
      endProgram_([] { QCoreApplication::quit(); }) {
  setObjectName("Quorrel");
  setWindowTitle(" Quorrel");

  pages_ = namedControl<QTabWidget>("SSTab1", this);
  pages_->addTab(welcomePage(), "1. Welcome to Quorrel");
  pages_->addTab(productsPage(), "2. New updates or upgrades");
  pages_->addTab(downloadPage(), "3. Download updates");
  pages_->addTab(finishedPage(), "4. Finished");
  // Connected after the tabs are added, because adding the first tab already emits currentChanged,
  // when the buttons that UpdateWizardButtons touches do not exist yet. shownPage_ is updated
  // before pageChanged runs, so a page change made inside it finds the right previous page.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    const int previous = shownPage_;
    shownPage_ = page();
    pageChanged(previous);
  });

  cancel_ = namedControl<QPushButton>("CancelButton", "Cancel", this);
  back_ = namedControl<QPushButton>("BackButton", "< &Back", this);
  next_ = namedControl<QPushButton>("NextButton", "&Next >", this);
  finish_ = namedControl<QPushButton>("FinishButton", "&Finish", this);
  connect(cancel_, &QPushButton::clicked, this, &Quorrel::CancelButton_Click);
  connect(back_, &QPushButton::clicked, this, &Quorrel::BackButton_Click);
  connect(next_, &QPushButton::clicked, this, &Quorrel::NextButton_Click);
  connect(finish_, &QPushButton::clicked, this, &Quorrel::FinishButton_Click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {cancel_, back_, next_, finish_}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
  move(twipsToPixels(kLeftTwips), twipsToPixels(kTopTwips));
}

// steps_, whose grid the view shows, is destroyed as a member before QWidget's destructor deletes
// the child widgets. Deleting the view by hand keeps the order right and also removes it from its
// page.
Quorrel::~Quorrel() {
  delete grid_;  // the view goes before the grid it shows
}

QWidget* Quorrel::welcomePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrappedLabel(
      "Quorrel uses the internet to make sure you have the latest software version installed on your computer. "
      "Minor UPDATES are available for FREE. It's very fast and easy to use.  We do NOT require that you reboot "
      "your computer after downloading any update. Plus if a major UPGRADE is available, you have the option to "
      "see what's new!",
      page));
  layout->addWidget(
      wrappedLabel("Quorrel uses the internet to deliver your updates, so it's best to connect to the internet before "
                   "proceeding, otherwise Quorrel will try to connect for you.",
                   page));
  auto* setup = namedControl<QPushButton>("SetupButton", "Internet Connection Setup...", page);
  connect(setup, &QPushButton::clicked, this, &Quorrel::SetupButton_Click);
  auto* setupRow = new QHBoxLayout;
  setupRow->addWidget(setup);
  setupRow->addStretch();
  layout->addLayout(setupRow);
  layout->addStretch();
  layout->addWidget(wrappedLabel("Click NEXT to see available updates and upgrades", page, true));
  return page;
}

QWidget* Quorrel::productsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  grid_ = new platform::GridView(steps_->grid(), page);
  grid_->setObjectName("Grid1");
  connect(grid_, &platform::GridView::ButtonClicked, this, [this](long, long row) { openInformation(row); });
  layout->addWidget(grid_);
  return page;
}

QWidget* Quorrel::downloadPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  working1_ = namedControl<shared::Working>("Working1", page);
  working2_ = namedControl<shared::Working>("Working2", page);
  for (shared::Working* bar : {working1_, working2_})
    bar->setFixedSize(twipsToPixels(kWidthTwips - 1000), twipsToPixels(kBarHeightTwips));
  downloadLabel_ = wrappedLabel("Down loading...", page, true);
  downloadLabel_->setObjectName("DownloadLabel");
  layout->addStretch();
  layout->addWidget(working1_);
  layout->addWidget(downloadLabel_);
  layout->addWidget(working2_);
  layout->addStretch();
  return page;
}

QWidget* Quorrel::finishedPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(wrappedLabel("Thank you for using Quorrel", page, true));
  layout->addWidget(
      wrappedLabel("All of the Velmora products and components installed on your computer are "
                   "currently up-to-date.  Remember to check for new udates from time to time.",
                   page));
  layout->addStretch();
  return page;
}

void Quorrel::SetProgramPath(const std::filesystem::path& programFolder, const std::filesystem::path& updaterFile) {
  steps_->setFolders({programFolder, updaterFile.parent_path(), updaterFile});
  internetSetup_->SetDataPath(programFolder);
}

// Pages count from 1 and tab indexes from 0: index 2 is page 3, the download.
int Quorrel::page() const { return pages_->currentIndex() + 1; }

void Quorrel::showPage(int page) { pages_->setCurrentIndex(page - 1); }

void Quorrel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void Quorrel::Form_Load() {
  ApplyFonts(this, fonts_);
  busyPointer(true);
  showPage(1);
  // showPage(1) emits no signal when the first tab is already current, so the buttons are set here
  // explicitly.
  UpdateWizardButtons();
  busyPointer(false);
}

void Quorrel::UpdateWizardButtons() {
  back_->setEnabled(page() != 1);
  next_->setEnabled(true);
  cancel_->setEnabled(true);
  finish_->setVisible(false);
  if (page() == kPages) {
    finish_->setVisible(true);
    next_->setEnabled(false);
    back_->setEnabled(false);
    cancel_->setEnabled(false);
  }
}

// Work starts only on moving forward: coming back to page 2 from a later page does not repeat the
// check, but going back to 1 and on again does. When a check begun from page 1 fails, showPage(1)
// enters this method again with previousPage 2; that call updates the buttons and returns at
// busy_.
void Quorrel::pageChanged(int previousPage) {
  UpdateWizardButtons();
  if (busy_) return;
  busy_ = true;
  UpdateWizardButtons();
  if (previousPage < page()) {
    if (page() == 2) {
      setEnabled(false);
      if (!steps_->CheckForUpdates(connectionValues())) showPage(1);
      setEnabled(true);
    } else if (page() == 3) {
      setEnabled(false);
      // An empty list goes straight to page 4 without calling DownloadUpdates. Otherwise success
      // leads to page 4 and failure back to page 2, from where Next starts the download again.
      showPage(steps_->downloadList().empty() || steps_->DownloadUpdates() ? 4 : 2);
      setEnabled(true);
    }
  }
  busy_ = false;
}

// The getters read the dialog's controls on each call, so changes made in the setup dialog count
// from the next check on.
ConnectionValues Quorrel::connectionValues() {
  return {internetSetup_->RequestTimeOut(), internetSetup_->RemotePortHTTP(), internetSetup_->AccessType(),
          internetSetup_->Proxy(),          internetSetup_->AllowPlainHttp(), internetSetup_->CertificateFile()};
}

void Quorrel::NextButton_Click() {
  if (page() == 1 || page() == 2) showPage(page() + 1);
}

void Quorrel::BackButton_Click() {
  if (page() > 1) showPage(page() - 1);
}

void Quorrel::CancelButton_Click() {
  if (platform::showMessage("Are you sure you want to cancel?", "Cancel?", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) == platform::MessageResult::Yes)
    close();
}

// Of the wizard's buttons, Finish alone writes the connection settings. installOwnFile has to run
// before close, because closeEvent starts the product again and ends the program. A failed copy is
// reported but does not keep the window open.
void Quorrel::FinishButton_Click() {
  internetSetup_->Unload();
  if (steps_->selfUpdate() && !steps_->installOwnFile())
    platform::showMessage("Copy program not available.", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Critical);
  close();
}

void Quorrel::SetupButton_Click() {
  internetSetup_->SetDataPath(steps_->folders().programFolder);
  internetSetup_->exec();
}

// A row whose column 0 is empty has no page to open, so its button does nothing.
void Quorrel::openInformation(long row) {
  const std::string address = steps_->grid().Text(0, row);
  if (!address.empty()) QDesktopServices::openUrl(QUrl(platform::qs("http://" + address)));
}

// Esc acts as Cancel while that button is enabled. On the last page and during the work it is
// disabled, and the key is swallowed.
void Quorrel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (cancel_->isEnabled()) CancelButton_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Quorrel::closeEvent(QCloseEvent* event) {
  if (busy_) {  // the wizard is at work: only Cancel or Finish end it afterwards
    event->ignore();
    return;
  }
  event->accept();
  // A further close event, such as one sent while the application quits, must not start the
  // product or end the program twice. Nothing is launched when restartFor finds no product for the
  // command line.
  if (unloaded_) return;
  unloaded_ = true;
  if (const auto product = restartFor(commandLine_)) platform::launchProgram(*product);
  if (endProgram_) endProgram_();
}

// ---- What the steps show --------------------------------------------------------------------

void Quorrel::overallProgress(double flag, double range, const std::string& title) {
  working1_->WorkingTimer(flag, range, title, 0);
  QCoreApplication::processEvents();
}

void Quorrel::fileProgress(double flag, double range, const std::string& title) {
  working2_->WorkingTimer(flag, range, title, 0);
  QCoreApplication::processEvents();
}

void Quorrel::statusText(const std::string& text) {
  downloadLabel_->setText(platform::qs(text));
  QCoreApplication::processEvents();
}

// Qt keeps override cursors on a stack, and the count lets this window take off only what it put
// on. After on, on, off the wait pointer stays with a count of 1; an off at count 0 is ignored.
void Quorrel::busyPointer(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyPointers_;
  } else if (busyPointers_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyPointers_;
  }
}

void Quorrel::letEventsRun() { QCoreApplication::processEvents(); }

// Waits in a local event loop, so the window keeps repainting; the calling step goes on when the
// timer quits the loop.
void Quorrel::pause(std::chrono::seconds length) {
  QEventLoop loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace kr::updater
