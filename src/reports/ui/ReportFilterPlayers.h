#pragma once
// "Report Filter": which golfers of the roster ("Players") or players of the active
// tournament (any other mode) a report includes. The window edits a PlayerFilter; the
// filter runs over the record files. Hidden, not closed, so its controls keep their values.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/filter/PlayerFilter.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr::model {
class DataContext;
}
namespace kr::platform {
class GridModel;
}

namespace kr::reports::ui {

class ReportFilterPlayers : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 9030;

  explicit ReportFilterPlayers(model::DataContext& context, QWidget* parent = nullptr);

  // "Players": the roster's golfers; any other value: the active tournament's players.
  void SetUpForm(const std::string& mode);
  // 1 gender, 4 played the current round, 5 roster number, 6 marked to print.
  std::int16_t SetupFilter(int i) const;
  void SetSetupFilter(int i, std::int16_t value);
  // 2 the flights, 3 the report flags.
  std::string SetupFilterStr(int i) const;
  void SetSetupFilterStr(int i, const std::string& value);

  // Runs the filter over the whole file; false, after a notice, when nobody passes.
  bool GetFilteredPlayers();
  long IncludeTotalNumberOfPlayers() const { return static_cast<long>(passing_.size()); }
  // Record number of passing record i (1..count); 0 outside.
  long IncludePlayerRecordNumber(long i) const;
  // Writes the summary of the filter into grid.
  void HowPlayersAreFiltered(platform::GridModel& grid);
  const std::string& ReturnResult() const { return returnResult_; }

  // The filter the controls hold.
  PlayerFilter filter() const;
  void OKButton_Click();
  void CancelButton_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillRosters();
  void refreshCaptions();
  void fitHeight();

  model::DataContext& context_;
  bool rosterMode_ = false;
  std::vector<long> passing_;
  std::string returnResult_ = "CANCEL";

  QGroupBox* RosterFrame = nullptr;
  QCheckBox* IncludeOnlyMarkedToPrint = nullptr;
  QComboBox* RosterCombo = nullptr;
  QGroupBox* PlayerFrame = nullptr;
  QComboBox* IncludeFlightList = nullptr;
  QLineEdit* IncludeReportFlag = nullptr;
  QLabel* ReportFlagLabel = nullptr;
  QCheckBox* IncludePlayedRound = nullptr;
  QLabel* PlayedRoundCaption = nullptr;
  std::array<QRadioButton*, 3> IncludeSex{};
};

}  // namespace kr::reports::ui
