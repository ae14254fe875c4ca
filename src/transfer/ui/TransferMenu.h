#pragma once
// "Transfer Menu": the transfer program's one menu window. Each direction button checks the
// data folders of both products it joins and then opens its transfer window; "Transfer
// between 'old' versions" hands over to the older transfer program; Close starts the caller
// again and ends the program, closing by the frame ends it without starting anything.
#include <QDialog>
#include <QPushButton>

#include "transfer/TransferMenuRules.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer {

class TransferMenu : public QDialog {
  Q_OBJECT

 public:
  explicit TransferMenu(TransferProgram& program, TransferMenuRules::Launcher launch, QWidget* parent = nullptr);

  QPushButton* button(std::string_view name) const;
  QPushButton* ExitButton() const { return exitButton_; }
  QPushButton* OldTransferButton() const { return oldTransferButton_; }

 private:
  void openTransfer(const MenuButton& button);
  void ExitButtonClick();
  void OldTransferButtonClick();

  TransferProgram& program_;
  TransferMenuRules rules_;
  QPushButton* exitButton_;
  QPushButton* oldTransferButton_;
};

}  // namespace kr::transfer
