/*
 * Runs the whole spreadsheet editor in a real window and checks that widgets, document and files
 * agree. Tests act through menu items, bar buttons, focus changes and events sent to widgets, then
 * read the grid models, the caption of the last undo step and the clipboard. Grid models count
 * columns and rows from 1, with row 0 and column 0 for headers, while the Qt item models count
 * from 0, so model index (1, 1) is cell (2, 2). Answers for prompts, and handlers for dialogs,
 * have to be queued before the command that needs them.
 */
#include "sheeteditor/ui/SpreadSheetEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitWindow.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "sheeteditor/SheetEditCommands.h"
#include "sheeteditor/ui/SpreadSheetEditorFormatCells.h"
#include "support/TempFolder.h"
#include "support/WhenShown.h"

namespace kr::sheeteditor::ui {

namespace {

using platform::GridRange;
using platform::twipsToPixels;

class SpreadSheetEditorTest : public ::testing::Test {
 protected:
  // The window is shown, activated and given its events first, since the focus tests depend on an
  // active window. Loading an empty name then gives the blank sheet that the tests start from.
  SpreadSheetEditorTest() : scope(prompter), editor(nullptr, [](reports::OpenSaveWebReports&) {}) {
    editor.resize(twipsToPixels(9000), twipsToPixels(8100));
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();
    editor.LoadSpreadSheet(folder.path(), "");
  }
  platform::GridModel& grid(int part) { return editor.document().grid(part); }
  // Reads the caption of the latest undo step, by which the tests tell what kind of change was
  // recorded.
  std::string undoCaption() { return editor.document().UndoStep(SheetUndo::kCaption); }
  // The editor reacts to focus by switching its mode and active grid, so pending events are run
  // before the caller checks anything.
  void focus(QWidget* widget) {
    widget->setFocus();
    QApplication::processEvents();
  }

  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope;
  // Declared after the prompter and its scope, so the editor is destroyed before them.
  SpreadSheetEditor editor;
};

// Takes top, height and width in the order of the layout's use here, while QRect wants x, y, width
// and height. The left edge is 0, so twipsRect(300, 1200, 9000) starts 300 twips down and is 9000
// wide and 1200 high, each turned into pixels on its own.
QRect twipsRect(long top, long height, long width) {
  return {0, twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace

TEST_F(SpreadSheetEditorTest, TheGridsTakeTheirPlacesForTheTab) {
  // Measured from the window as it stands instead of reusing 9000 and 8100, because turning twips
  // into whole pixels may round.
  const long width = static_cast<long>(platform::pixelsToTwips(editor.width()));
  const long height = static_cast<long>(platform::pixelsToTwips(editor.height()));
  for (const SheetTab tab : {SheetTab::TitleAndBody, SheetTab::Header}) {
    // SheetTab values count from 1 and the tab strip from 0.
    editor.tabStrip()->setCurrentIndex(static_cast<int>(tab) - 1);
    const SheetLayout l = layoutSheet(width, height, tab);
    EXPECT_EQ(editor.gridView(kHead)->isVisible(), tab == SheetTab::Header);
    EXPECT_EQ(editor.gridView(kFoot)->isVisible(), tab == SheetTab::Header);
    EXPECT_EQ(editor.gridView(kTitle)->geometry(), twipsRect(l.title.top, l.title.height, l.title.width));
    EXPECT_EQ(editor.gridView(kBody)->geometry(), twipsRect(l.body.top, l.body.height, l.body.width));
    if (tab == SheetTab::Header) {
      EXPECT_EQ(editor.gridView(kFoot)->geometry(), twipsRect(l.foot.top, l.foot.height, l.foot.width));
    }
  }
  // Header was the last tab chosen, and choosing it gives the focus to the head grid.
  EXPECT_TRUE(editor.gridView(kHead)->hasFocus());
}

TEST_F(SpreadSheetEditorTest, HeadersShowLettersAndNumbersOnlyAlsoAfterInsertedRows) {
  // Builds a grid with its own captions in row 0 and row labels 41 to 44 in column 0. None of
  // these may show up as headers in the editor, which has to show A, B, C and 1, 2, 3 instead.
  platform::GridModel handedOver(3, 4);
  for (long col = 1; col <= 3; ++col) handedOver.SetText(col, 0, "Caption " + std::to_string(col));
  for (long row = 1; row <= 4; ++row) {
    handedOver.SetText(0, row, std::to_string(40 + row));
    handedOver.SetText(1, row, "Player " + std::to_string(row));
  }
  ASSERT_TRUE(platform::saveGridFile(handedOver, folder / "working.ssb").ok);
  // A sheet is a pair of files with the same base name: the grid in .ssb and its description in
  // .webs. LoadSpreadSheet is given the base name.
  folder.write("working.webs", "<webpage><file>working</file><name>working</name><type>REPORT/VIEW</type></webpage>");
  editor.LoadSpreadSheet(folder.path(), "working");
  ASSERT_EQ(grid(kBody).Text(1, 2), "Player 2");

  grid(kBody).selectBlock(GridRange::rows(2, 2));
  // Answers the question of how many rows to insert. One row goes in above row 2, which moves
  // "Player 2" to row 3.
  prompter.inputAnswers = {std::string("1")};
  // The insert command works on the active grid, so the body has to be made active as well as
  // selected.
  editor.document().setActiveGrid(kBody);
  insertAtSelection(editor.document(), SheetAxis::Rows, false);
  ASSERT_EQ(grid(kBody).Text(1, 3), "Player 2");

  const QAbstractItemModel* items = editor.gridView(kBody)->model();
  for (int col = 0; col < 3; ++col)
    EXPECT_EQ(items->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), QString(QChar('A' + col)));
  // The four loaded rows and the inserted one make five, numbered without a gap.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(items->headerData(row, Qt::Vertical, Qt::DisplayRole).toString(), QString::number(row + 1));
}

TEST_F(SpreadSheetEditorTest, DeletingColumnsInsideASpanToTheLastColumnKeepsTheSavedSheet) {
  // Deletes each column of the span in turn, from its first to its last. The files are written
  // afresh in every pass, because the save below overwrites them.
  for (long deleted = 2; deleted <= 5; ++deleted) {
    SCOPED_TRACE(deleted);
    platform::GridModel saved(5, 3);
    saved.SetText(2, 1, "Spring meeting");
    saved.setNote(2, 1, platform::CellNote{"https://club.example/spring", ""});
    // Starts at column 2, row 1 and is 4 columns wide and 1 row high, so it covers columns 2 to 5
    // and reaches the edge of the grid.
    ASSERT_TRUE(saved.addSpan({2, 1, 4, 1}));
    saved.SetText(1, 2, "1 May");
    saved.SetText(1, 3, "Fees due");
    ASSERT_TRUE(platform::saveGridFile(saved, folder / "fees.ssb").ok);
    folder.write("fees.webs", "<webpage><file>fees</file><name>Fees</name><type>SPREADSHEET</type></webpage>");
    editor.LoadSpreadSheet(folder.path(), "fees");
    editor.document().setActiveGrid(kBody);
    grid(kBody).selectBlock(GridRange::cols(deleted, deleted));
    grid(kBody).SetActiveCell(deleted, 1);
    editor.runItem(SheetItem::DeleteColumns);
    ASSERT_EQ(grid(kBody).MaxCols(), 4);

    // Agrees to the question that SaveSheet(true) asks; without a queued answer the save would
    // have nothing to go on.
    prompter.messageAnswers.push_back(platform::MessageResult::Yes);
    ASSERT_TRUE(editor.SaveSheet(true));  // what a page switch does
    platform::GridModel file;
    ASSERT_TRUE(platform::loadGridFile(file, folder / "fees.ssb").ok);
    EXPECT_EQ(file.MaxCols(), 4);
    EXPECT_EQ(file.Text(1, 3), "Fees due");
    // Whichever column goes, the span keeps its start and loses one column: 4 wide becomes 3, and
    // it ends at the new last column 4.
    EXPECT_EQ(file.spans(), (std::vector<platform::CellSpan>{{2, 1, 3, 1}}));
    if (deleted != 2) {  // the span's first cell, which holds its text, stays
      EXPECT_EQ(file.Text(2, 1), "Spring meeting");
      EXPECT_EQ(file.note(2, 1).tag, "https://club.example/spring");
    }
  }
}

TEST_F(SpreadSheetEditorTest, TheCaptionsOfAHandedOverViewShowWhole) {
  platform::GridModel view(3, 2);
  const char* captions[] = {"Gross Score", "Tournament Name", "Net"};
  for (long col = 1; col <= 3; ++col) {
    view.SetText(col, 0, captions[col - 1]);
    // A narrow column, so that a caption such as "Tournament Name" has to wrap.
    view.SetColWidth(col, 700);
    view.SetText(col, 1, "x");
  }
  ASSERT_TRUE(reports::saveHandOverItem(folder / "working", "Results view", view));
  editor.LoadSpreadSheet(folder.path(), "working");
  QApplication::processEvents();
  platform::GridView* body = editor.gridView(kBody);
  // The captions stood in row 0 of the view and are now in row 1 of the body, as ordinary cells.
  // The data of row 1 has moved down.
  ASSERT_EQ(grid(kBody).Text(2, 1), "Tournament Name");
  for (long col = 1; col <= 3; ++col) {
    const QModelIndex index = body->model()->index(0, static_cast<int>(col - 1));
    const QFont font = body->model()->data(index, Qt::FontRole).value<QFont>();
    // Measures the height the wrapped caption needs in its own font, at the column's width less 4
    // pixels. The 10000 is just more height than needed, so the text isn't limited by it.
    const QRect text =
        QFontMetrics(font).boundingRect(QRect(0, 0, body->columnWidth(static_cast<int>(col - 1)) - 4, 10000),
                                        Qt::TextWordWrap, QString::fromStdString(grid(kBody).Text(col, 1)));
    EXPECT_GE(body->rowHeight(0), text.height()) << grid(kBody).Text(col, 1);
    EXPECT_TRUE(grid(kBody).style(col, 1).multiLine);
  }
}

TEST_F(SpreadSheetEditorTest, HostedModeHidesNewOpenAndExit) {
  editor.SetAsWebPage(true);
  EXPECT_EQ(editor.menus().front()->title(), " Sheet ");
  for (SheetItem item : {SheetItem::New, SheetItem::Open, SheetItem::Exit})
    EXPECT_FALSE(editor.action(item)->isVisible()) << static_cast<int>(item);
  EXPECT_TRUE(editor.action(SheetItem::Save)->isVisible());
  EXPECT_FALSE(editor.barButton(1)->isEnabled());
  EXPECT_TRUE(editor.barButton(2)->isEnabled());
  // The bar is shifted left by 300 twips, to a negative x, while hosted.
  EXPECT_EQ(editor.findChild<QWidget*>("SubButtonBar")->x(), twipsToPixels(-300));
  // Runs the command directly, past the hidden menu item. Exit must do nothing while the editor is
  // hosted; after SetAsWebPage(false) the same call disables the editor.
  editor.runItem(SheetItem::Exit);
  EXPECT_TRUE(editor.Enabled());

  editor.SetAsWebPage(false);
  EXPECT_EQ(editor.menus().front()->title(), " &File ");
  EXPECT_TRUE(editor.barButton(1)->isEnabled());
  editor.runItem(SheetItem::Exit);
  EXPECT_FALSE(editor.Enabled());
}

TEST_F(SpreadSheetEditorTest, TheTextBodySwitchesToTextMode) {
  reports::OpenSaveWebReports store;
  store.Initialize();
  store.SetReportName("Notes");
  store.SetReportType("Text");
  store.SetWorkingText("line");
  ASSERT_TRUE(store.FileSave(folder / "notes"));
  editor.LoadSpreadSheet(folder.path(), "notes");
  EXPECT_TRUE(editor.textBody()->isVisible());
  EXPECT_FALSE(editor.gridView(kBody)->isVisible());
  EXPECT_EQ(editor.textBody()->toPlainText(), "line");
  // Filling the text body while loading mustn't pass for an edit.
  EXPECT_FALSE(editor.document().Changed());

  // Loading shows the text body, but the focus is what turns on text mode, with its buttons and
  // the disabled entry line.
  focus(editor.textBody());
  EXPECT_TRUE(editor.document().textMode());
  EXPECT_FALSE(editor.barButton(8)->isVisible());
  EXPECT_FALSE(editor.barButton(0)->isVisible());
  EXPECT_TRUE(editor.barButton(5)->isVisible());
  auto* entry = editor.findChild<QLineEdit*>("TextEntry");
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_EQ(editor.findChild<QLabel*>("TextEntryLabel")->text(), "Text");
  EXPECT_FALSE(editor.action(SheetItem::Clear)->isEnabled());

  editor.textBody()->insertPlainText("more ");
  EXPECT_TRUE(editor.document().Changed());
  // The cursor is still at the start after loading, so the inserted text is found at position 0.
  EXPECT_EQ(editor.document().text().find("more "), 0u);

  // Going to a grid leaves text mode again, even though the sheet has a text body.
  focus(editor.gridView(kTitle));
  EXPECT_FALSE(editor.document().textMode());
  EXPECT_TRUE(editor.barButton(8)->isVisible());
  EXPECT_TRUE(entry->isEnabled());
}

TEST_F(SpreadSheetEditorTest, TheClipboardCarriesCellsWithTheirLooks) {
  focus(editor.gridView(kBody));
  grid(kBody).SetText(1, 1, "bold one");
  grid(kBody).applyStyle(GridRange::cell(1, 1), [](platform::CellStyle& s) { s.font.bold = true; });
  grid(kBody).selectBlock(GridRange::cell(1, 1));
  // Button 6 copies and button 7 pastes. The copy carries two forms: the editor's own format,
  // which keeps the looks, and plain text with CR LF after the row for other programs.
  editor.BarButton_Click(6);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat(SpreadSheetEditor::kCellsMimeType));
  EXPECT_EQ(data->text(), "bold one\r\n");

  grid(kBody).selectBlock(GridRange::cell(4, 4));
  editor.BarButton_Click(7);
  EXPECT_EQ(grid(kBody).Text(4, 4), "bold one");
  EXPECT_TRUE(grid(kBody).style(4, 4).font.bold);

  // Replaces the whole clipboard, so the editor's own format is gone and the next paste has to
  // read plain text. A tab starts the next column: "from" goes to column 2 and "elsewhere" to
  // column 3 of row 6.
  QApplication::clipboard()->setText("from\telsewhere");
  grid(kBody).selectBlock(GridRange::cell(2, 6));
  editor.BarButton_Click(7);
  EXPECT_EQ(grid(kBody).Text(3, 6), "elsewhere");
  EXPECT_FALSE(grid(kBody).style(3, 6).font.bold);
  EXPECT_EQ(undoCaption(), "Paste");
}

TEST_F(SpreadSheetEditorTest, ClearingFormatsLeavesWhatTheUserCopied) {
  focus(editor.gridView(kBody));
  // Stands for something copied in another program. Clearing formats may neither replace it nor
  // leave the editor's own cell format on the clipboard.
  QApplication::clipboard()->setText("copied elsewhere");
  grid(kBody).SetText(2, 2, "stays");
  grid(kBody).applyStyle(GridRange::cell(2, 2), [](platform::CellStyle& s) { s.font.bold = true; });
  grid(kBody).selectBlock(GridRange::block(1, 1, 3, 3));
  editor.runItem(SheetItem::ClearFormats);
  EXPECT_EQ(grid(kBody).Text(2, 2), "stays");
  EXPECT_FALSE(grid(kBody).style(2, 2).font.bold);
  EXPECT_EQ(QApplication::clipboard()->text(), "copied elsewhere");
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(SpreadSheetEditor::kCellsMimeType));
}

TEST_F(SpreadSheetEditorTest, SetFocusLeavesAFocusThatIsInsideAlready) {
  QLineEdit outside;
  outside.show();
  outside.activateWindow();
  focus(&outside);
  editor.activateWindow();
  // The focus comes from another window, so SetFocus chooses the title grid. In the second half it
  // is already on the entry line inside the editor and has to stay there.
  editor.SetFocus();
  QApplication::processEvents();
  EXPECT_TRUE(editor.gridView(kTitle)->hasFocus());

  auto* entry = editor.findChild<QLineEdit*>("TextEntry");
  focus(entry);
  editor.SetFocus();
  EXPECT_TRUE(entry->hasFocus());
}

TEST_F(SpreadSheetEditorTest, CellEventsRecordTheirChanges) {
  platform::GridView* body = editor.gridView(kBody);
  focus(body);
  const QModelIndex cell = body->model()->index(1, 1);
  body->setCurrentIndex(cell);
  // Writes back the text that the cell already has. This leaves the caption "X", and the real
  // change after it turns the caption into "Typing".
  body->model()->setData(cell, QString::fromStdString(grid(kBody).Text(2, 2)), Qt::EditRole);
  EXPECT_EQ(undoCaption(), "X");
  body->model()->setData(cell, "typed", Qt::EditRole);
  EXPECT_EQ(undoCaption(), "Typing");
  EXPECT_EQ(editor.findChild<QLabel*>("TextEntryLabel")->text(), "B:2");
  EXPECT_EQ(editor.findChild<QLineEdit*>("TextEntry")->text(), "typed");

  // Section 2 is column 3. The width is asked to be 0, but the grid ends up with 20, so a column
  // can't be dragged out of sight.
  body->horizontalHeader()->resizeSection(2, 0);
  // resizeSection involves no mouse, so the release that ends a drag is sent by hand to the
  // header's viewport.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(body->horizontalHeader()->viewport(), &release);
  EXPECT_EQ(grid(kBody).ColWidth(3), 20);
  EXPECT_EQ(undoCaption(), "Columns width");
}

TEST_F(SpreadSheetEditorTest, EnterInTheSizeBoxAppliesItOrPutsTheSizeBack) {
  focus(editor.gridView(kBody));
  grid(kBody).selectBlock(GridRange::cell(1, 1));
  auto* size = editor.findChild<QComboBox*>("FontSizeBox");
  // Each case gives the typed text, the text shown afterwards and the cell's size. 4 is below the
  // minimum of 5, so the box returns to 10 with a message; 14 is taken. The undo caption is "Font"
  // in both cases.
  for (const auto& [typed, shown, points] : {std::tuple{"4", "10", 10.0}, std::tuple{"14", "14", 14.0}}) {
    size->setEditText(typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Typing in an editable combo box happens in its line edit, so the key has to go there.
    QApplication::sendEvent(size->lineEdit(), &enter);
    EXPECT_EQ(size->currentText(), shown);
    EXPECT_EQ(grid(kBody).style(1, 1).font.size, points);
    EXPECT_EQ(undoCaption(), "Font");
  }
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Fontsize must be between 5 and 144 points.");
}

TEST_F(SpreadSheetEditorTest, CtrlBActsAsTheBoldButton) {
  focus(editor.gridView(kBody));
  grid(kBody).selectBlock(GridRange::cell(1, 1));
  QShortcut* bold = nullptr;
  for (QShortcut* shortcut : editor.findChildren<QShortcut*>())
    if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_B)) bold = shortcut;
  ASSERT_NE(bold, nullptr);
  // Fires the shortcut directly, so the result doesn't depend on how the platform delivers key
  // presses.
  emit bold->activated();
  EXPECT_TRUE(grid(kBody).style(1, 1).font.bold);
  EXPECT_TRUE(editor.barButton(8)->isChecked());
}

