/*
 * Shows a finished report grid in a dialog with a Close button. The window takes over the grid's
 * contents, widens columns that are too narrow for their text, and puts a view on its own model.
 */
#include "reports/ui/LayoutReportWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/GridView.h"

namespace kr::reports::ui {

namespace {
constexpr long kTextMargin = 150;  // twips beside the widest text of a column
}  // namespace

LayoutReportWindow::LayoutReportWindow(const std::string& layoutName, platform::GridModel&& report, QWidget* parent)
    : QDialog(parent) {
  setObjectName("LayoutReportWindow");
  setWindowTitle(QString::fromStdString("Custom Report - " + layoutName));
  report_.assignContents(std::move(report));
  // The report's own first row holds the column headers; the record codes stay out of sight.
  report_.SetDisplayRowHeaders(false);
  report_.SetDisplayColHeaders(false);
  // Columns only grow: a width of 1000 with text of 1200 becomes 1350, while 2000 stays. Hidden
  // and zero-width columns are left out so they do not appear.
  for (long col = 1; col <= report_.MaxCols(); ++col)
    if (!report_.ColHidden(col) && report_.ColWidth(col) > 0)
      report_.SetColWidth(col, std::max(report_.ColWidth(col), report_.widestText(col) + kTextMargin));
  auto* layout = new QVBoxLayout(this);
  ReportGrid = new platform::GridView(report_, this);
  ReportGrid->setObjectName("ReportGrid");
  layout->addWidget(ReportGrid, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size() * 3 / 4);
}

// The view goes first: report_ is destroyed before QDialog deletes its children, and the view must
// not outlive its model.
LayoutReportWindow::~LayoutReportWindow() { delete ReportGrid; }

}  // namespace kr::reports::ui
