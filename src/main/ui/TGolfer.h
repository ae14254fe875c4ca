#pragma once
// "Tournament Info": the modal editor of one tournament player, or of several at once, for
// the active round. The caller sets NumberofPlayersSelected, then GolferRecordPt (the
// tournament-player records), shows it with exec() and reads Action: "OK" (saved; a true
// TeamChangedFlag means players changed teams), "Cancel", "ScoreCard" or "RosterInfo" (saved,
// and the caller opens the player's score card or roster info next).
#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/editors/SelectedPlayers.h"
#include "main/editors/TournamentPlayerRules.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

namespace kr::model {
class DataContext;
}
namespace kr::shared {
class HcpBox;
class IndexBox;
}  // namespace kr::shared

namespace kr::main::ui {

class TGolfer : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 1017;
  static constexpr int kRosterInfoTab = 1;

  explicit TGolfer(model::DataContext& data, QWidget* parent = nullptr);

  void SetNumberofPlayersSelected(long players) { selected_.SetNumberofPlayersSelected(players); }
  void SetGolferRecordPt(long i, std::int16_t record) { selected_.SetGolferRecordPt(i, record); }
  const std::string& Action() const { return action_; }
  bool TeamChangedFlag() const { return teamChanged_; }

  // Fills the form and shows it modally.
  int exec() override;

  void OKButton_Click();
  void CancelButton_Click();
  void ScoreCardButton_Click();
  void RosterInfoTab_Click();
  void Team_LostFocus();
  void showHandicapsAsTyped();
  void GrossHcp_Click();
  void TourHcp_Click();
  // Cancel, Escape and the close box: nothing is saved.
  void reject() override;

 private:
  void createPlayerControls(QWidget* page);
  QWidget* buildPlayerPage();
  QHBoxLayout* buildButtons();
  bool severalMode() const { return selected_.severalMode(); }
  void Form_Load();
  void Form_Activate();
  void showFields(const TourPlayerFields& fields);
  TourPlayerFields fieldsShown() const;
  void save();
  void close(const char* action);
  void stopTimer();

  model::DataContext& data_;
  SelectedPlayers selected_;
  const std::vector<long>& records() const { return selected_.records(); }
  std::string action_ = "Cancel";
  bool teamChanged_ = false;
  QTimer Timer1;

  QTabBar* tabs_ = nullptr;
  QLineEdit* Team = nullptr;
  QCheckBox* LockTeam = nullptr;
  shared::IndexBox* Index = nullptr;
  QLabel* handicapLabel_ = nullptr;
  shared::HcpBox* Handicap = nullptr;
  QLabel* GrossHcp = nullptr;
  QToolButton* GrossHcpButton = nullptr;
  QLabel* TourHcp = nullptr;
  QToolButton* TourHcpButton = nullptr;
  QLabel* quotaLabel_ = nullptr;
  shared::HcpBox* Quota = nullptr;
  QComboBox* Flight = nullptr;
  QComboBox* Group = nullptr;
  QLineEdit* GroupText = nullptr;
  QLineEdit* ReportFlags = nullptr;
  QCheckBox* Cart = nullptr;
  QComboBox* PreferredTeeTime = nullptr;
  std::array<QLineEdit*, 5> Misc{};
  std::array<QLabel*, 5> MiscTourTLabels{};
  QPushButton* ScoreCardButton = nullptr;
};

}  // namespace kr::main::ui
