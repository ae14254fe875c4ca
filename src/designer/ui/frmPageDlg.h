#pragma once
// "Page Setup": paper size and margins in inches. Set the page before showing; after "Ok"
// (accepted) page() holds the new one.
#include <QDialog>

#include "designer/document/RichDocument.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kr::designer::ui {

class frmPageDlg : public QDialog {
  Q_OBJECT

 public:
  explicit frmPageDlg(QWidget* parent = nullptr);
  void setPage(const PageSetup& page);
  PageSetup page() const;

  QComboBox* paperList() const { return PaperList; }
  QLineEdit* box(int index) const { return boxes_[index]; }  // width, height, left, top, right, bottom
  QPushButton* okButton() const { return Ok; }

 private:
  void paperChosen(int index);
  void sizeLeft();
  void refreshOk();

  QComboBox* PaperList = nullptr;
  QLineEdit* boxes_[6] = {};
  QPushButton* Ok = nullptr;
  bool filling_ = false;
};

}  // namespace kr::designer::ui
