/*
 * Takes a grid and its current page, prints the part the user picks and gives the outcome as text.
 * Both are set before exec, since showEvent turns them into the opening entries, and ReturnResult
 * is read after it.
 */
#pragma once
// "Print": the pages and copies to print from the preview: all pages, a range, or the page
// on show. ReturnResult is "PRINT" after printing, "CANCEL" otherwise.
#include <QDialog>
#include <string>

#include "platform/grid/GridModel.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr::reports::ui {

class GridPreviewPrint : public QDialog {
  Q_OBJECT

 public:
  explicit GridPreviewPrint(QWidget* parent = nullptr);

  void SetworkingGrid(platform::GridModel* grid) { grid_ = grid; }
  long CurrentPage() const { return currentPage_; }
  void SetCurrentPage(long page) { currentPage_ = page; }
  void SetCanidateForNoHeaderOnLastPage(bool on) { noHeaderOnLastPage_ = on; }
  void SetStartRowForLastPage(long row) { startRowForLastPage_ = row; }
  const std::string& ReturnResult() const { return returnResult_; }

  QRadioButton* allPagesOption() const { return all_; }
  QRadioButton* pagesFromOption() const { return from_; }
  QRadioButton* currentPageOption() const { return current_; }
  QLineEdit* startPageBox() const { return start_; }
  QLineEdit* endPageBox() const { return end_; }
  QLineEdit* copiesBox() const { return copies_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void printClicked();
  long pageCount() const;

  // Borrowed from the caller, which must keep it alive while the dialog runs. Null gives a page
  // count of 0 and makes Print do nothing.
  platform::GridModel* grid_ = nullptr;
  // Pages count from 1.
  long currentPage_ = 1;
  bool noHeaderOnLastPage_ = false;
  long startRowForLastPage_ = 0;
  // Set again on each show, so closing by Escape or the window frame needs no handling of its own.
  std::string returnResult_ = "CANCEL";
  // The controls belong to their Qt parents and are deleted with the dialog, not by this class.
  QRadioButton* all_ = nullptr;
  QRadioButton* from_ = nullptr;
  QRadioButton* current_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* end_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace kr::reports::ui
