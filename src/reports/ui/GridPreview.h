#pragma once
// "Print Preview": the grid's printed pages in a maximised window, with paging, the zoom
// list and "Print...", which asks for the pages and copies. ReturnResult is "PRINT" when
// the pages were printed from here, "CLOSE" otherwise.
#include <QDialog>
#include <string>

#include "platform/grid/GridModel.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kr::platform {
class GridPreviewControl;
}

namespace kr::reports::ui {

class GridPreview : public QDialog {
  Q_OBJECT

 public:
  explicit GridPreview(QWidget* parent = nullptr);

  void SetworkingGrid(platform::GridModel* grid) { grid_ = grid; }
  platform::GridModel* workingGrid() const { return grid_; }
  void SetCanidateForNoHeaderOnLastPage(bool on) { noHeaderOnLastPage_ = on; }
  void SetStartRowForLastPage(long row) { startRowForLastPage_ = row; }
  const std::string& ReturnResult() const { return returnResult_; }

  platform::GridPreviewControl* previewControl() const { return control_; }
  QLabel* pageLabel() const { return label_; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QComboBox* zoomList() const { return zoom_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* closeButton() const { return close_; }

  int exec() override;

 private:
  void chooseZoom(int index);
  void showPaging();
  void printClicked();

  platform::GridModel* grid_ = nullptr;
  bool noHeaderOnLastPage_ = false;
  long startRowForLastPage_ = 0;
  std::string returnResult_ = "CLOSE";
  platform::GridPreviewControl* control_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace kr::reports::ui
