/*
 * Shows one local HTML file in an embedded browser and imports a web page with its pictures in its
 * place. LoadHTMLPage and showTemplatePage first store the data folder, file name and page kind,
 * then call show(), which relies on them to navigate and lay out. Later navigation comes back
 * through beforeNavigate, which sorts the address into cancelled, outside or in the control. The
 * button row follows from comparing the address reached with pageAddress_, and layoutControls
 * stacks notice, row and browser according to programPage_ and buttonsShown_.
 */
#include "designer/ui/HTMLPage.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "designer/build/ImagesTransfer.h"
#include "designer/window/HtmlPageRules.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WebBrowser.h"
#include "shared/FileRoutines.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;
using platform::twipsToPixels;

namespace {

QToolButton* browserButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

// Makes two spellings of one file compare equal: weakly_canonical resolves links and dot parts
// even when the end of the path does not exist, and lower case makes the comparison ignore case.
// If resolving fails, the path as given is still normalised by its text.
QString pathKey(const fs::path& path) {
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(path, error);
  return platform::qs((error ? path : canonical).lexically_normal().string()).toLower();
}

}  // namespace

HTMLPage::HTMLPage(QWidget* parent) : QWidget(parent) {
  setObjectName("HTMLPage1");
  notice_ = new QLabel("This HMTL file you imported can only be altered in the program that created it.", this);
  notice_->setObjectName("Label1");
  buttonRow_ = new QWidget(this);
  auto* row = new QHBoxLayout(buttonRow_);
  row->setContentsMargins(0, 0, 0, 0);
  browser_ = new platform::WebBrowser(this);
  browser_->setObjectName("WebBrowser1");
  auto* back = browserButton(buttonRow_, QStyle::SP_ArrowBack, "Back");
  auto* forward = browserButton(buttonRow_, QStyle::SP_ArrowForward, "Forward");
  auto* stop = browserButton(buttonRow_, QStyle::SP_BrowserStop, "Stop");
  auto* refresh = browserButton(buttonRow_, QStyle::SP_BrowserReload, "Refresh");
  auto* printButton = browserButton(buttonRow_, QStyle::SP_FileDialogDetailedView, "Print");
  working_ = new QProgressBar(buttonRow_);
  working_->setObjectName("Working1");
  working_->setFormat(" Retrieving...");
  working_->hide();
  for (QWidget* w : {static_cast<QWidget*>(back), static_cast<QWidget*>(forward), static_cast<QWidget*>(stop),
                     static_cast<QWidget*>(refresh), static_cast<QWidget*>(printButton)})
    row->addWidget(w);
  row->addWidget(working_, 1);
  connect(back, &QToolButton::clicked, browser_, &platform::WebBrowser::GoBack);
  connect(forward, &QToolButton::clicked, browser_, &platform::WebBrowser::GoForward);
  connect(refresh, &QToolButton::clicked, browser_, &platform::WebBrowser::Refresh);
  connect(stop, &QToolButton::clicked, this, [this] {
    browser_->Stop();
    working_->hide();
  });
  connect(printButton, &QToolButton::clicked, this, &HTMLPage::print);
  connect(browser_, &platform::WebBrowser::BeforeNavigate, this, &HTMLPage::beforeNavigate);
  // sourceChanged also fires for steps through the history, so going Back to the page itself hides
  // the row again. Addresses that are not local files leave the row as it is.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& address) {
    if (address.isLocalFile()) setButtonRow(pathKey(address.toLocalFile().toStdString()) != pathKey(pageAddress_));
  });
  connect(browser_, &platform::WebBrowser::ProgressChange, this, [this](int progress, int maximum) {
    working_->setRange(0, maximum);
    working_->setValue(progress);
    // Tied to buttonsShown_ so that loading the page itself, with the row hidden, does not leave
    // the bar marked visible for the next time the row appears.
    working_->setVisible(buttonsShown_);
  });
  connect(browser_, &platform::WebBrowser::DocumentComplete, working_, &QWidget::hide);
  // Matches the initial false of buttonsShown_; setButtonRow returns early on an unchanged value,
  // so the two must agree from the start.
  buttonRow_->hide();

  blink_ = new QTimer(this);
  blink_->setInterval(1000);
  connect(blink_, &QTimer::timeout, this, [this] { notice_->setEnabled(!notice_->isEnabled()); });

  menu_ = new QMenu("&HTML ", this);
  menu_->addAction("Import &Web Page (HTML file)", this, &HTMLPage::GetHTMLImportFile);
}

