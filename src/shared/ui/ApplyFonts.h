#pragma once
// Gives the controls of a window the two configured fonts of the global settings: "fontsheet"
// for grids, list and combo boxes, "fontlabel" for the other controls. Only the font name
// changes; size and style stay as designed.
class QWidget;

namespace kr::shared {

void ApplyFonts(QWidget* form);

}  // namespace kr::shared
