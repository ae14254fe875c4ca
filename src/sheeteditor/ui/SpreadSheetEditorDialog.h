#pragma once
// "Spreadsheet Style": the grid lines (vertical, horizontal, grey or black) and the wrap
// option of a whole grid. Action is 1 after OK, 0 after Cancel.
#include <QDialog>

#include "sheeteditor/SheetGridStyle.h"

class QCheckBox;
class QComboBox;

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor::ui {

class SpreadSheetEditorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SpreadSheetEditorDialog(QWidget* parent = nullptr);

  void SetworkingGrid(platform::GridModel& grid);
  int Action() const { return action_; }
  void okClicked();

  QCheckBox* verticalBox() const { return CheckDisplayVert; }
  QCheckBox* horizontalBox() const { return CheckDisplayHoriz; }
  QComboBox* colourList() const { return GridLineColor; }
  QCheckBox* wrapBox() const { return CheckWrapText; }

 protected:
  void reject() override;

 private:
  void linesTicked();

  platform::GridModel* grid_ = nullptr;
  int action_ = 0;
  QCheckBox* CheckDisplayVert = nullptr;
  QCheckBox* CheckDisplayHoriz = nullptr;
  QComboBox* GridLineColor = nullptr;
  QCheckBox* CheckWrapText = nullptr;
};

}  // namespace kr::sheeteditor::ui
