#pragma once
// "Tournaments": the modal window that lists the tournaments of the data folder, latest first
// round first, and loads one as the active tournament, starts a new one, clones one or deletes
// one; a delete then purges the deleted golfers no remaining tournament needs, with progress
// and a Cancel that stops it. The caller reads Action afterwards.
#include <QDialog>
#include <string>
#include <vector>

#include "main/TournamentList.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kr::model {
class DataContext;
}
namespace kr::shared {
class DateBox;
class Working;
}  // namespace kr::shared

namespace kr::main::ui {

class LoadTournament : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 1011;

  explicit LoadTournament(model::DataContext& context, QWidget* parent = nullptr);

  // "OK", or "Cancel" when the user left with Cancel.
  const std::string& Action() const { return action_; }

  QTableWidget* grid() const { return grid_; }
  QPushButton* button(const char* name) const;
  QLineEdit* nameBox() const { return tourName_; }
  shared::DateBox* dateBox() const { return tourDate_; }
  const std::vector<TournamentRow>& rows() const { return rows_; }

  void LoadButton_Click();
  void NewButton_Click();
  void OK2Button_Click();
  void Cancel2Button_Click();
  void CloneButton_Click();
  void DeleteButton_Click();
  void CancelButton_Click();
  void CancelRemoveDeletedPlayers_Click() { cancelPurge_ = true; }
  // Escape: the panel's Cancel while it is open, stops a running purge, else the window's Cancel.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The list anew, the row of tournament selectedNumber current (the first row when none).
  void buildList(long selectedNumber = 0);
  void showListButtons(bool shown);
  void removeDeletedPlayers();
  // The active row's tournament; 0 when none is active.
  long activeNumber() const;
  std::string activeName() const;

  model::DataContext& context_;
  std::string action_ = "OK";
  std::vector<TournamentRow> rows_;
  bool cancelPurge_ = false;
  bool purging_ = false;
  bool cancelShown_ = true;

  QTableWidget* grid_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* new_ = nullptr;
  QPushButton* clone_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* cancelPurgeButton_ = nullptr;
  QGroupBox* newTourFrame_ = nullptr;
  shared::DateBox* tourDate_ = nullptr;
  QLineEdit* tourName_ = nullptr;
  QPushButton* ok2_ = nullptr;
  QLabel* workingLabel_ = nullptr;
  shared::Working* working_ = nullptr;
};

}  // namespace kr::main::ui
