#include "platform/ui/WindowsFontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace kr::platform {

namespace {

struct StandIn {
  const char* windowsName;
  QStringList freeFonts;
};

// Liberation fonts share Arial's, Times New Roman's and Courier New's widths; the narrow
// Windows dialog fonts come closest to Liberation Sans too. The stored views were sized for the
// 8-point dialog font: at 8 points Liberation Sans sets "(440) 555-0123" in 75 pixels and
// "Abernathy, Christopher" in 112, so they fit the default view's phone (1200 twips, 80 pixels)
// and name (1800 twips, 120 pixels) columns; DejaVu Sans needs 86 and 128 and does not.
const StandIn kStandIns[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Microsoft Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
};

bool installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

}  // namespace

void useFreeFontsForWindowsNames() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const StandIn& standIn : kStandIns) QFont::insertSubstitutions(standIn.windowsName, standIn.freeFonts);
  });
}

bool fontAvailable(const QString& family) {
  if (installed(family)) return true;
  useFreeFontsForWindowsNames();
  for (const QString& standIn : QFont::substitutes(family)) {
    if (installed(standIn)) return true;
  }
  return false;
}

}  // namespace kr::platform
