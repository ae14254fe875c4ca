#pragma once
// "Sort by...": the modal window of the grid sort. On each showing it rebuilds the three key
// lists from the grid to sort; OK sorts by the chosen keys and directions, Cancel (or
// Escape) drops the row limit. The window is hidden, not closed, so the next caller finds
// the last choices; they live in the GridSort it works on.
#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace kr::model {
class GridSort;
}

namespace kr::model::ui {

class GridSortWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 9030;

  explicit GridSortWindow(GridSort& sorter, QWidget* parent = nullptr);

  GridSort& sorter() { return sorter_; }
  // Key list i (1..3) and its direction choices.
  QComboBox* SortList(int i) const { return lists_[i - 1]; }
  QRadioButton* ascendingOption(int i) const { return ascending_[i - 1]; }
  QRadioButton* descendingOption(int i) const { return descending_[i - 1]; }
  // Callers that must have a choice hide Cancel while they show the window.
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fillFromSorter();
  void storeChoices();

  GridSort& sorter_;
  std::array<QComboBox*, 3> lists_{};
  std::array<QRadioButton*, 3> ascending_{};
  std::array<QRadioButton*, 3> descending_{};
  QPushButton* cancel_ = nullptr;
};

}  // namespace kr::model::ui
