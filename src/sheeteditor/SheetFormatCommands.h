#pragma once
// The look of the selected block of the grid in use: the bold, italic and underline
// switches, alignment, colours, the font boxes, joined cells, row and column AutoFit and the
// smallest size a dragged row or column keeps. Each records its undo step.
#include <string>
#include <string_view>

#include "platform/grid/GridTypes.h"

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

class SheetDocument;

enum class FontSwitch { Bold, Italic, Underline };

// On for the block when the block's first cell has it off, else off.
void toggleFontSwitch(SheetDocument& document, FontSwitch which);
void alignBlock(SheetDocument& document, platform::HAlign align);
// False (and a notice, nothing changed) when the colour is the block's text colour.
bool setBlockBackColour(SheetDocument& document, platform::GridColour colour);
// False (and a notice, nothing changed) when the colour is the block's background.
bool setBlockTextColour(SheetDocument& document, platform::GridColour colour);
// Every cell of the block becomes an edit cell of at most 32767 characters.
void makeEditCells(platform::GridModel& grid, const platform::GridRange& block);

// Applies the font boxes to the block: the name always, a size from 5 to 144 points read
// from the first three characters of the size box. Returns what the size box shows after:
// the size as typed, or the block's size again (with a warning) when it was refused.
std::string applyFontBoxes(SheetDocument& document, std::string_view fontName, const std::string& sizeText);

// Joins the selected cells into one cell anchored at the first (afterPicture 1: after a
// picture was put into the first cell).
void SpanSelection(SheetDocument& document, int afterPicture);

// Every row of the block as high as its tallest text needs; every column of the block as
// wide as its widest text in the block's rows needs, plus 60 twips; at least 100 twips.
void autoFitRows(SheetDocument& document);
void autoFitColumns(SheetDocument& document);

// The user dragged columns col1..col2 or rows row1..row2 of the grid in use to new sizes:
// narrower or lower than 20 twips becomes 20.
void columnWidthsDragged(SheetDocument& document, long col1, long col2);
void rowHeightsDragged(SheetDocument& document, long row1, long row2);

}  // namespace kr::sheeteditor
