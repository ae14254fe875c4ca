#pragma once
// The column lists of the view and layout builders: the group list, the available columns
// of the chosen group, the columns chosen in their order with editable headers, and the
// buttons that move a column between them. Both lists keep one empty row at the end; a
// column goes in above the other list's active row.
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kr::reports {
class ColumnChooser;
}

namespace kr::reports::ui {

class ColumnChooserPanel : public QWidget {
  Q_OBJECT
 public:
  // Moves a column: from a row of one list to before a row of the other; false when nothing moved.
  using Move = std::function<bool(std::size_t from, std::size_t before)>;

  ColumnChooserPanel(const QString& chosenHeading, QWidget* parent = nullptr);

  // Shows chooser's lists; groups are the names of its groups 1..n.
  void bind(ColumnChooser& chooser, const std::vector<std::string>& groups, Move add, Move remove);
  void refresh();

  void addColumn();     // "--->>"
  void removeColumn();  // "<<---"
  void chooseGroup(int index);

  QTableWidget* available() const { return available_; }
  QTableWidget* chosen() const { return chosen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill(QTableWidget* grid, bool chosenList);
  void headerEdited(int row, int col);

  ColumnChooser* chooser_ = nullptr;
  Move add_, remove_;
  bool filling_ = false;
  QComboBox* GroupNameList = nullptr;
  QTableWidget* available_ = nullptr;
  QTableWidget* chosen_ = nullptr;
  QLabel* heading_ = nullptr;
};

}  // namespace kr::reports::ui
