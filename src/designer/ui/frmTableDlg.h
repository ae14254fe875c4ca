#pragma once
// "Table Attributes": the rows (1 to 100) and columns (1 to 12) of a new table.
#include <QDialog>

class QComboBox;

namespace kr::designer::ui {

class frmTableDlg : public QDialog {
  Q_OBJECT

 public:
  explicit frmTableDlg(QWidget* parent = nullptr);
  int rows() const;
  int columns() const;
  QComboBox* rowsBox() const { return Rows; }
  QComboBox* columnsBox() const { return Columns; }

 private:
  QComboBox* Rows = nullptr;
  QComboBox* Columns = nullptr;
};

}  // namespace kr::designer::ui
