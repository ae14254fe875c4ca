#pragma once
// "Team Information": the modal editor of one team for the active round: name, sponsor,
// flight, tee time, start hole and two cart numbers. The caller sets TeamRecordPt and shows
// it with exec(); OK saves the team, Cancel sets Action to "Cancel". The team record stays
// in the first team object afterwards.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "main/editors/TeamEditorRules.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kr::model {
class DataContext;
}

namespace kr::main::ui {

class TTeam : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 1075;

  explicit TTeam(model::DataContext& data, QWidget* parent = nullptr);

  void SetTeamRecordPt(std::int16_t team) { team_ = team; }
  void SetAction(const std::string& action) { action_ = action; }
  const std::string& Action() const { return action_; }

  // Fills the form from the team record and shows it modally.
  int exec() override;

  void OKButton_Click();
  void CancelButton_Click();
  // Cancel, Escape and the close box: nothing is saved.
  void reject() override;

 private:
  void Form_Activate();
  void TeamName_KeyPress();

  model::DataContext& data_;
  std::int16_t team_ = 0;
  std::string action_;
  TeeTimeParts shownTime_;

  QLabel* RoundLabel = nullptr;
  QLineEdit* TeamName = nullptr;
  QLineEdit* Sponsor = nullptr;
  QComboBox* Flight = nullptr;
  QLineEdit* TeeTimeHour = nullptr;
  QLineEdit* TeeTimeMinute = nullptr;
  QComboBox* TeeTimeAMPM = nullptr;
  QLineEdit* StartHole = nullptr;
  std::array<QLineEdit*, 2> Cart{};
};

}  // namespace kr::main::ui
