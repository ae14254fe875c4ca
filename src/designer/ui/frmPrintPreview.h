#pragma once
// "Print Preview": the document's pages as they print, one or two at a time, fitted into
// the window or at 75 % or 100 %, with printing.
#include <QDialog>
#include <string>

#include "designer/document/PrintPreviewRules.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace kr::designer::ui {

class DocumentPages;
class PreviewPageView;

class frmPrintPreview : public QDialog {
  Q_OBJECT

 public:
  frmPrintPreview(const DocumentPages& pages, const std::string& jobName, QWidget* parent = nullptr);

  const PreviewState& state() const { return state_; }
  QPushButton* button(const char* name) const;
  QLabel* pageLabel() const { return PageLabel; }
  // A click on the shown pages at a point of the view.
  void pageClicked(QPointF point, bool shift);
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const DocumentPages& pages_;
  std::string jobName_;
  PreviewState state_;
  PreviewPageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* PageLabel = nullptr;
};

}  // namespace kr::designer::ui
