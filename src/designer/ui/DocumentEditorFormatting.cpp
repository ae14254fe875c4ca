// The document editor's formatting commands: colours, frames, lists, tables, pictures and
// the character, paragraph, tab and style dialogs.
#include "designer/ui/DocumentEditor.h"

#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include "designer/document/ParagraphFrames.h"
#include "designer/ui/FormatDialogs.h"
#include "designer/ui/DocumentTextArea.h"
#include "designer/ui/TextDocumentBridge.h"
#include "designer/ui/frmFramesDlg.h"
#include "designer/ui/frmTableDlg.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtText.h"

namespace kr::designer::ui {

// Sets the text or background colour of the selection. The dialog opens with the selection's
// present colour if there is a single one.
void DocumentEditor::chooseColour(bool background) {
  const QTextCursor cursor = TXTextControl1->textCursor();
  // The selection's colour, or nothing when it is mixed.
  std::optional<QColor> current;
  bool mixed = false;
  // Without a selection, start and end are equal, and the end is moved on by one so that the
  // character after the cursor is examined.
  const int start = cursor.selectionStart(), end = std::max(cursor.selectionEnd(), cursor.selectionStart() + 1);
  // A cursor's `charFormat` is that of the character before it, so the probes run one ahead: a
  // selection from 5 to 8 is probed at 6, 7 and 8 to see characters 5, 6 and 7. The first
  // difference ends the loop.
  for (int position = start + 1; position <= end && !mixed; ++position) {
    QTextCursor probe(TXTextControl1->document());
    // `characterCount() - 1` is the last position a cursor can take, which matters when the cursor
    // stands at the document's end.
    probe.setPosition(std::min(position, TXTextControl1->document()->characterCount() - 1));
    const QTextCharFormat format = probe.charFormat();
    // Text with no brush of its own counts as black on white, so it matches text explicitly given
    // those colours.
    const QColor colour =
        background ? (format.background().style() == Qt::NoBrush ? QColor(Qt::white) : format.background().color())
                   : (format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color());
    if (current && *current != colour) mixed = true;
    current = colour;
  }
  const QColor start_colour = mixed || !current ? QColor(Qt::black) : *current;
  // The colour dialog takes red in the lowest byte, unlike `QRgb`. Red 255, green 128, blue 0 give
  // 255 + 128 * 256 = 33023.
  const auto ole = [](const QColor& c) {
    return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
  };
  const auto chosen = platform::prompter().chooseColor(ole(start_colour));
  if (!chosen) return;
  // Choosing the colour already there changes nothing. In a mixed selection black is a mere
  // starting value, so choosing black must still be applied.
  if (!mixed && *chosen == ole(start_colour)) return;
  const QColor colour(static_cast<int>(*chosen & 0xff), static_cast<int>(*chosen >> 8 & 0xff),
                      static_cast<int>(*chosen >> 16 & 0xff));
  // Only the one brush is set, so merging leaves font, size and the other colour alone.
  QTextCharFormat format;
  if (background)
    format.setBackground(colour);
  else
    format.setForeground(colour);
  edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
}

// Edits the frame of the selected paragraphs. Values that differ between them are shown as
// undecided and stay as they are unless the user enters one.
void DocumentEditor::paragraphFrames() {
  QTextCursor cursor = TXTextControl1->textCursor();
  QTextDocument* document = TXTextControl1->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  // No value means no paragraph has been looked at yet. `intProperty` gives 0 where the property
  // is missing, so an unframed paragraph next to one of width 20 makes the width mixed.
  std::optional<long> width, distance;
  bool widthMixed = false, distanceMixed = false;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const long w = block.blockFormat().intProperty(kFrameWidthProperty);
    const long d = block.blockFormat().intProperty(kFrameDistanceProperty);
    if (width && *width != w) widthMixed = true;
    if (distance && *distance != d) distanceMixed = true;
    width = w;
    distance = d;
    // The last paragraph is compared before the loop ends, so a selection within one paragraph is
    // still read once.
    if (block == last) break;
  }
  frmFramesDlg dialog(this);
  // The style shown is that of the first paragraph; width and distance are passed only if they
  // agree throughout.
  dialog.setFrame(first.blockFormat().intProperty(kFrameStyleProperty), widthMixed ? std::nullopt : width,
                  distanceMixed ? std::nullopt : distance);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextBlockFormat format;
  format.setProperty(kFrameStyleProperty, dialog.style());
  // A value left empty in the dialog is not put into the format, so the merge keeps each
  // paragraph's own.
  if (const auto chosen = dialog.lineWidth()) format.setProperty(kFrameWidthProperty, static_cast<int>(*chosen));
  if (const auto chosen = dialog.distance()) format.setProperty(kFrameDistanceProperty, static_cast<int>(*chosen));
  edit(kParagraphFormatting, [&] { mergeParagraphFormat(cursor, format); });
  // Asks for a repaint, so the frames are redrawn even if the text layout has not changed.
  TXTextControl1->viewport()->update();
}