TEST_F(SpreadSheetEditorTest, ComingToTheFontBoxOpensFormatCellsOnItsFontTab) {
  focus(editor.gridView(kBody));
  grid(kBody).selectBlock(GridRange::block(1, 1, 2, 2));
  // Stays at -1 until the dialog has been seen, which also ends the waiting loop below.
  int shownTab = -1;
  testing::whenShown<SpreadSheetEditorFormatCells>([&](SpreadSheetEditorFormatCells& dialog) {
    shownTab = dialog.findChild<QTabWidget*>()->currentIndex();
    dialog.fontNameBox()->setText("Serif");
    dialog.okClicked();
  });
  editor.fontBox()->setFocus(Qt::MouseFocusReason);
  // Taking the focus may not open the dialog at once, so events are run in up to 50 short rounds.
  // The limit makes a dialog that never comes fail the test instead of hanging it.
  for (int i = 0; i < 50 && shownTab < 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(shownTab, SpreadSheetEditorFormatCells::kFontTab);
  EXPECT_EQ(grid(kBody).style(2, 2).font.name, "Serif");
  EXPECT_EQ(undoCaption(), "Format");
  QApplication::processEvents();
  // The focus must be back on the grid that was being edited, and not in the font box that opened
  // the dialog.
  EXPECT_EQ(editor.focusWidget(), editor.gridView(kBody));
}

TEST_F(SpreadSheetEditorTest, OnlyBodyCellsWithALinkShowATip) {
  grid(kBody).setNote(2, 2, {"{0f8c1a2b-1111-2222-3333-444455556666} - News", "URL(...)"});
  grid(kTitle).setNote(2, 2, {"http://x.org", "URL(...)"});
  platform::GridView* body = editor.gridView(kBody);
  const QRect cell = body->visualRect(body->model()->index(1, 1));
  // Carries the position both within the viewport and on the screen, as QHelpEvent requires, and
  // stands in for a resting mouse pointer.
  QHelpEvent over(QEvent::ToolTip, cell.center(), body->viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(body->viewport(), &over);
  // The id in braces is cut from the tip, which leaves " - News" of the note's tag.
  EXPECT_EQ(QToolTip::text(), " Press CTRL+K to change or remove link to -->  - News\r");
}

}  // namespace kr::sheeteditor::ui

namespace kr::sheeteditor::ui {
namespace {

TEST_F(SpreadSheetEditorTest, AReaderThatHangsShowsTheWaitingWindowWhoseCancelEndsItAtOnce) {
  testing::TempFolder readers;
  const auto reader = readers.write("xlsreader", "#!/bin/sh\nexec sleep 60\n");
  std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
  editor.SetReaderFolder(readers.path());
  grid(kBody).SetText(1, 1, "kept");
  prompter.fileAnswers.push_back(folder.write("book.xls", "workbook").string());

  const auto started = std::chrono::steady_clock::now();
  // If the window never shows, the text stays empty and the checks below fail.
  double shownAfter = 0;
  QString shownText;
  // The import doesn't return until the reader has ended, but events still run meanwhile. The
  // timer uses them to look for the window every 100 ms and press Cancel.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Once the text has been taken the window is skipped, so Cancel is clicked a single time.
      if (window->objectName() != "WaitWindow" || !window->isVisible() || !shownText.isEmpty()) continue;
      shownAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      shownText = window->findChild<QLabel*>("WaitText")->text();
      EXPECT_EQ(window->windowTitle(), "Waiting for xlsreader");
      window->findChild<QPushButton*>("CancelButton")->click();
    }
  });
  poll.start(100);
  editor.action(SheetItem::ImportSpreadsheet)->trigger();
  const auto took = std::chrono::steady_clock::now() - started;

  EXPECT_GE(shownAfter, platform::WaitWindow::kShowAfterSeconds);
  EXPECT_TRUE(shownText.startsWith("Waiting for xlsreader to read the workbook... 1 s")) << shownText.toStdString();
  // The reader would sleep for 60 seconds; ending within 5 shows that Cancel stopped it and didn't
  // wait for it.
  EXPECT_LT(took, std::chrono::seconds(5));
  EXPECT_TRUE(prompter.messages.empty());  // the user ended it: nothing to tell
  EXPECT_EQ(grid(kBody).Text(1, 1), "kept");
  // The window may still exist after the import, but it must be hidden.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "WaitWindow") {
      EXPECT_FALSE(window->isVisible());
    }
}

}  // namespace
}  // namespace kr::sheeteditor::ui
