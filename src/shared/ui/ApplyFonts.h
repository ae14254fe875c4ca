#pragma once
// Gives the controls of a window the two configured fonts of the global settings: "fontsheet"
// for grids, list and combo boxes, "fontlabel" for the other controls. Only the font name
// changes; size and style stay as designed.
#include <QString>

class QWidget;

namespace kr::shared {

void ApplyFonts(QWidget* form);

struct FormFonts {
  QString list;      // grids, list and combo boxes
  QString label;     // labels, buttons, frames, text and input boxes, tabs
  QString progress;  // the progress control
};
// Gives the controls of the form these font names (Windows names through the font table).
void ApplyFontNames(QWidget* form, const FormFonts& fonts);

}  // namespace kr::shared
