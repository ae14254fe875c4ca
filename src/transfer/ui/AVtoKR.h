#pragma once
// "Transfer GOLFERS from Ardvale to Kestrun": the user picks a handicap roster and a roster of
// the main program, ticks the items to copy and the conversion, and transfers; a transfer
// closes the window. Its choices are kept in "AVtoKR.DAT" of the main program's data folder.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "transfer/TransferSettings.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer {

class AVtoKR : public QDialog {
  Q_OBJECT

 public:
  explicit AVtoKR(TransferProgram& program, QWidget* parent = nullptr);

  QCheckBox* Convert9Hcpto18Hcp() const { return convert9to18_; }
  QCheckBox* Convert18Hcpto9Hcp() const { return convert18to9_; }
  QLineEdit* TournamentRoster() const { return tournamentRoster_; }
  QPushButton* DestButton() const { return destButton_; }
  QLineEdit* HandicapRoster() const { return handicapRoster_; }
  QCheckBox* MarkedtoPrint() const { return markedToPrint_; }
  QPushButton* ExitButton() const { return exitButton_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* SourceButton() const { return sourceButton_; }
  QTableWidget* Grid1() const { return grid_; }
  QLabel* Working() const { return working_; }

  void TransferButtonClick();
  // Cancel or the frame: the settings saved, the window closed.
  void done(int result) override;

 private:
  void setUpGrid();
  // Columns as wide as their texts (at least the designed widths), every row shown.
  void fitGrid();
  void fillItemGrid();
  void SourceButtonClick();
  void DestButtonClick();
  std::vector<SettingBinding> settings();

  TransferProgram& program_;
  QCheckBox* convert9to18_;
  QCheckBox* convert18to9_;
  QLineEdit* tournamentRoster_;
  QPushButton* destButton_;
  QLineEdit* handicapRoster_;
  QCheckBox* markedToPrint_;
  QPushButton* exitButton_;
  QPushButton* transferButton_;
  QPushButton* sourceButton_;
  QTableWidget* grid_;
  QLabel* working_;
};

}  // namespace kr::transfer
