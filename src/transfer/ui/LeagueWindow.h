#pragma once
// What the three league windows share: a main panel that ends in the "Transfer Messages" box
// and the progress label `Working` (repainted at once whenever its text changes), and the
// league chooser panel that stands in its place while it is open (Escape is then the
// chooser's Cancel).
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "transfer/TransferProgram.h"
#include "transfer/ui/LeagueChooser.h"

namespace kr::transfer {

class LeagueWindow : public QDialog {
  Q_OBJECT

 public:
  QPlainTextEdit* Message() const { return message_; }
  QLabel* Working() const { return working_; }

 protected:
  // `mainPanel` and `chooserPanel` are the object names of the two panels; `chosen` gets the
  // text a chosen league entry leaves in the window's league field.
  LeagueWindow(TransferProgram& program, const char* name, const char* title, const char* mainPanel,
               const char* chooserPanel, std::function<void(const QString&)> chosen, QWidget* parent);

  // Lays out the main panel: the choices, the row of options and buttons, the messages.
  void layOut(QLayout* choices, QLayout* buttons);
  void setWorking(const std::string& text);
  void keyPressEvent(QKeyEvent* event) override;

  static QPushButton* button(const char* name, const char* caption);
  // A grid of two choices, each a button, its caption and its field, with arrows between them.
  static QGridLayout* twoChoices(QPushButton* first, const char* firstCaption, QWidget* firstField, const char* arrows,
                                 QPushButton* second, const char* secondCaption, QWidget* secondField);
  // The transfer and exit buttons one above the other, at the bottom of their row.
  static QLayout* buttonColumn(QPushButton* transfer, QPushButton* exit);

  TransferProgram& program_;
  QWidget* mainPanel_;
  QPlainTextEdit* message_;
  QLabel* working_;
  LeagueChooser* chooser_;
};

}  // namespace kr::transfer