void DocumentEditor::insertTable() {
  frmTableDlg dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextTableFormat format;
  format.setBorder(1);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderCollapse(true);
  format.setCellPadding(4);
  format.setCellSpacing(0);
  // The width is relative, so the table fills the available width whatever the page setup.
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  edit(kInsertTable, [&] {
    QTextCursor cursor = TXTextControl1->textCursor();
    const QTextTable* table = cursor.insertTable(dialog.rows(), dialog.columns(), format);
    // The cursor is moved into the first cell, so typing can begin there.
    TXTextControl1->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
  });
}

// Gives the paragraph at the cursor a list style. The item must be one of the six in the map, as
// `at` throws for any other.
void DocumentEditor::applyList(DocItem item) {
  static const std::map<DocItem, QTextListFormat::Style> kStyles{
      {DocItem::Numbers123, QTextListFormat::ListDecimal},
      {DocItem::LettersUpper, QTextListFormat::ListUpperAlpha},
      {DocItem::LettersLower, QTextListFormat::ListLowerAlpha},
      {DocItem::RomanUpper, QTextListFormat::ListUpperRoman},
      {DocItem::RomanLower, QTextListFormat::ListLowerRoman},
      {DocItem::BulletList, QTextListFormat::ListDisc}};
  edit(kBulletsAndNumbering, [&] {
    QTextCursor cursor = TXTextControl1->textCursor();
    // Inside a list the style of the whole list changes, not just that of the current item.
    // Outside one a new list is started.
    if (QTextList* list = cursor.currentList()) {
      QTextListFormat format = list->format();
      format.setStyle(kStyles.at(item));
      list->setFormat(format);
    } else {
      cursor.createList(kStyles.at(item));
    }
  });
}