void HTMLPage::LoadHTMLPage(const fs::path& pdatapath, const std::string& pFileName, bool pProgramPage) {
  dataPath_ = pdatapath;
  fileName_ = pFileName;
  programPage_ = pProgramPage;
  menu_->menuAction()->setVisible(!pProgramPage);
  show(htmlPageFile(pdatapath, pFileName, pProgramPage));
}

void HTMLPage::showTemplatePage(const fs::path& pdatapath, const std::string& templateName) {
  dataPath_ = pdatapath;
  // The empty name makes GetHTMLImportFile return at once.
  fileName_.clear();
  programPage_ = true;
  menu_->menuAction()->setVisible(false);
  show(platform::resolveInFolder(platform::resolveInFolder(pdatapath, "templates"), templateName));
}

// Hides QWidget::show() inside the class, so the widget itself is shown through setVisible() or a
// QWidget pointer. pageAddress_ is set before Navigate because the navigation handlers compare
// against it.
void HTMLPage::show(const fs::path& address) {
  pageAddress_ = address;
  notice_->setVisible(!programPage_);
  setButtonRow(false);
  // Contents and history go first, so that Back cannot reach the page shown earlier.
  browser_->clear();
  browser_->clearHistory();
  browser_->Navigate(QUrl::fromLocalFile(platform::qs(address.string())));
  if (programPage_) {
    blink_->stop();
  } else {
    blink_->start();
  }
  // Needed even when setButtonRow changed nothing: programPage_ may differ from last time, and the
  // notice takes space for HTML pages only.
  layoutControls();
}

void HTMLPage::beforeNavigate(const QUrl& address, bool* cancel) {
  const fs::path local = address.toLocalFile().toStdString();
  switch (htmlAddressKind(address.toString().toStdString(), address.isLocalFile(), local, dataPath_)) {
    case HtmlAddress::Cancelled: *cancel = true; return;
    case HtmlAddress::Outside:
      // A local file outside opens in the system's own program while the browser stays where it
      // is.
      if (address.isLocalFile()) {
        *cancel = true;
        QDesktopServices::openUrl(address);
      }
      return;
    case HtmlAddress::InControl: setButtonRow(pathKey(local) != pathKey(pageAddress_)); return;
  }
}

void HTMLPage::setButtonRow(bool shown) {
  if (shown == buttonsShown_) return;
  buttonsShown_ = shown;
  buttonRow_->setVisible(shown);
  if (!shown) working_->hide();
  layoutControls();
}

void HTMLPage::GetHTMLImportFile() {
  if (fileName_.empty()) return;  // a template page is never replaced
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Open;
  request.title = "Import HTML File";
  request.filter = "Import Web Page (*.htm, *.html)|*.htm;*.html";
  const std::optional<std::string> chosen = platform::prompter().chooseFile(request);
  if (!chosen || chosen->find_first_not_of(' ') == std::string::npos) return;
  const fs::path file = *chosen;
  const auto cannotOpen = [&file] { platform::showMessage("Can't open file: " + file.string(), ""); };
  std::error_code error;
  // The size is asked before reading, so an oversized file is not loaded into memory; one of
  // exactly kLargestImportBytes still passes.
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return cannotOpen();
  if (size > kLargestImportBytes) {
    platform::showMessage(std::string(kImportTooLarge), "Sorry", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return;
  }
  const std::optional<std::string> content = shared::ReadWholeFile(file);
  if (!content) return cannotOpen();
  const std::string page = ImagesTransferinHTML(*content, file.parent_path(), fileName_, dataPath_);
  const fs::path target = platform::resolveInFolder(dataPath_, fileName_ + ".htm");
  platform::writeFileAtomically(target, importedPageText(page));
  show(target);
}

void HTMLPage::print() {
  browser_->setFocus();
  if (platform::prompter().choosePrinter()) browser_->Print(platform::sharedPrinter());
}

void HTMLPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutControls();
}

// Stacks the parts from the top down. At 15 twips to the pixel, an HTML page without buttons gives
// the notice 285 / 15 = 19 pixels, adds a gap of 1 and starts the browser at 20. The limits of 0
// keep a very small control from asking for negative sizes.
void HTMLPage::layoutControls() {
  const int w = width();
  int top = 0;
  if (!programPage_) {
    notice_->setGeometry(0, 0, w, twipsToPixels(285));
    top = notice_->height();
  }
  if (buttonsShown_) {
    buttonRow_->setGeometry(0, top, w, twipsToPixels(400));
    top += buttonRow_->height();
  }
  top += twipsToPixels(15);
  browser_->setGeometry(0, top, std::max(0, w - twipsToPixels(30)), std::max(0, height() - top));
}

}  // namespace kr::designer::ui
