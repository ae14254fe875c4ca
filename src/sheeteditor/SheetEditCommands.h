#pragma once
// Clearing, deleting and inserting rows and columns, and row heights and column widths, on
// the selection of the grid in use. Questions and refusals go through the document's
// prompter; each change records its undo step.
namespace kr::sheeteditor {

class SheetDocument;

enum class ClearKind { All, FormatsAndSpans, Contents };
enum class SheetAxis { Rows, Columns };

// Clears the selection (asking first when it is the whole sheet). Formats and spans go
// while the texts stay in their cells.
void clearSelection(SheetDocument& document, ClearKind kind);
// Deletes the selected rows or columns (asking when more than one).
void deleteSelected(SheetDocument& document, SheetAxis axis);
// Inserts as many rows or columns as the user asks for, above or left of the selection
// (after = false) or below or right of it.
void insertAtSelection(SheetDocument& document, SheetAxis axis, bool after);
// Asks for the height of the selected rows or the width of the selected columns in points.
void sizeSelected(SheetDocument& document, SheetAxis axis);

}  // namespace kr::sheeteditor