void DocumentEditor::tableCommand(DocItem item) {
  QTextCursor cursor = TXTextControl1->textCursor();
  QTextTable* table = cursor.currentTable();
  // Every command here needs the cursor inside a table; elsewhere nothing happens.
  if (!table) return;
  const QTextTableCell cell = table->cellAt(cursor);
  const int row = cell.row(), column = cell.column();
  switch (item) {
    // Qt inserts before the given index. From column 2, "left" passes 2 and "right" passes 3; an
    // index equal to the column count appends. Rows work the same way.
    case DocItem::ColumnLeft: edit(kInsertTableColumn, [&] { table->insertColumns(column, 1); }); break;
    case DocItem::ColumnRight: edit(kInsertTableColumn, [&] { table->insertColumns(column + 1, 1); }); break;
    case DocItem::RowAbove: edit(kInsertTableRows, [&] { table->insertRows(row, 1); }); break;
    case DocItem::RowBelow: edit(kInsertTableRows, [&] { table->insertRows(row + 1, 1); }); break;
    case DocItem::DeleteColumn: edit(kDeleteTableColumn, [&] { table->removeColumns(column, 1); }); break;
    case DocItem::DeleteRows: {
      int first = row, count = 1;
      if (cursor.hasComplexSelection()) {
        int columns = 0;
        cursor.selectedTableCells(&first, &count, nullptr, &columns);
      }
      edit(kDeleteTableRows, [&] { table->removeRows(first, count); });
      break;
    }
    // Removing all rows makes Qt remove the table itself.
    case DocItem::DeleteTable: edit(kDeleteTableRows, [&] { table->removeRows(0, table->rows()); }); break;
    case DocItem::SelectTable:
    case DocItem::SelectRow:
    case DocItem::SelectCell: {
      QTextCursor selection(TXTextControl1->document());
      const bool whole = item == DocItem::SelectTable;
      // The selection runs from a first to a last cell. For row 2 of a table with four columns
      // these are (2, 0) and (2, 3), for the whole table its corners, and for a single cell both
      // are the cursor's own.
      const QTextTableCell from = item == DocItem::SelectCell ? cell : table->cellAt(whole ? 0 : row, 0);
      const QTextTableCell to =
          item == DocItem::SelectCell ? cell : table->cellAt(whole ? table->rows() - 1 : row, table->columns() - 1);
      // The first call sets anchor and position together; the second moves the position alone and
      // so spans the selection.
      selection.setPosition(from.firstPosition());
      selection.setPosition(to.lastPosition(), QTextCursor::KeepAnchor);
      TXTextControl1->setTextCursor(selection);
      break;
    }
    case DocItem::SplitAbove: splitTable(true); break;
    case DocItem::SplitBelow: splitTable(false); break;
    default: break;
  }
}

// Splits the table above or below the current row: the rows from there on move into a new
// table after an empty paragraph. Splitting above the first row puts the paragraph before it.
void DocumentEditor::splitTable(bool above) {
  QTextCursor cursor = TXTextControl1->textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) return;
  // This is the first row to move. With the cursor in row 3, splitting above gives 3 and below
  // gives 4. The results 0 and `rows()` mean that no rows would be left on one side, and only a
  // paragraph is added.
  const int splitRow = table->cellAt(cursor).row() + (above ? 0 : 1);
  edit(kTableAttributes, [&] {
    if (splitRow <= 0) {
      QTextCursor before(TXTextControl1->document());
      before.setPosition(table->firstPosition() - 1);
      before.insertBlock();
      return;
    }
    // Below the last row there is nothing to move, so an empty paragraph after the table is
    // enough.
    if (splitRow >= table->rows()) {
      QTextCursor after(TXTextControl1->document());
      after.setPosition(table->lastPosition() + 1);
      after.insertBlock();
      return;
    }
    // Both counts are taken while the table is still whole. Five rows split at row 2 leave 3 to
    // move.
    const int rows = table->rows() - splitRow, columns = table->columns();
    // The contents are copied out before `removeRows` deletes them, row by row from left to right.
    std::vector<QTextDocumentFragment> cells;
    for (int row = splitRow; row < table->rows(); ++row)
      for (int column = 0; column < columns; ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor content(TXTextControl1->document());
        content.setPosition(cell.firstPosition());
        content.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        cells.push_back(content.selection());
      }
    const QTextTableFormat format = table->format();
    table->removeRows(splitRow, rows);
    QTextCursor after(TXTextControl1->document());
    // The table's end is read after the removal, because deleting rows shifts it.
    after.setPosition(table->lastPosition() + 1);
    // The paragraph keeps the two tables apart.
    after.insertBlock();
    QTextTable* second = after.insertTable(rows, columns, format);
    // The copies are found by the order in which they were stored: with 3 columns, row 1 and
    // column 2 is entry 1 * 3 + 2 = 5. Rows count from 0 in the new table.
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        second->cellAt(row, column)
            .firstCursorPosition()
            .insertFragment(cells[static_cast<std::size_t>(row * columns + column)]);
  });
}

