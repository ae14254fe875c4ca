#pragma once
// "Team Results Report Layout Builder": edits a custom team-results layout (its hole rules,
// ball selection, report header and fonts), shows the rules at work on sample scores, and
// saves the layout's two files. Loaded but not shown (Action 0) it only reads a layout.
//
// Protocol: set ReportFileName, FileExtension ".rr" and Action (0 load, 1 edit, 2 new, 4
// header and fonts only; for 4 hide the first two tabs with showHeaderOnly). The window's
// one-shot timer does the work and then sets Action to 3, also when there is no active
// tournament (the window then tells the user and closes; Unloaded() reads true). Callers
// of Action 0 wait for 3 and read the layout; reports apply it with XBallEngine directly.
#include <QDialog>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/teamresults/TeamResultsLayout.h"
#include "model/teamresults/XBallEngine.h"
#include "platform/grid/GridModel.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kr::platform {
class GridView;
}

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model

namespace kr::reports::ui {

class XReportsCustomTeamResults : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kActionLoad = 0, kActionEdit = 1, kActionNew = 2, kActionDone = 3, kActionHeaderOnly = 4;

  XReportsCustomTeamResults(model::DataContext& context, model::GridSort& sorter, QWidget* parent = nullptr);
  ~XReportsCustomTeamResults() override;

  int Action() const { return action_; }
  void SetAction(int action) { action_ = action; }
  void SetReportFileName(const std::string& name);
  const std::string& ReportFileName() const { return reportFileName_; }
  void SetFileExtension(const std::string& extension) { fileExtension_ = extension; }
  int HoleNumberUsed() const;
  void SetHoleNumberUsed(int n);
  int PlayersPerTeam() const;
  void SetPlayersPerTeam(int n);
  std::string BallSelectionOption() const;
  void SetBallSelectionOption(const std::string& value);
  std::string BallSelection() const;
  void SetBallSelection(const std::string& value);
  std::string ConsiderPlayers(int s, int i) const { return layout_.ConsiderPlayers(s, i); }
  void SetConsiderPlayers(int s, int i, const std::string& code);
  std::string GrossScoresToUse(int s, int i) const { return layout_.GrossScoresToUse(s, i); }
  void SetGrossScoresToUse(int s, int i, const std::string& code);
  std::string NetScoresToUse(int s, int i) const { return layout_.NetScoresToUse(s, i); }
  void SetNetScoresToUse(int s, int i, const std::string& code);
  // Saves both files; false (after telling the user why) when the name is missing, cannot
  // be a file name, or names another layout the user keeps, and on a write error.
  bool SaveReport();
  std::string ReportHeaderItem(int i) const;
  void SetReportHeaderItem(int i, const std::string& text);

  // Hides the rules and ball-selection tabs (Action 4).
  void showHeaderOnly();
  // True once the window has closed itself (no active tournament, saved or cancelled).
  bool Unloaded() const { return unloaded_; }

  const model::teamresults::TeamResultsLayout& layout() const { return layout_; }
  model::teamresults::XBallEngine& engine() { return engine_; }
  platform::GridModel& ruleGrid() { return ruleGrid_; }
  // Recomputes the sample for all holes or one score index (from the current layout).
  void CalculateSampleScores(std::optional<int> scoreIndex = {});
  void GenerateNewSampleScores();
  // Applies a choice in row `row` (1..3, 5..7) of the rule grid's column `col`, as when the
  // user picks it from the cell's list, to that column and to the remembered blocks.
  void chooseRuleCell(long col, long row, const std::string& code);
  void rememberSelectedBlocks(const std::vector<platform::GridRange>& blocks);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A click on a font sample opens the font dialog as its "..." button does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  QFormLayout* buildNameRows();
  QWidget* buildRulesTab();
  QWidget* buildBallSelectionTab();
  QWidget* buildHeaderTab();
  QHBoxLayout* buildButtons();
  void runTimer();
  void loadReport();
  void putHeaderChoices();
  void BuildLayoutGrid();
  void refreshRuleColumn(int i);
  void showVisibleColumns();
  void showFontSamples();
  void chooseFont(int f);
  void cancel();
  void unload();
  void layoutToControls();
  void onHoleNumberChosen();
  void onPlayersChosen();
  void onRuleGridEdit(long col, long row);
  int ruleColumn(int i) const;
  int scoreIndexOfColumn(long col) const;

  model::DataContext& context_;
  model::teamresults::TeamResultsLayout layout_ = model::teamresults::TeamResultsLayout::newLayout();
  model::teamresults::XBallEngine engine_;
  platform::GridModel ruleGrid_;
  std::unique_ptr<platform::GridView> ruleView_;
  int action_ = kActionLoad;
  bool unloaded_ = false;
  bool filling_ = false;
  std::string reportFileName_;
  std::string fileExtension_ = ".rr";
  std::array<std::string, 5> headerItems_;
  std::vector<platform::GridRange> rememberedBlocks_;
  // Sample texts of player p: gross (with a "+" per stroke) and net.
  std::vector<std::pair<std::string, std::string>> sample_;
  std::mt19937 random_{std::random_device{}()};

  QTabWidget* tabs_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* description_ = nullptr;
  QComboBox* holes_ = nullptr;
  QComboBox* players_ = nullptr;
  QRadioButton* differentBalls_ = nullptr;
  QRadioButton* sameBalls_ = nullptr;
  QComboBox* style_ = nullptr;
  std::array<QComboBox*, 3> headers_{};
  QLineEdit* reportNumber_ = nullptr;
  QCheckBox* pageNumber_ = nullptr;
  QCheckBox* reportDate_ = nullptr;
  QCheckBox* showReportNumber_ = nullptr;
  QCheckBox* horizontalLines_ = nullptr;
  QCheckBox* verticalLines_ = nullptr;
  std::array<QLabel*, 3> fontSamples_{};
};

}  // namespace kr::reports::ui
