#pragma once
// "Rosters": the chooser of a handicap roster. It lists the rosters of the handicap data
// folder; Load Roster (or a double click, or Enter) chooses one, New Roster makes an empty
// roster of 18 or 9 holes, Delete Roster deletes one. Callers set the tag "OPENONLY" to offer
// loading only, show it modally and read the selected handicap roster afterwards.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "transfer/LoadRosterRules.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer {

class LoadRoster : public QDialog {
  Q_OBJECT

 public:
  explicit LoadRoster(TransferProgram& program, QWidget* parent = nullptr);

  void setTag(const QString& tag) { tag_ = tag; }
  const QString& Tag() const { return tag_; }

  QTableWidget* Grid1() const { return grid_; }
  QLabel* DataPathLabel() const { return dataPathLabel_; }
  QPushButton* LoadButton() const { return loadButton_; }
  QPushButton* NewButton() const { return newButton_; }
  QPushButton* DeleteButton() const { return deleteButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QFrame* NewRosterFrame() const { return newRosterFrame_; }
  QLineEdit* NewRosterName() const { return newRosterName_; }
  QPushButton* OK2Button() const { return ok2Button_; }
  QPushButton* Cancel2Button() const { return cancel2Button_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Escape is Cancel2Button while the new-roster panel shows, else CancelButton.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillList();
  bool openOnly() const;
  void loadRow(int row);
  void LoadButtonClick();
  void NewButtonClick();
  void OK2ButtonClick();
  void DeleteButtonClick();
  void CancelButtonClick();
  // 1-based row of the current selection; 0 when no row is selected.
  int selectedRow() const;

  TransferProgram& program_;
  LoadRosterRules rules_;
  QString tag_;
  QTableWidget* grid_;
  QLabel* dataPathLabel_;
  QPushButton* loadButton_;
  QPushButton* newButton_;
  QPushButton* deleteButton_;
  QPushButton* cancelButton_;
  QFrame* newRosterFrame_;
  QLineEdit* newRosterName_;
  QPushButton* ok2Button_;
  QPushButton* cancel2Button_;
};

}  // namespace kr::transfer
