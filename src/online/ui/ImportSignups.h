#pragma once
// "Import Signups": a three-step wizard that picks one of the club's signup sheets, shows
// its players and hands them to the main program's import wizard (signups.txt and the
// sheet's layout), restarting the calling product with "ImportSheet:" and the sheet.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/StartUp.h"
#include "online/signups/SignupSheet.h"
#include "platform/grid/GridModel.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

namespace kr::platform {
class GridView;
}

namespace kr::services {
class HTTPServices;
}

namespace kr::online {

class SignupService;

class ImportSignups : public QDialog {
  Q_OBJECT

 public:
  // `restart` restarts the calling product with an argument and ends the program; `end`
  // ends it without a restart.
  ImportSignups(const ProgramValues& values, std::function<void(const std::string&)> restart, std::function<void()> end,
                QWidget* parent = nullptr);
  ~ImportSignups() override;

  // Logs in and lists the sheets; false (after the notice) when the program is to end.
  bool Form_Load();

  void Next_Click();
  void Back_Click();
  void Cancel_Click();
  void Print_Click();
  int step() const { return step_; }

  platform::GridModel& sheetGrid() { return sheets_; }
  platform::GridModel& playersGrid() { return players_; }
  QLabel* signupsLabel() const { return signupsLabel_; }
  QTabWidget* tabs() const { return tabs_; }
  QPushButton* backButton() const { return back_; }
  // Stands in for the network in tests.
  void setClient(std::unique_ptr<services::HTTPServices> http);

 protected:
  // Esc and the window's closing cancel, unless the wizard has ended already.
  void reject() override;

 private:
  void moveTo(int step);
  void tabChosen(int index);
  bool downloadSheet();
  void importSheet();
  void fillSheets();
  void fillPlayers();
  void enableControls(bool on);
  void startProgress(const std::string& caption, int range);
  void stopProgress();
  // Restarts the product with the argument (or, without one, only ends); once.
  void finish(const std::optional<std::string>& restartArgument);

  ProgramValues values_;
  std::function<void(const std::string&)> restart_;
  std::function<void()> end_;
  std::unique_ptr<services::HTTPServices> http_;
  std::unique_ptr<SignupService> service_;
  std::vector<SignupSheetEntry> sheetList_;
  SignupTable table_;
  std::string sheet_;
  int step_ = 0;
  bool moving_ = false;
  bool finished_ = false;
  int progressCount_ = 0;

  platform::GridModel sheets_;
  platform::GridModel players_;
  QTabWidget* tabs_;
  QLabel* signupsLabel_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QTimer* progressTimer_;
};

}  // namespace kr::online
