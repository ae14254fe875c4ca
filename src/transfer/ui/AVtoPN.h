#pragma once
// "Transfer GOLFERS from Ardvale to Pennick": the user picks a handicap roster and a league
// division, the 9- or 18-hole handicap and a percentage, and transfers; the window remembers
// its choices in "AVtoPN.DAT" of the program folder.
#include <QLineEdit>
#include <QRadioButton>

#include "transfer/ui/LeagueWindow.h"

namespace kr::transfer {

class AVtoPN : public LeagueWindow {
  Q_OBJECT

 public:
  explicit AVtoPN(TransferProgram& program, QWidget* parent = nullptr);

  QPushButton* FindARVButton() const { return findARVButton_; }
  QLabel* SourcePath() const { return sourcePath_; }
  QPushButton* FindPNButton() const { return findPNButton_; }
  QLabel* DestLabel() const { return destLabel_; }
  QRadioButton* HandicapType(int i) const { return i == 0 ? nineHole_ : eighteenHole_; }
  QLineEdit* HandicapPrct() const { return handicapPrct_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  LeagueChooser* Frame2() const { return chooser_; }

  void TransferButtonClick();
  // Closing, by Exit or the close box, saves the settings.
  void reject() override;

 private:
  void FindARVButtonClick();

  QPushButton* findARVButton_;
  QLabel* sourcePath_;
  QPushButton* findPNButton_;
  QLabel* destLabel_;
  QRadioButton* nineHole_;
  QRadioButton* eighteenHole_;
  QLineEdit* handicapPrct_;
  QPushButton* transferButton_;
  QPushButton* cancelButton_;
};

}  // namespace kr::transfer
