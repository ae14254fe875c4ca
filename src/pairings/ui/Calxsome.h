#pragma once
// "Calculate Equal / Balanced / Flighted": the X-some builder's window. The caller sets the tag
// "E", "B" or "F" and shows it; OK warns about locks, builds the trials and shows trial 1.
#include <QDialog>

#include "pairings/teams/XsomeOptions.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr::model {
class DataContext;
}
namespace kr::shared {
class Working;
}

namespace kr::pairings::ui {

class Calxsome : public QDialog {
  Q_OBJECT

 public:
  Calxsome(model::DataContext& data, char tag, QWidget* parent = nullptr);
  ~Calxsome() override;

  void OKButton_Click();
  // Leaving the trial count: anything outside 1 to 12 becomes "1".
  void NumTrials_LostFocus();

 private:
  static constexpr int kHelpTopic = 1021;

  void buildControls();
  void showOptions();  // the controls brought in line with the option rules

  model::DataContext& data_;
  XsomeOptions options_;
  bool showing_ = false;  // options being shown: the controls' signals are not the user's

  QGroupBox* TrialFrame = nullptr;
  QLineEdit* NumTrials = nullptr;
  QGroupBox* PriorityFrame = nullptr;
  QCheckBox* SpousePairing = nullptr;
  QCheckBox* GroupPairing = nullptr;
  QCheckBox* GenderPairing = nullptr;
  QCheckBox* CartPairing = nullptr;
  QCheckBox* FlightPairingCheck = nullptr;
  QRadioButton* FlightPairingOpt[5] = {};
  QLabel* flightLabels_[2] = {};
  QCheckBox* PTimePairing = nullptr;
  QCheckBox* HandicapPairing = nullptr;
  shared::Working* Working1 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

}  // namespace kr::pairings::ui
