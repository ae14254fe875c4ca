#include "updater/ui/ApplyFonts.h"

#include "shared/ui/ApplyFonts.h"
#include "updater/UpdaterFonts.h"

namespace kr::updater {

void ApplyFonts(QWidget* form, const shared::AllProgramsClass& record) {
  const auto fonts = updaterFonts(record);
  if (!fonts) return;
  shared::ApplyFontNames(form, {QString::fromStdString(fonts->listFont), QString::fromStdString(fonts->labelFont),
                                QString::fromStdString(fonts->progressFont)});
}

}  // namespace kr::updater
