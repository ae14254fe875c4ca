/*
 * Lays out a fixed-size window with one progress control and shows it before the export, starting
 * the control between showing the window and handling the waiting events.
 */
#include "exporters/ui/KRToXMLForm.h"

#include <QApplication>

#include "platform/ui/Twips.h"
#include "shared/ui/Working.h"

namespace kr::exporters {

using platform::twipsToPixels;

namespace {

constexpr double kWidthTwips = 8904;
constexpr double kHeightTwips = 2496;
constexpr double kMarginTwips = 240;
constexpr double kWorkingHeightTwips = 330;

}  // namespace

KRToXMLForm::KRToXMLForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("KRToXMLForm");
  setWindowTitle("Working...");
  setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
  Working1 = new shared::Working(this);
  Working1->setObjectName("Working1");
  const int margin = twipsToPixels(kMarginTwips);
  const int height = twipsToPixels(kWorkingHeightTwips);
  // In twips, the control is 8904 - 480 = 8424 wide and starts (2496 - 330) / 2 = 1083 from the
  // top.
  Working1->setGeometry(margin, (this->height() - height) / 2, width() - 2 * margin, height);
}

void KRToXMLForm::showBeforeWork() {
  show();
  Working1->WorkingTimer(-1, 0, "Exporting players...", 0);
  // Lets the window paint before the caller goes on.
  QApplication::processEvents();
}

}  // namespace kr::exporters
