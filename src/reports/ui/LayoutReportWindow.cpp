#include "reports/ui/LayoutReportWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/GridView.h"

namespace kr::reports::ui {

LayoutReportWindow::LayoutReportWindow(const std::string& layoutName, platform::GridModel&& report, QWidget* parent)
    : QDialog(parent) {
  setObjectName("LayoutReportWindow");
  setWindowTitle(QString::fromStdString("Custom Report - " + layoutName));
  report_.assignContents(std::move(report));
  auto* layout = new QVBoxLayout(this);
  ReportGrid = new platform::GridView(report_, this);
  ReportGrid->setObjectName("ReportGrid");
  layout->addWidget(ReportGrid, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size() * 3 / 4);
}

LayoutReportWindow::~LayoutReportWindow() { delete ReportGrid; }

}  // namespace kr::reports::ui
