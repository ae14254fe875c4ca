/*
 * Lays out the progress window in twips converted to pixels and brings it onto the screen before
 * the work begins. The derived form gives the size and whether it is centred.
 */
#include "exporters/ui/ExporterProgressForm.h"

#include <QApplication>

#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlacement.h"
#include "shared/ui/Working.h"

namespace kr::exporters {

using platform::twipsToPixels;

namespace {

constexpr double kMarginTwips = 240;
constexpr double kWorkingHeightTwips = 330;

}  // namespace

ExporterProgressForm::ExporterProgressForm(const char* name, double widthTwips, double heightTwips, bool centred,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), centred_(centred) {
  setObjectName(name);
  setWindowTitle("Working...");
  setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
  // Owned by this window as its Qt parent, which deletes it.
  Working1 = new shared::Working(this);
  Working1->setObjectName("Working1");
  const int margin = twipsToPixels(kMarginTwips);
  const int height = twipsToPixels(kWorkingHeightTwips);
  // Centred in height: a window of 1176 twips leaves (1176 - 330) / 2 = 423 above the control.
  Working1->setGeometry(margin, (this->height() - height) / 2, width() - 2 * margin, height);
}

void ExporterProgressForm::showBeforeWork(std::string_view title) {
  show();
  if (centred_) platform::centreOnScreen(this);
  if (!title.empty()) Working1->WorkingTimer(-1, 0, std::string(title), 0);
  // The work that follows blocks the event loop, so the first paint has to happen here.
  QApplication::processEvents();
}

}  // namespace kr::exporters
