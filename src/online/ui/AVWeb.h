#pragma once
// The window "AVWeb": chooses which of the handicap product's rosters and courses are on its
// website and how golfers post there, and runs the synchronisation (WebSynchronization) with
// its progress and results. Opened by the handicap product's "synch" action; closing it ends
// the program, starting the handicap product again unless a synchronisation completed.
#include <QWidget>
#include <functional>
#include <memory>

#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "online/handicap/AVWebRules.h"
#include "online/handicap/WebSynchronization.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kr::shared {
class Working;
}

namespace kr::online {

class AVWeb : public QWidget {
  Q_OBJECT

 public:
  // `close` ends the program, after starting the handicap product again when told so.
  AVWeb(const ProgramValues& values, std::function<void(bool restartHandicapProduct)> close, QWidget* parent = nullptr);
  ~AVWeb() override;

  bool Form_Load();
  void LoadRosterGrid();
  void UpdateCourses();
  bool SaveWebOptions(bool validate);
  void Synch_Click();
  void CloseButton_Click();
  void WebsiteEntry_Click();
  // Shows the roster options (web tab) of the roster in that row of the roster grid.
  void editRoster(int row);
  // Switches the web flag of the course in that row of the course grid.
  void switchCourse(int row);

  // What the synchronisation is given; tests replace the clock, the wait and the starter.
  SynchronizationSeams& synchronizationSeams() { return seams_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeSynchronizeTab();
  QWidget* makeRostersTab();
  QWidget* makeOptionsTab();
  void showViewOnly(bool viewOnly);
  void showWebsite();
  void HighlightCourse();
  void tabClicked(int index);
  void showTabs(bool shown);
  void reopenCourseLibrary();

  ProgramValues values_;
  std::function<void(bool)> close_;
  std::unique_ptr<services::HTTPServices> http_;
  services::AV5DataFileFormat files_;
  SynchronizationSeams seams_;
  std::string website_;
  std::vector<RosterRow> rosters_;
  CourseLists courses_;

  QTabWidget* tabs_;
  QPushButton* synch_;
  QCheckBox* calculateHandicaps_;
  QDateEdit* revisionDate_;
  QLabel* lastSynch_;
  QLabel* instructions_;
  QTableWidget* rosterGrid_;
  QTableWidget* courseGrid_;
  QComboBox* courseCombo18_;
  QComboBox* courseCombo9_;
  QCheckBox* viewScores_;
  QCheckBox* allow9to18_;
  QWidget* postHow_;
  QRadioButton* holeByHole_;
  QRadioButton* totals_;
  QCheckBox* noIFlag_;
  QLabel* noIFlagNote_;
  QPushButton* websiteEntry_;
  QPushButton* closeButton_;
  shared::Working* working_;
  QPlainTextEdit* results_;
};

}  // namespace kr::online