void DocumentEditor::formatImage() {
  QTextCursor cursor = TXTextControl1->textCursor();
  // The format read is that of the character before the cursor, so without a selection the picture
  // must stand directly before it.
  if (!cursor.charFormat().isImageFormat()) return;
  // Starting from the existing format keeps the picture's name and other properties, since
  // `setCharFormat` below replaces the format as a whole.
  QTextImageFormat image = cursor.charFormat().toImageFormat();
  const auto size = imageSizeDialog(this, image.width(), image.height());
  if (!size) return;
  image.setWidth(size->first);
  image.setHeight(size->second);
  edit(kImageAttributes, [&] {
    // A format can only be set on selected characters, so the picture before the cursor is
    // selected first.
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.setCharFormat(image);
  });
}

void DocumentEditor::characterDialog() {
  const QTextCharFormat current = TXTextControl1->textCursor().charFormat();
  platform::FontChoice start;
  start.name = current.font().family().toStdString();
  // A size set on the text itself comes first; otherwise the size of the font in effect is shown.
  start.size = current.hasProperty(QTextFormat::FontPointSize) ? current.fontPointSize() : current.font().pointSizeF();
  start.bold = current.fontWeight() >= QFont::Bold;
  start.italic = current.fontItalic();
  const auto chosen = platform::prompter().chooseFont(start);
  if (!chosen) return;
  QTextCharFormat format;
  format.setFontFamilies({platform::qs(chosen->name)});
  // A size of zero or less means none was chosen, and the text keeps the sizes it has. Family,
  // weight and slant are set on the whole selection in any case.
  if (chosen->size > 0) format.setFontPointSize(chosen->size);
  format.setFontWeight(chosen->bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(chosen->italic);
  edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
}

void DocumentEditor::paragraphDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  const auto format = paragraphFormatDialog(this, cursor.blockFormat());
  if (!format) return;
  edit(kParagraphFormatting, [&] { mergeParagraphFormat(cursor, *format); });
}

void DocumentEditor::tabsDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  const auto tabs = tabPositionsDialog(this, cursor.blockFormat().tabPositions());
  if (!tabs) return;
  // The format holds nothing but the tabs, so merging it leaves alignment, indents and frames
  // alone.
  QTextBlockFormat format;
  format.setTabPositions(*tabs);
  edit(kParagraphFormatting, [&] { mergeParagraphFormat(cursor, format); });
}

void DocumentEditor::stylesDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  // The result pairs a paragraph format with a character format, applied below as one edit.
  const auto applied = namedStylesDialog(this, styles_, cursor);
  if (!applied) return;
  edit(kStyle, [&] {
    mergeParagraphFormat(cursor, applied->first);
    QTextCursor block = cursor;
    // The whole paragraph is selected, so the style's character format reaches all its text and
    // not merely the part the user had selected.
    block.select(QTextCursor::BlockUnderCursor);
    block.mergeCharFormat(applied->second);
  });
}

void DocumentEditor::findReplace(bool replace) {
  // The dialog is handed the text area itself, so its replacements do not pass through an `edit`
  // call here. The two callbacks let it set `pendingKind_` to `kReplace` and put it back to 0.
  findReplaceDialog(
      this, *TXTextControl1, replace, [this] { pendingKind_ = kReplace; }, [this] { pendingKind_ = 0; });
}

void DocumentEditor::tableProperties() {
  QTextTable* table = TXTextControl1->textCursor().currentTable();
  if (!table) return;
  // The border is changed in a copy of the table's format, as `setFormat` replaces all of it and
  // padding, width and the rest must survive.
  QTextTableFormat format = table->format();
  const auto border = tableBorderDialog(this, static_cast<int>(format.border()));
  if (!border) return;
  format.setBorder(*border);
  edit(kTableAttributes, [&] { table->setFormat(format); });
  TXTextControl1->viewport()->update();
}

}  // namespace kr::designer::ui
