#pragma once
// "Load Roster": the modal window in which the user chooses the active roster (or all of
// them), starts a roster, edits a roster's name, address and phone, or deletes a roster with
// the golfers of no other roster. Load leaves the chosen key as the master record's active
// roster (not written); Cancel and the close box leave it unchanged.
#include <QDialog>
#include <array>

#include "main/RosterList.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kr::model {
class DataContext;
}

namespace kr::main::ui {

class LoadRosters : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 1005;

  explicit LoadRosters(model::DataContext& context, QWidget* parent = nullptr);

  QTableWidget* grid() const { return grid_; }
  QPushButton* button(const char* name) const;
  QLineEdit* text(int i) const { return texts_[static_cast<std::size_t>(i)]; }

  void LoadButton_Click();
  void NewButton_Click();
  void EditButton_Click();
  void DeleteButton_Click();
  void AddEditRosterOK_Click();
  void cancelPanel();
  // Escape presses the Cancel on view: the panel's while it is open, else the window's.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The list anew, the row of the roster numbered selectedKey current (the first row when none).
  void buildList(long selectedKey = kAllRostersKey);
  void showPanel(bool addingNew);
  void followActiveRow();
  long activeKey() const;

  bool addingNew_ = false;

  model::DataContext& context_;
  QTableWidget* grid_ = nullptr;
  QLabel* dataPath_ = nullptr;
  QWidget* buttonPanel_ = nullptr;
  QGroupBox* addEditFrame_ = nullptr;
  std::array<QLineEdit*, 5> texts_{};
  QPushButton* load_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* addCancel_ = nullptr;
  QPushButton* editCancel_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace kr::main::ui
