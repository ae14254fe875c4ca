#pragma once
// "Tournament Parameters": the modal window in which the user sets the active tournament up
// on three pages (the rounds with their dates, courses and tee groups in the tee grid; the
// handicap, team, points and position options; the handicap decimals). A save writes the
// control record and each round's course into the team records; OK needs a course for round
// 1. Cancel with no course for round 1 leaves no active tournament (in the master record
// buffer); the caller looks at the active tournament afterwards.
#include <QDialog>
#include <array>

#include "main/TourParametersRecord.h"
#include "main/TourParametersRules.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace kr::model {
class DataContext;
}
namespace kr::shared {
class DateBox;
}

namespace kr::main::ui {

class TourParameters : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 1012;

  explicit TourParameters(model::DataContext& context, QWidget* parent = nullptr);

  // The controls, by their names ("Name" or "Name<index>" for a control array).
  template <class T>
  T* control(const char* name) const {
    return findChild<T*>(name);
  }
  QTableWidget* teeGrid() const { return teeGrid_; }
  // The tee grid's cell widgets of round r (1..7).
  shared::DateBox* dateCell(int round) const;
  QComboBox* courseCell(int round) const;
  QComboBox* teeCell(int sex, int group, int round) const;
  QSpinBox* allowanceCell(int sex, int group, int round) const;
  QSpinBox* adjustmentCell(int sex, int group, int round) const;

  // The controls' values as the save stores them.
  TourParameterValues values() const;
  // The save behind OK, the default button and the 9/18 switch: true when round 1 has a course.
  bool save();

  void OKButton_Click();
  void CancelButton_Click();
  void TournamentDefaultButton_Click();
  void ResetTeamNames_Click();
  void CourseType_Click(int option);
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct RoundCells {
    shared::DateBox* date = nullptr;
    QComboBox* course = nullptr;
    std::array<std::array<QComboBox*, 5>, 2> tee{};
    std::array<std::array<QSpinBox*, 5>, 2> allowance{};
    std::array<std::array<QSpinBox*, 5>, 2> adjustment{};
  };

  QWidget* buildMainPage();
  QWidget* buildAdvancedPage();
  QWidget* buildAdvancedPage2();
  void buildTeeGrid();
  // How a stored course or tee that the lists lack is shown: as missing and kept (unless the
  // user chooses another), or replaced by the lists' default as the 9/18 switch does.
  enum class StoredChoices { KeepMissing, TakeListDefaults };
  void load(StoredChoices stored = StoredChoices::KeepMissing);
  void fillCourseList(int round);
  void loadTees(int round);
  void fitRoundColumns();
  void applyVisibility();
  void teeGroupsChanged(bool menChanged);
  void openCourseLibrary();
  std::string courseName(int number);
  MissingChoices missingChoices() const;
  bool missingChoiceShown();

  model::DataContext& context_;
  bool loading_ = false;
  int roundType_ = 18;
  TourParameterValues loaded_;  // as the last load read the record

  QTabWidget* tabs_ = nullptr;
  QLineEdit* TName = nullptr;
  QComboBox* NumRounds = nullptr;
  QLineEdit* NumTeams = nullptr;
  QComboBox* NumPlayersPerTeam = nullptr;
  QComboBox* NumFlights = nullptr;
  QComboBox* TeesMenPlay = nullptr;
  QComboBox* TeesLadiesPlay = nullptr;
  std::array<QRadioButton*, 2> CourseType{};
  QCheckBox* ConvertIndex = nullptr;
  QPushButton* CourseLibrary = nullptr;
  QTableWidget* teeGrid_ = nullptr;
  std::array<RoundCells, 7> cells_{};

  QCheckBox* HandicapDecimalPlaces = nullptr;
  QCheckBox* ScoreEntryTotal = nullptr;
  std::array<QLineEdit*, 2> MaxHandicap{};
  QButtonGroup* teamHandicapOption_ = nullptr;
  QLineEdit* TeamHandicapPercent = nullptr;
  QButtonGroup* pointQuotaOption_ = nullptr;
  QLineEdit* PointQuotaFromHandicap = nullptr;
  std::array<QLineEdit*, 9> Points{};
  QButtonGroup* positionOption_ = nullptr;
  QComboBox* TeamNamesMat = nullptr;
  QCheckBox* HandicapCarryDecimals = nullptr;
  QPushButton* TournamentDefaultButton = nullptr;
};

}  // namespace kr::main::ui
