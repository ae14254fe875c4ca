#pragma once
// "Transfer GOLFERS from Ardvale to Pennick": the user picks a handicap roster and a league
// division, the 9- or 18-hole handicap and a percentage, and transfers; the window remembers
// its choices in "AVtoPN.DAT" of the program folder.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "transfer/AVtoPNTransfer.h"
#include "transfer/TransferProgram.h"
#include "transfer/ui/LeagueChooser.h"

namespace kr::transfer {

class AVtoPN : public QDialog {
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
  QPlainTextEdit* Message() const { return message_; }
  QLabel* Working() const { return working_; }
  LeagueChooser* Frame2() const { return chooser_; }

  void TransferButtonClick();
  // Closing, by Exit or the close box, saves the settings.
  void reject() override;

 protected:
  // Escape is the chooser's Cancel while it shows, else Exit.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FindARVButtonClick();
  void setWorking(const std::string& text);

  TransferProgram& program_;
  QWidget* frame1_;
  QPushButton* findARVButton_;
  QLabel* sourcePath_;
  QPushButton* findPNButton_;
  QLabel* destLabel_;
  QRadioButton* nineHole_;
  QRadioButton* eighteenHole_;
  QLineEdit* handicapPrct_;
  QPushButton* transferButton_;
  QPushButton* cancelButton_;
  QPlainTextEdit* message_;
  QLabel* working_;
  LeagueChooser* chooser_;
};

}  // namespace kr::transfer
