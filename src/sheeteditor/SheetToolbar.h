#pragma once
// What the button row, the entry box and the font boxes show for the current cell of the
// grid in use, and the tip of the Undo button.
#include <string>

namespace kr::sheeteditor {

class SheetDocument;

struct SheetToolbarState {
  bool hasCell = false;  // the fields below up to alignRight are filled only then
  std::string address;   // "C:5"
  std::string entryText;
  std::string fontName;
  std::string fontSize;  // rounded to a whole number
  bool bold = false, italic = false, underline = false;
  bool alignLeft = false, alignCentre = false, alignRight = false;
  bool undoAvailable = false;
  std::string undoTip;  // "Can't Undo" or "Undo " + the caption
};

// Asks the undo store for its caption, as every refresh does.
SheetToolbarState RefreshToolbar(SheetDocument& document);

}  // namespace kr::sheeteditor
