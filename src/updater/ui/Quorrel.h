#pragma once
// The updater's wizard " Quorrel": four pages (welcome, the product grid, the download
// progress, the end) and the buttons Cancel, Back, Next and Finish. Arriving at page 2 runs
// the catalogue check, arriving at page 3 the download and installation (UpdateSteps). Each
// runs on the one thread with the window disabled; the window's events run (a pumped loop)
// while the transfer waits and at every step the bars and the status label show, so they
// repaint and timers keep ticking. The busy flag keeps the page changes the wizard makes
// itself from starting work again, and the window cannot be closed meanwhile. Closing the
// window starts the calling product again and ends the program.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "updater/UpdateSteps.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace kr::shared {
class AllProgramsClass;
}
namespace kr::platform {
class GridView;
}
namespace kr::shared {
class Working;
}

namespace kr::updater {

class InternetSetup;

class Quorrel : public QWidget, private UpdateView {
  Q_OBJECT

 public:
  static constexpr int kPages = 4;

  // `fonts` is the program's font record and must outlive the window; `commandLine` names
  // the product to start again; `host` is the update host.
  Quorrel(const shared::AllProgramsClass& fonts, std::string commandLine, std::string host, QWidget* parent = nullptr);
  ~Quorrel() override;

  // The program folder and where the programs run from; set before the window is shown.
  void SetProgramPath(const std::filesystem::path& programFolder, const std::filesystem::path& updaterFile);

  // What ends the program after the window closes (the application's quit by default).
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

  // The page shown, 1 to 4.
  int page() const;
  void showPage(int page);
  UpdateSteps& steps() { return *steps_; }
  InternetSetup& internetSetup() { return *internetSetup_; }

  void UpdateWizardButtons();
  void NextButton_Click();
  void BackButton_Click();
  void CancelButton_Click();
  void FinishButton_Click();
  void SetupButton_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Load();
  void pageChanged(int previousPage);
  void openInformation(long row);
  ConnectionValues connectionValues();
  QWidget* welcomePage();
  QWidget* productsPage();
  QWidget* downloadPage();
  QWidget* finishedPage();

  // UpdateView
  void overallProgress(double flag, double range, const std::string& title) override;
  void fileProgress(double flag, double range, const std::string& title) override;
  void statusText(const std::string& text) override;
  void busyPointer(bool on) override;
  void pause(std::chrono::seconds length) override;
  void letEventsRun() override;

  const shared::AllProgramsClass& fonts_;
  std::string commandLine_;
  std::string host_;
  std::unique_ptr<UpdateSteps> steps_;
  std::unique_ptr<InternetSetup> internetSetup_;
  std::function<void()> endProgram_;
  bool loaded_ = false;
  bool busy_ = false;
  bool unloaded_ = false;
  int shownPage_ = 1;
  int busyPointers_ = 0;

  QTabWidget* pages_ = nullptr;
  platform::GridView* grid_ = nullptr;
  shared::Working* working1_ = nullptr;
  shared::Working* working2_ = nullptr;
  QLabel* downloadLabel_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* finish_ = nullptr;
};

}  // namespace kr::updater
