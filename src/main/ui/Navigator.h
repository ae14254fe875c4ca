#pragma once
// The start page "Tournament Navigator": the program's local start page in an embedded
// browser beside the main window. Links whose address ends in "#" and a word are commands for
// the main window (LinkClicked); other links are followed here, and then the Back, Forward,
// Stop, Refresh and Print buttons show. Its Options menu chooses whether it opens at start-up.
#include <QDialog>
#include <QUrl>
#include <filesystem>

class QAction;
class QFrame;
class QPushButton;

namespace kr::platform {
class WebBrowser;
}
namespace kr::shared {
class Working;
}

namespace kr::main::ui {

class Navigator : public QDialog {
  Q_OBJECT

 public:
  Navigator(const std::filesystem::path& programFolder, QWidget* owner);

  // The page shown when the window loads; set before it is shown.
  void SetInitialWebSite(const std::filesystem::path& page);
  // Shows the window even when it is not to open at start-up or its page did not load.
  void SetForceShow(bool force) { forceShow_ = force; }
  bool loadFailed() const { return loadFailed_; }

  // What each activation does: ticks the Options menu from "navigator.ini" and, unless
  // forced, unloads the window when it is not to open at start-up or its page did not load.
  void Form_Activate();

 signals:
  void LinkClicked(const QString& word);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void WebBrowser_BeforeNavigate(const QUrl& address, bool* cancel);
  void WebBrowser_ProgressChange(int progress, int progressMax);
  void ShowNavigator_Click(int index);
  void tickShowNavigator(bool hidden);
  void PrintButton_Click();

  std::filesystem::path programFolder_;
  QUrl initialWebSite_;
  bool forceShow_ = false;
  bool loadFailed_ = false;
  bool loaded_ = false;

  platform::WebBrowser* WebBrowser = nullptr;
  QFrame* ButtonFrame = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* ForwardButton = nullptr;
  QPushButton* StopButton = nullptr;
  QPushButton* RefreshButton = nullptr;
  QPushButton* PrintButton = nullptr;
  shared::Working* Working1 = nullptr;
  QAction* ShowNavigator[2] = {};
};

// Lays the suite's own start page into the program folder's "navigator" folder, file by file
// where a file is missing; pages already there are left as they are.
void installStartPage(const std::filesystem::path& programFolder);

}  // namespace kr::main::ui
