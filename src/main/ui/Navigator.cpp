/*
 * Hosts a local page in a modeless browser dialog and decides at each activation whether the
 * dialog may stay open. The first show loads the page at a fitted size, then a queued check closes
 * the dialog again if start-up display is off or the load failed, unless showing is forced. Links
 * pass through a handler that either cancels the navigation and emits a command word, or lets the
 * browser go on and reveals the button bar. The page and the force flag must therefore be set
 * before the first show.
 */
#include "main/ui/Navigator.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "main/StartPage.h"
#include "main/ui/DialogButton.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WebBrowser.h"
#include "shared/ui/Working.h"

namespace kr::main::ui {

namespace fs = std::filesystem;
using platform::twipsToPixels;

namespace {

constexpr double kWidthTwips = 8900;
constexpr double kHeightTwips = 9600;
constexpr double kMinimumTwips = 3000;
constexpr double kProgressWidthTwips = 2000;

QUrl pageUrl(const fs::path& page) { return QUrl::fromLocalFile(platform::qs(page.string())); }

}  // namespace

// CustomizeWindowHint switches off the default title bar parts, so each wanted one is named; there
// is no minimise button because its hint is left out.
Navigator::Navigator(const fs::path& programFolder, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      programFolder_(programFolder) {
  setObjectName("Navigator");
  setWindowTitle("Tournament Navigator");
  // Closing also deletes the dialog, so a plain pointer to it must not be used after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setMinimumSize(twipsToPixels(kMinimumTwips), twipsToPixels(kMinimumTwips));

  auto* menuBar = new QMenuBar(this);
  QMenu* options = menuBar->addMenu("&Options");
  auto* group = new QActionGroup(this);
  const char* captions[] = {"&Show Navigator on startup", "&Hide Navigator on startup"};
  // Index 0 is "show" and index 1 is "hide"; ShowNavigator_Click and tickShowNavigator rely on
  // this order.
  for (int i = 0; i < 2; ++i) {
    ShowNavigator[i] = options->addAction(captions[i]);
    ShowNavigator[i]->setObjectName(QString("ShowNavigator%1").arg(i));
    ShowNavigator[i]->setCheckable(true);
    group->addAction(ShowNavigator[i]);
    // triggered comes from the user's choice and not from setChecked, so ticking the items in
    // tickShowNavigator does not write the setting back.
    connect(ShowNavigator[i], &QAction::triggered, this, [this, i] { ShowNavigator_Click(i); });
  }

  ButtonFrame = new QFrame(this);
  ButtonFrame->setObjectName("ButtonFrame");
  auto* buttons = new QHBoxLayout(ButtonFrame);
  buttons->setContentsMargins(4, 2, 4, 2);
  const auto addButton = [&](const char* name, const char* caption) {
    QPushButton* button = dialogButton(ButtonFrame, name, caption, buttons);
    // Without focus on the buttons, the keyboard stays with the page after a click.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  BackButton = addButton("BackButton", "< Back");
  ForwardButton = addButton("ForwardButton", "Forward >");
  StopButton = addButton("StopButton", "Stop");
  RefreshButton = addButton("RefreshButton", "Refresh");
  PrintButton = addButton("PrintButton", "Print...");
  buttons->addStretch(1);
  Working1 = new shared::Working(ButtonFrame);
  Working1->setObjectName("Working1");
  Working1->setMaximumWidth(twipsToPixels(kProgressWidthTwips));
  Working1->setMinimumWidth(twipsToPixels(kProgressWidthTwips) / 2);
  buttons->addWidget(Working1);
  ButtonFrame->hide();

  WebBrowser = new platform::WebBrowser(this);
  WebBrowser->setObjectName("WebBrowser");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  layout->addWidget(ButtonFrame);
  layout->addWidget(WebBrowser, 1);

  connect(WebBrowser, &platform::WebBrowser::BeforeNavigate, this, &Navigator::WebBrowser_BeforeNavigate);
  connect(WebBrowser, &platform::WebBrowser::ProgressChange, this, &Navigator::WebBrowser_ProgressChange);
  connect(WebBrowser, &platform::WebBrowser::DocumentComplete, this, [this] { Working1->WorkingTimer(0, 0, "", 0); });
  connect(BackButton, &QPushButton::clicked, WebBrowser, &platform::WebBrowser::GoBack);
  connect(ForwardButton, &QPushButton::clicked, WebBrowser, &platform::WebBrowser::GoForward);
  connect(StopButton, &QPushButton::clicked, this, [this] {
    Working1->WorkingTimer(0, 0, "", 0);
    WebBrowser->Stop();
  });
  connect(RefreshButton, &QPushButton::clicked, WebBrowser, &platform::WebBrowser::Refresh);
  connect(PrintButton, &QPushButton::clicked, this, &Navigator::PrintButton_Click);
  // The browser's history drives both buttons. These signals report changes, so the buttons are
  // disabled by hand below for the time before the first one.
  connect(WebBrowser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
  connect(WebBrowser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
}

void Navigator::SetInitialWebSite(const fs::path& page) { initialWebSite_ = pageUrl(page); }

// Runs once, from the first showEvent. Each side is cut to the free screen area: at 15 twips per
// pixel 9600 twips are 640 pixels, and a screen with 600 free gives 600. The result of the load is
// kept for Form_Activate, which acts on it.
void Navigator::Form_Load() {
  loaded_ = true;
  QSize size(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableSize());
  resize(size);
  loadFailed_ = !WebBrowser->Navigate(initialWebSite_);
}

void Navigator::showEvent(QShowEvent* event) {
  if (!loaded_) Form_Load();
  QDialog::showEvent(event);
  // A window that is not to stay leaves before the user gets to it.
  QTimer::singleShot(0, this, &Navigator::Form_Activate);
}

// Activation can follow a show closely, so Form_Activate may run twice for one showing. Close with
// WA_DeleteOnClose defers the deletion to the event loop, so the base handler can still run here.
bool Navigator::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(event);
}

// The setting is read anew each time. Choosing "hide" in the menu does not close the window at
// once, but the next activation does unless showing is forced.
void Navigator::Form_Activate() {
  const bool hidden = startPageHiddenAtStart(programFolder_);
  tickShowNavigator(hidden);
  if (!forceShow_ && (hidden || loadFailed_)) close();
}

void Navigator::tickShowNavigator(bool hidden) {
  ShowNavigator[hidden ? 1 : 0]->setChecked(true);
  ShowNavigator[hidden ? 0 : 1]->setChecked(false);
}

void Navigator::ShowNavigator_Click(int index) {
  setStartPageHiddenAtStart(programFolder_, index == 1);
  tickShowNavigator(index == 1);
}

void Navigator::WebBrowser_BeforeNavigate(const QUrl& address, bool* cancel) {
  const std::optional<std::string> word = linkWord(address.toString().toStdString());
  // Until the browser shows a local file, the initial page stands in as the page the link comes
  // from.
  const fs::path current = WebBrowser->source().isLocalFile()
                               ? fs::path(WebBrowser->source().toLocalFile().toStdString())
                               : fs::path(initialWebSite_.toLocalFile().toStdString());
  const fs::path target = address.isLocalFile() ? fs::path(address.toLocalFile().toStdString()) : fs::path();
  const fs::path folder = startPageFolder(programFolder_);
  // A word alone does not make a command: both the page shown and the link's target must be
  // command pages of the start page folder. Otherwise the link is followed as an ordinary one.
  if (word && isCommandPage(current, folder) && isCommandPage(target, folder)) {
    *cancel = true;
    emit LinkClicked(platform::qs(*word));
    return;
  }
  // The fragment is dropped and case ignored, so a jump to "#top" within the initial page still
  // counts as that page and shows no buttons. Once shown, the bar stays, even after going back.
  QUrl page = address;
  page.setFragment({});
  if (QString::compare(page.toString(), initialWebSite_.toString(), Qt::CaseInsensitive) != 0) ButtonFrame->show();
}

void Navigator::WebBrowser_ProgressChange(int progress, int progressMax) {
  if (progress <= 0) return;
  // The call with -1 passes the maximum and the caption, the second one the position; both are
  // repeated at every step.
  Working1->WorkingTimer(-1, progressMax, " Retrieving...", 0);
  Working1->WorkingTimer(progress, progressMax, "", 0);
}

void Navigator::PrintButton_Click() {
  if (!platform::prompter().choosePrinter()) return;
  WebBrowser->Print(platform::sharedPrinter());
}

void installStartPage(const fs::path& programFolder) {
  const QDir folder(platform::qs(startPageFolder(programFolder).string()));
  // Without a folder there is nowhere to copy to, and the function ends without a message.
  if (!folder.exists() && !QDir().mkpath(folder.path())) return;
  // Lists the files directly in the resource folder; subfolders are not entered.
  QDirIterator files(":/navigator", QDir::Files);
  while (files.hasNext()) {
    const QString resource = files.next();
    const QString target = folder.filePath(QFileInfo(resource).fileName());
    if (QFile::exists(target) || !QFile::copy(resource, target)) continue;
    // Files copied out of the program are read-only; the updater must be able to replace them.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
}

}  // namespace kr::main::ui
