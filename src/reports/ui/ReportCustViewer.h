#pragma once
// The report viewer: the window in which every built-in and custom report is shown, printed,
// previewed and exported, and handed over to the editor program or the online upload. Its
// Reports menu leads through the report finder to a report; the window drops it down itself
// on opening and after a choice it had to refuse. The rules live in the viewer's core
// (reports/standard); the window shows its grids and answers its dialogs.
#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "reports/standard/viewer/ReportViewerCore.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::platform {
class GridView;
}

namespace kr::reports::ui {

// How the viewer reaches the companion programs; the main window supplies its own starts
// (with their notices when a program is missing).
struct ViewerCompanions {
  std::function<void(bool openHandOver)> startEditor;
  std::function<void(const std::string& reportTitle)> startUpload;
  std::function<void()> openWebServices;
};

class ReportCustViewer : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kOpeningDelayMs = 200;

  // dialogs: the report dialogs to use instead of the windows (tests answer them by script).
  ReportCustViewer(model::DataContext& context, model::GridSort& sorter, std::filesystem::path programFolder,
                   ViewerCompanions companions, QWidget* parent = nullptr, ReportDialogs* dialogs = nullptr);
  ~ReportCustViewer() override;

  // The report finder's answer; the finder window by default.
  void setFinder(std::function<std::string()> finder) { finder_ = std::move(finder); }

  ReportViewerCore& core() { return *core_; }
  QAction* menuAction(const QString& name) const;
  QMenu* editorMenu() const { return EditorMenu; }

  // The menu commands.
  void ReportsMenu_Click();
  void PrintReport(int index);
  void SaveForWebsite_Click();
  void SendToEditor_Click();
  void RunEditor_Click();
  void Tarvish_Click();
  void ResetColumnWidths_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Progress;
  void buildMenus();
  void buildControls();
  void applyControls();
  void fitHeaderRows();
  // Drops the Reports menu down again once the current command has finished.
  void reopenReportsMenu();
  std::string runFinder();
  // The website and editor hand-overs' common part; false when nothing is to be started.
  bool handOver(bool forEditor);
  // Score cards go out with text marks: asks, and rebuilds them; false when not rebuilt.
  bool rebuildScoreCards();

  model::DataContext& context_;
  model::GridSort& sorter_;
  std::filesystem::path programFolder_;
  ViewerCompanions companions_;
  std::function<std::string()> finder_;
  std::unique_ptr<Progress> progress_;
  std::unique_ptr<ReportDialogs> ownDialogs_;
  std::unique_ptr<ReportViewerCore> core_;
  QTimer OpenTimer;
  bool busyCursor_ = false;
  bool opened_ = false;

  QLabel* ReportName = nullptr;
  platform::GridView* ReportHeader = nullptr;
  platform::GridView* Grid1 = nullptr;
  QFrame* BottomBar = nullptr;
  QPushButton* PrintButton = nullptr;
  QLabel* MessageText = nullptr;
  QPushButton* ExitButton = nullptr;
  QFrame* WorkingFrame = nullptr;
  QLabel* WorkingLabel = nullptr;
  QLabel* WorkingCount = nullptr;
  QMenu* EditorMenu = nullptr;
  std::map<QString, QAction*> actions_;
};

}  // namespace kr::reports::ui
