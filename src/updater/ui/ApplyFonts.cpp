/*
 * Passes the three font names to the shared routine as list, label, progress; when updaterFonts
 * yields nothing, the form is left alone.
 */
#include "updater/ui/ApplyFonts.h"

#include "platform/ui/QtText.h"
#include "shared/ui/ApplyFonts.h"
#include "updater/UpdaterFonts.h"

namespace kr::updater {

void ApplyFonts(QWidget* form, const shared::AllProgramsClass& record) {
  const auto fonts = updaterFonts(record);
  if (!fonts) return;
  shared::ApplyFontNames(
      form, {platform::qs(fonts->listFont), platform::qs(fonts->labelFont), platform::qs(fonts->progressFont)});
}

}  // namespace kr::updater
