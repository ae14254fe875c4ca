#pragma once
// Cut, Copy and Paste of the grid in use. What goes on the clipboard comes in two forms:
// the cells of the block in the grid's own file form (texts, looks, links and joined cells),
// which a paste into a sheet takes, and their texts with a tab between cells and a line
// break after each row, for other programs. A paste from another program brings the text
// form only.
#include <string>

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

class SheetDocument;

struct SheetClip {
  std::string cells;
  std::string text;
};

SheetClip copySelection(const platform::GridModel& grid);
// Copies the selection, then empties it (pictures become edit cells first); records "Cut".
SheetClip cutSelection(SheetDocument& document);
// Puts the clip into the grid in use from the selection's first cell on, as far as the grid
// reaches; records "Paste".
void pasteClip(SheetDocument& document, const SheetClip& clip);

}  // namespace kr::sheeteditor
