/*
 * Joins a SheetDocument to the widgets that show it: button bar, entry line, tab strip, four
 * grids, and a text box that replaces the body grid for text sheets. Clicks and menu items go
 * through BarButton_Click and runItem, which change the document and then bring the widgets back
 * in step. Focus events, caught in eventFilter, decide which grid is active and whether text mode
 * is on. showing_ marks changes the editor makes itself, so their signals aren't taken for input.
 * syncTextBody must run before the document's text is saved or printed.
 */
#include "sheeteditor/ui/SpreadSheetEditor.h"

#include <QAction>
#include <QApplication>
#include <chrono>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/MenuTable.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/OpenSaveWebReportsDialog.h"
#include "sheeteditor/PictureLoadSize.h"
#include "sheeteditor/SheetClipboard.h"
#include "sheeteditor/SheetEditCommands.h"
#include "sheeteditor/SheetFormatCommands.h"
#include "sheeteditor/SheetHyperlink.h"
#include "sheeteditor/SheetImport.h"
#include "platform/ui/WaitWindow.h"
#include "sheeteditor/SheetLayout.h"
#include "sheeteditor/SheetPrint.h"
#include "sheeteditor/SheetSelection.h"
#include "sheeteditor/SheetToolbar.h"
#include "sheeteditor/ui/SheetButtonIcons.h"
#include "sheeteditor/ui/SpreadSheetEditorDialog.h"
#include "sheeteditor/ui/SpreadSheetEditorFormatCells.h"
#include "sheeteditor/ui/SpreadSheetEditorPrintText.h"
#include "sheeteditor/ui/WebLink.h"

namespace kr::sheeteditor::ui {

using platform::GridView;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

using platform::qs;
std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Indexed by part, kHead to kFoot, like kCornerLabels and the places in layoutControls; the orders
// must agree.
constexpr std::array<const char*, 4> kGridNames{"gridHead", "gridTitle", "gridBody", "gridFoot"};
constexpr std::array<int, 19> kFontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 44, 52, 60, 68, 72};

// The rows above the grids, in twips.
constexpr long kLabelHeight = 255;
// Each row starts a little below the end of the one above: the bar ends at 270 + 420 = 690 and the
// entry line starts at 720; that ends at 1035 and the tabs start at 1065.
constexpr long kBarTop = 270, kBarHeight = 420;
constexpr long kEntryTop = 720, kEntryHeight = 315, kEntryLeft = 705;
constexpr long kTabTop = 1065, kTabHeight = 335;
constexpr long kBarLeftAlone = 15, kBarLeftHosted = -300;
constexpr int kButtonPixels = 25;

// SheetTab values count from 1 and the tab strip's indexes from 0, so index 0 is the tab with
// value 1.
SheetTab tabOfIndex(int index) { return static_cast<SheetTab>(index + 1); }
int indexOfTab(SheetTab tab) { return static_cast<int>(tab) - 1; }

// A window smaller than the fixed rows can yield a negative width or height, which becomes 0 here.
QRect twipsRect(long left, long top, long width, long height) {
  return {twipsToPixels(left), twipsToPixels(top), std::max(0, twipsToPixels(width)),
          std::max(0, twipsToPixels(height))};
}

// The part's name in the corner of its grid.
constexpr std::array<const char*, 4> kCornerLabels{"Head", "Title", "Body", "Foot"};

}  // namespace

SpreadSheetEditor::SpreadSheetEditor(QWidget* parent, SheetDocument::StoreDialog storeDialog)
    : QWidget(parent), document_(platform::prompter(), std::move(storeDialog)) {
  // A dialog given by the caller is kept. The default one captures this, so the document may call
  // it only while the editor lives.
  if (!document_.hasStoreDialog())
    document_.setStoreDialog([this](reports::OpenSaveWebReports& store) {
      reports::ui::OpenSaveWebReportsDialog dialog(store, this);
      dialog.prepare();
      dialog.exec();
    });
  setObjectName("SpreadSheetEditor");
  // The order matters: wireGrid needs the views made by buildControls, and showGridMode ends in
  // refreshMenus, which looks up the actions made by buildMenus.
  buildControls();
  buildMenus();
  for (int part = kHead; part <= kFoot; ++part) wireGrid(part);
  showGridMode(true);
  layoutControls();
}

SpreadSheetEditor::~SpreadSheetEditor() {
  // Deleting the views below can move the focus. The focusChanged handler walks views_, so it must
  // be cut off before the first of them goes.
  disconnect(qApp, nullptr, this, nullptr);
  for (QMenu* menu : menus_) delete menu;
  // The views show the document's grids, which go before the child widgets would.
  for (GridView*& view : views_) {
    delete view;
    view = nullptr;
  }
}

void SpreadSheetEditor::buildControls() {
  TitleLabel = new QLabel(this);
  TitleLabel->setObjectName("TitleLabel");
  TitleLabel->setAutoFillBackground(true);
  TitleLabel->setStyleSheet("QLabel { background: #808080; color: white; font-weight: bold; }");
  buildButtonBar();
  buildEntryAndTabs();
  buildSheetViews();
  for (const auto& [key, index] :
       {std::pair{Qt::CTRL | Qt::Key_B, 8}, {Qt::CTRL | Qt::Key_I, 9}, {Qt::CTRL | Qt::Key_U, 10}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    // The keys work while the focus is on the editor or a widget inside it, so two editors in one
    // window don't compete for them.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, index] {
      if (!document_.textMode()) BarButton_Click(index);
    });
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // An editor opened inside a cell: the entry box follows what is typed there.
    auto* line = qobject_cast<QLineEdit*>(now);
    // The property marks a line edit that is already connected. Without it, each return of the
    // focus to the same cell editor would add another connection.
    if (!line || line->property("sheetEditor").isValid()) return;
    for (GridView* view : views_)
      if (view->isAncestorOf(line)) {
        line->setProperty("sheetEditor", true);
        connect(line, &QLineEdit::textEdited, this, [this](const QString& text) { cellTextEdited(text); });
      }
  });
}

// The bar's buttons and the font boxes.
void SpreadSheetEditor::buildButtonBar() {
  SubButtonBar = new QWidget(this);
  SubButtonBar->setObjectName("SubButtonBar");
  for (int i = 0; i < kBarButtons; ++i) {
    auto* button = new QToolButton(SubButtonBar);
    button->setObjectName(QString("BarButton%1").arg(i));
    button->setToolTip(qs(barButtonTip(i)));
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setGeometry(i * kButtonPixels, 1, kButtonPixels - 1, kButtonPixels);
    button->setFocusPolicy(Qt::NoFocus);
    // Buttons 8 to 13 show the state of the current cell (bold, italic, underline and the three
    // alignments). A click flips the button at once; the RefreshToolbar that follows sets it to
    // what the cell really has.
    button->setCheckable(i >= 8 && i <= 13);
    connect(button, &QToolButton::clicked, this, [this, i] { BarButton_Click(i); });
    BarButton[i] = button;
  }
  BarButton[14]->setIcon(barButtonIcon(14, backButtonColour_));
  BarButton[16]->setIcon(barButtonIcon(16, textButtonColour_));
  for (int i = 0; i < kBarButtons; ++i)
    if (i != 14 && i != 16) BarButton[i]->setIcon(barButtonIcon(i));

  const int boxesLeft = kBarButtons * kButtonPixels + 6;
  FontBox = new QComboBox(SubButtonBar);
  FontBox->setObjectName("FontBox");
  FontBox->setEditable(true);
  FontBox->setGeometry(boxesLeft, 3, 140, 22);
  FontBox->installEventFilter(this);
  FontSizeBox = new QComboBox(SubButtonBar);
  FontSizeBox->setObjectName("FontSizeBox");
  FontSizeBox->setEditable(true);
  // Return in an editable combo box would otherwise add the typed size to the list.
  FontSizeBox->setInsertPolicy(QComboBox::NoInsert);
  FontSizeBox->setGeometry(boxesLeft + 146, 3, 56, 22);
  for (int size : kFontSizes) FontSizeBox->addItem(QString::number(size));
  // activated and textEdited come from the user's own actions, not from setEditText, so
  // RefreshToolbar can fill the box without applying a font.
  connect(FontSizeBox, &QComboBox::activated, this, [this] { applyFontBoxes(); });
  connect(FontSizeBox->lineEdit(), &QLineEdit::textEdited, this, [this] { fontBoxesEdited_ = true; });
  FontSizeBox->installEventFilter(this);
  FontSizeBox->lineEdit()->installEventFilter(this);
}

// The text entry line and the strip of the three sheet parts.
void SpreadSheetEditor::buildEntryAndTabs() {
  TextEntryLabel = new QLabel("Text:", this);
  TextEntryLabel->setObjectName("TextEntryLabel");
  TextEntryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TextEntry = new QLineEdit(this);
  TextEntry->setObjectName("TextEntry");
  // textEdited is not sent for setText. Listening to textChanged instead would write to the grid
  // whenever RefreshToolbar fills the line.
  connect(TextEntry, &QLineEdit::textEdited, this, [this] { entryEdited(); });

  TabStrip = new QTabBar(this);
  TabStrip->setObjectName("TabStrip");
  TabStrip->setDrawBase(false);
  TabStrip->setExpanding(false);
  const std::array<std::pair<const char*, const char*>, 3> tabs{{{" Web page Header ", "Web page header"},
                                                                 {" Report Title && Body ", "Report title and body"},
                                                                 {" Web page Footer ", "Web page footer"}}};
  for (const auto& [caption, tip] : tabs) TabStrip->setTabToolTip(TabStrip->addTab(caption), tip);
  TabStrip->setCurrentIndex(indexOfTab(SheetTab::TitleAndBody));
  // currentChanged also comes from setCurrentIndex, so showing_ is needed to tell a click from a
  // tab set in code. The first tab is chosen before this connection and needs no such guard.
  connect(TabStrip, &QTabBar::currentChanged, this, [this](int index) {
    if (!showing_) selectTab(tabOfIndex(index));
  });
}

// The grids of header, body and footer, and the text box that stands in for the body in text mode.
void SpreadSheetEditor::buildSheetViews() {
  for (int part = kHead; part <= kFoot; ++part) {
    auto* view = new GridView(document_.grid(part), this);
    view->setObjectName(kGridNames[part]);
    view->setCornerButtonEnabled(false);
    views_[part] = view;
  }
  views_[kBody]->setTextTipProvider(
      [this](long col, long row) { return linkTip(document_.grid(kBody).note(col, row).tag); });
  // Beyond the body's last row and column the sheet shows grey.
  QPalette beyond = views_[kBody]->palette();
  beyond.setColor(QPalette::Base, platform::fromOleColor(0xC0C0C0));
  views_[kBody]->setPalette(beyond);

  Text1 = new QTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setAcceptRichText(false);
  Text1->setUndoRedoEnabled(false);
  Text1->hide();
  Text1->installEventFilter(this);
  connect(Text1, &QTextEdit::textChanged, this, [this] {
    // showLoaded fills the box with showing_ set. Without this test, loading a sheet would mark it
    // as changed.
    if (showing_) return;
    syncTextBody();
    document_.SetChanged(true);
  });
}

void SpreadSheetEditor::wireGrid(int part) {
  GridView* view = views_[part];
  view->installEventFilter(this);
  // A header is a scroll area and gets its mouse events on its viewport, so the filter has to sit
  // there for eventFilter to see the end of a drag.
  for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()})
    header->viewport()->installEventFilter(this);
  auto* corner = new QLabel(kCornerLabels[part], view);
  corner->setAlignment(Qt::AlignCenter);
  // The label lies over the grid's corner, and clicks on it must still reach the grid.
  corner->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont small = corner->font();
  small.setPointSize(8);
  corner->setFont(small);
  connect(view, &GridView::LayoutChange, corner, [view, corner] {
    const int frame = view->frameWidth();
    // A hidden header counts as 0, so the label shrinks to nothing when either header is hidden.
    corner->setGeometry(frame, frame, view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0,
                        view->horizontalHeader()->isVisible() ? view->horizontalHeader()->height() : 0);
    corner->raise();
  });
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, part](const QModelIndex& current) {
    if (!showing_ && document_.activeGrid() == part && current.isValid()) RefreshToolbar();
  });
  connect(view, &GridView::EditChange, this, [this, part](long col, long row) {
    platform::GridModel& g = document_.grid(part);
    // cellTextBefore_ holds the cell's text as of the last RefreshToolbar or entryEdited. An edit
    // that ends with the same text records no undo step and doesn't mark the sheet as changed.
    if (document_.activeGrid() != part || g.Text(col, row) == cellTextBefore_) return;
    document_.SetChanged(true);
    document_.UndoStep(SheetUndo::kRecord, "Typing");
    RefreshToolbar();
  });
  connect(view, &GridView::ColWidthChange, this, [this, part](long col) {
    // Collects the span of columns touched until finishDrag uses it. 0 means none yet, as columns
    // count from 1. A change of column 5 gives 5 to 5, and a later one of column 3 widens that to
    // 3 to 5. Rows are collected the same way.
    auto& [first, last] = draggedCols_[part];
    first = first == 0 ? col : std::min(first, col);
    last = std::max(last, col);
  });
  connect(view, &GridView::RowHeightChange, this, [this, part](long row) {
    auto& [first, last] = draggedRows_[part];
    first = first == 0 ? row : std::min(first, row);
    last = std::max(last, row);
  });
  connect(view, &GridView::KeyDown, this, [this](int key, int shift, bool* swallow) {
    if (key == Qt::Key_Delete && shift == GridView::kShift) {
      *swallow = true;
      runItem(SheetItem::ClearAll);
    }
  });
}

void SpreadSheetEditor::buildMenus() {
  const auto entries = sheetMenuEntries();
  // The keys work while the focus is in the control, whether or not the host shows the menus.
  const platform::BuiltMenus built =
      platform::buildMenuTable(platform::menuLines(entries), {.receiver = this, .keyScope = this},
                               [this, entries](std::size_t line) { runItem(entries[line].item); });
  menus_ = built.menus;
  for (QMenu* menu : menus_) connect(menu, &QMenu::aboutToShow, this, [this] { refreshMenus(); });
  for (std::size_t i = 0; i < entries.size(); ++i) actions_[entries[i].item] = built.actions[i];
  refreshMenus();
}

// Runs when a menu is about to show, but also after changes of mode or host: a disabled action
// ignores its shortcut, so the states must be right even while no menu is open.
void SpreadSheetEditor::refreshMenus() {
  SheetMenuContext context;
  context.hosted = document_.hosted();
  context.textMode = document_.textMode();
  context.activeGrid = document_.activeGrid();
  context.hyperlinks = hyperlinks_;
  context.undoCaption =
      document_.textMode() ? std::string(SheetUndo::kNothing) : document_.UndoStep(SheetUndo::kCaption);
  for (const SheetMenuEntry& entry : sheetMenuEntries()) {
    const SheetItemState state = sheetItemState(entry, context);
    // at throws for an unknown item, so this list must have no entry that buildMenus didn't see.
    QAction* action = actions_.at(entry.item);
    action->setVisible(state.visible);
    action->setEnabled(state.enabled);
    if (!action->isSeparator()) action->setText(qs(state.caption));
  }
}

void SpreadSheetEditor::SetFileTypeIsWhat(int kind) {
  document_.SetFileTypeIsWhat(kind);
  layoutControls();
}

void SpreadSheetEditor::SetAsWebPage(bool hosted) {
  document_.SetAsWebPage(hosted);
  BarButton[1]->setEnabled(barButtonEnabled(1, hosted));
  refreshMenus();
  layoutControls();
}

void SpreadSheetEditor::SetHyperlinksOffered(bool on) {
  hyperlinks_ = on;
  refreshMenus();
}

void SpreadSheetEditor::LoadSpreadSheet(const std::filesystem::path& dataPath, const std::string& fileName) {
  document_.LoadSpreadSheet(dataPath, fileName);
  showLoaded();
}

// Fills the controls from the sheet just loaded: name, text body, tab, grid mode, toolbar.
void SpreadSheetEditor::showLoaded() {
  // Setting the text and the tab sends the same signals as typing and clicking. The flag keeps
  // them from changing the document that is being shown.
  showing_ = true;
  TitleLabel->setText(qs(document_.titleCaption()));
  QString text = qs(document_.text());
  // The document's text breaks lines with CR LF and the text box with LF alone. syncTextBody turns
  // them back, so "a\r\nb" is shown as "a\nb" and stored as "a\r\nb" again.
  text.replace("\r\n", "\n");
  Text1->setPlainText(text);
  TabStrip->setCurrentIndex(indexOfTab(document_.tab()));
  showing_ = false;
  // A sheet comes up in grid mode even when its body is text; text mode starts when Text1 gets the
  // focus.
  showGridMode(true);
  layoutControls();
  RefreshToolbar();
  refreshMenus();
}

void SpreadSheetEditor::syncTextBody() {
  QString text = Text1->toPlainText();
  text.replace("\n", "\r\n");
  document_.setText(utf8(text));
}

void SpreadSheetEditor::SetFocus() {
  // If the focus is already somewhere inside the editor it stays there, so the user isn't pulled
  // out of the entry line or a cell.
  if (isAncestorOf(QApplication::focusWidget())) return;
  GridView* active = views_[document_.activeGrid()];
  if (active->isVisible())
    active->setFocus();
  else if (Text1->isVisible())
    Text1->setFocus();
}

bool SpreadSheetEditor::SaveSheet(bool externalSheetNeedsToBeSaved) {
  return withDocument([&] { return document_.SaveSheet(externalSheetNeedsToBeSaved); });
}

void SpreadSheetEditor::save(bool saveAs) {
  withDocument([&] { return saveAs ? document_.SaveAs() : document_.Save(); });
}

// Wraps commands that may replace the whole sheet. The load count before and after tells whether
// one did: if it moved, the controls are filled anew; if not, as after a plain save, a toolbar
// refresh is enough and the text box keeps its cursor. The text is synced first so that the
// command sees what was typed.
bool SpreadSheetEditor::withDocument(const std::function<bool()>& command) {
  syncTextBody();
  const int loads = document_.loadCount();
  const bool result = command();
  if (document_.loadCount() != loads)
    showLoaded();
  else
    RefreshToolbar();
  return result;
}

void SpreadSheetEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutControls();
}

void SpreadSheetEditor::layoutControls() {
  const long width = static_cast<long>(pixelsToTwips(this->width()));
  const long height = static_cast<long>(pixelsToTwips(this->height()));
  const SheetLayout l = layoutSheet(width, height, document_.tab());
  TitleLabel->setGeometry(twipsRect(0, 0, l.barWidth, kLabelHeight));
  const long barLeft = document_.hosted() ? kBarLeftHosted : kBarLeftAlone;
  // In a host the bar starts at -300, left of the editor's edge. Taking barLeft off the width adds
  // those 300 again, so the right end stays at barWidth.
  SubButtonBar->setGeometry(twipsRect(barLeft, kBarTop, l.barWidth - barLeft, kBarHeight));
  TextEntryLabel->setGeometry(twipsRect(0, kEntryTop, kEntryLeft - 45, kEntryHeight));
  TextEntry->setGeometry(twipsRect(kEntryLeft, kEntryTop, l.entryWidth, kEntryHeight));
  TabStrip->setGeometry(twipsRect(0, kTabTop, l.barWidth, kTabHeight));
  const std::array<const SheetPlace*, 4> places{&l.head, &l.title, &l.body, &l.foot};
  for (int part = kHead; part <= kFoot; ++part) {
    const SheetPlace& p = *places[part];
    views_[part]->setGeometry(twipsRect(0, p.top, p.width, p.height));
  }
  // A file type of 1 means the body is text: Text1 and the body grid swap visibility, while the
  // title grid stays in both cases.
  const bool textBody = document_.FileTypeIsWhat() == 1;
  views_[kHead]->setVisible(l.head.visible);
  views_[kFoot]->setVisible(l.foot.visible);
  views_[kTitle]->setVisible(true);
  views_[kBody]->setVisible(!textBody);
  Text1->setGeometry(twipsRect(0, l.text.top, l.text.width, l.text.height));
  Text1->setVisible(textBody);
}

void SpreadSheetEditor::selectTab(SheetTab tab) {
  document_.setTab(tab);
  // Reached from the tab strip itself and from the menus. Only in the second case does the strip
  // still have to move, and showing_ stops that move from calling back here.
  if (TabStrip->currentIndex() != indexOfTab(tab)) {
    showing_ = true;
    TabStrip->setCurrentIndex(indexOfTab(tab));
    showing_ = false;
  }
  layoutControls();
  // The focus can be set only after layoutControls has shown the grid. It then leads through
  // eventFilter to gridFocused, which makes that grid the active one.
  if (tab == SheetTab::Header && views_[kHead]->isVisible()) views_[kHead]->setFocus();
  if (tab == SheetTab::Footer && views_[kFoot]->isVisible()) views_[kFoot]->setFocus();
}

bool SpreadSheetEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == Text1) textFocused();
    for (int part = kHead; part <= kFoot; ++part)
      if (watched == views_[part]) gridFocused(part);
  }
  if (watched == FontBox && event->type() == QEvent::FocusIn) {
    // The user came to the font box; focus given back when a window closes opens nothing.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // The dialog is opened from the event loop rather than here, because its exec would run a
    // nested loop in the middle of the focus change.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::OtherFocusReason)
      QTimer::singleShot(0, this, [this] { openFormatCells(SpreadSheetEditorFormatCells::kFontTab); });
  }
  if (watched == FontSizeBox || watched == FontSizeBox->lineEdit()) {
    // Text typed in the size box is applied when the box is left, and only if it was edited;
    // passing through with the Tab key changes nothing.
    if (event->type() == QEvent::FocusOut && fontBoxesEdited_) applyFontBoxes();
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        applyFontBoxes();
        // The key is eaten here so that the combo box doesn't act on it as well.
        return true;
      }
    }
  }
  if (event->type() == QEvent::MouseButtonRelease)
    for (int part = kHead; part <= kFoot; ++part)
      if (watched == views_[part]->horizontalHeader()->viewport() ||
          watched == views_[part]->verticalHeader()->viewport())
        finishDrag(part);
  return QWidget::eventFilter(watched, event);
}

// A drag of column or row borders ended: one undo step for what it changed.
void SpreadSheetEditor::finishDrag(int part) {
  auto& cols = draggedCols_[part];
  auto& rows = draggedRows_[part];
  // A plain click on a header also ends in a mouse release; with no width or height changed there
  // is nothing to record.
  if (cols.first == 0 && rows.first == 0) return;
  // The two calls below are given the document and no grid, so the dragged part must be the active
  // one first.
  document_.setActiveGrid(part);
  if (cols.first != 0) columnWidthsDragged(document_, cols.first, cols.second);
  if (rows.first != 0) rowHeightsDragged(document_, rows.first, rows.second);
  // Back to 0 for the next drag; otherwise its span would still take in the old columns and rows.
  cols = rows = {0, 0};
  RefreshToolbar();
}

void SpreadSheetEditor::gridFocused(int part) {
  const bool titleOrBody = part == kTitle || part == kBody;
  showGridMode(true);
  // Going to the title or body while the header grid shows switches to their tab and starts at
  // cell (1, 1). The switch moves and hides grids, and its pending events are let through before
  // the cell is set.
  if (titleOrBody && views_[kHead]->isVisible()) {
    selectTab(SheetTab::TitleAndBody);
    QApplication::processEvents();
    document_.grid(part).SetActiveCell(1, 1);
  }
  // Must come before RefreshToolbar, which reads the active grid's current cell.
  document_.setActiveGrid(part);
  RefreshToolbar();
}

void SpreadSheetEditor::textFocused() { showGridMode(false); }

// Text mode follows the focus, not the kind of sheet: a text sheet is in grid mode while its title
// grid is in use, and the font boxes and entry line then work for that grid.
void SpreadSheetEditor::showGridMode(bool grid) {
  document_.setTextMode(!grid);
  for (int i = 0; i < kBarButtons; ++i) BarButton[i]->setVisible(barButtonShown(i, !grid));
  FontBox->setVisible(grid);
  FontSizeBox->setVisible(grid);
  TextEntry->setEnabled(grid);
  TextEntry->setStyleSheet(grid ? QString() : QString("QLineEdit { background: palette(button); }"));
  if (!grid) {
    // clear doesn't send textEdited, so the grid's current cell keeps its text.
    TextEntry->clear();
    TextEntryLabel->setText("Text");
  }
  refreshMenus();
}

void SpreadSheetEditor::RefreshToolbar() {
  // The namespace is needed, as the plain name would find this method and not the function that
  // works out the state.
  const SheetToolbarState state = sheeteditor::RefreshToolbar(document_);
  if (state.hasCell) {
    TextEntryLabel->setText(qs(state.address));
    TextEntry->setText(qs(state.entryText));
    FontBox->setEditText(qs(state.fontName));
    FontSizeBox->setEditText(qs(state.fontSize));
    fontBoxesEdited_ = false;
    // In the order of buttons 8 to 13. setChecked sends no clicked signal, so showing the state
    // doesn't run the commands.
    const bool pressed[] = {state.bold,      state.italic,      state.underline,
                            state.alignLeft, state.alignCentre, state.alignRight};
    for (int i = 0; i < 6; ++i) BarButton[8 + i]->setChecked(pressed[i]);
    const platform::GridModel& grid = document_.activeGridModel();
    // The base against which the EditChange handler compares the next edit of this cell.
    cellTextBefore_ = grid.Text(grid.ActiveCol(), grid.ActiveRow());
  }
  BarButton[0]->setToolTip(qs(state.undoTip));
  BarButton[0]->setEnabled(state.undoAvailable);
  // Starts at 1 because button 0 depends on whether there is something to undo.
  for (int i = 1; i < kBarButtons; ++i) BarButton[i]->setEnabled(barButtonEnabled(i, document_.hosted()));
}

// Runs on each change typed in the entry line, so the cell follows letter by letter.
// cellTextBefore_ moves along, and the same text coming back through EditChange is not taken for a
// new edit.
void SpreadSheetEditor::entryEdited() {
  platform::GridModel& grid = document_.activeGridModel();
  grid.SetText(grid.ActiveCol(), grid.ActiveRow(), utf8(TextEntry->text()));
  cellTextBefore_ = grid.Text(grid.ActiveCol(), grid.ActiveRow());
  document_.SetChanged(true);
}

// The other direction, from cell editor to entry line. setText sends no textEdited, so the
// half-typed text isn't written to the grid and the two don't call each other in a circle.
void SpreadSheetEditor::cellTextEdited(const QString& text) { TextEntry->setText(text); }

void SpreadSheetEditor::applyFontBoxes() {
  // Cleared first: afterCommand moves the focus to the grid, and the size box's FocusOut would
  // otherwise apply the fonts a second time.
  fontBoxesEdited_ = false;
  const std::string shown =
      sheeteditor::applyFontBoxes(document_, utf8(FontBox->currentText()), utf8(FontSizeBox->currentText()));
  FontSizeBox->setEditText(qs(shown));
  afterCommand();
}

void SpreadSheetEditor::cutCopy(bool cut) {
  if (document_.textMode()) {
    if (cut) {
      Text1->cut();
      // cut has already sent textChanged by now, so the document holds the shortened text when the
      // step is recorded.
      document_.UndoStep(SheetUndo::kRecord, "Cut");
    } else {
      Text1->copy();
    }
    return;
  }
  const SheetClip clip = cut ? cutSelection(document_) : copySelection(document_.activeGridModel());
  auto* data = new QMimeData;
  // The cells go in a format of their own for pasting into a sheet, and the plain text beside them
  // for other programs.
  data->setData(kCellsMimeType, QByteArray::fromStdString(clip.cells));
  data->setText(qs(clip.text));
  // The clipboard takes ownership of the data, so it must not be deleted here.
  QApplication::clipboard()->setMimeData(data);
}

void SpreadSheetEditor::paste() {
  if (document_.textMode()) {
    Text1->paste();
    document_.UndoStep(SheetUndo::kRecord, "Paste");
    return;
  }
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return;
  SheetClip clip;
  if (data->hasFormat(kCellsMimeType)) clip.cells = data->data(kCellsMimeType).toStdString();
  clip.text = utf8(data->text());
  // With neither cells nor text on the clipboard, for instance a picture alone, the sheet is left
  // as it is.
  if (clip.cells.empty() && clip.text.empty()) return;
  pasteClip(document_, clip);
}

// Cases that break share the afterCommand at the end; those that return leave the focus and the
// toolbar to what they call.
void SpreadSheetEditor::BarButton_Click(int index) {
  switch (index) {
    case 0: document_.UndoStep(SheetUndo::kUndo); break;
    case 1: runItem(SheetItem::New); return;
    case 2: runItem(SheetItem::Open); return;
    case 3: save(false); return;
    case 4: printOrExport(); return;
    case 5: cutCopy(true); break;
    case 6: cutCopy(false); break;
    case 7: paste(); break;
    case 8: toggleFontSwitch(document_, FontSwitch::Bold); break;
    case 9: toggleFontSwitch(document_, FontSwitch::Italic); break;
    case 10: toggleFontSwitch(document_, FontSwitch::Underline); break;
    case 11: alignBlock(document_, platform::HAlign::Left); break;
    case 12: alignBlock(document_, platform::HAlign::Centre); break;
    case 13: alignBlock(document_, platform::HAlign::Right); break;
    case 14: setBlockBackColour(document_, platform::toOleColor(backButtonColour_)); break;
    case 15:
    // These two choose the colours that 14 and 16 apply.
    case 17: fetchColours(); return;
    case 16: setBlockTextColour(document_, platform::toOleColor(textButtonColour_)); break;
    case 99: makeEditCells(document_.activeGridModel(), selectedBlock(document_.activeGridModel())); break;
    default: return;
  }
  afterCommand();
}

// After a command: the grid in use (or the text body) gets the focus and the toolbar shows
// the current cell.
void SpreadSheetEditor::afterCommand() {
  // Hidden widgets are skipped. The explicit RefreshToolbar is needed because a grid that already
  // has the focus gets no new FocusIn and so no gridFocused.
  if (document_.textMode()) {
    if (Text1->isVisible()) Text1->setFocus();
  } else if (views_[document_.activeGrid()]->isVisible()) {
    views_[document_.activeGrid()]->setFocus();
  }
  RefreshToolbar();
}

void SpreadSheetEditor::runItem(SheetItem item) {
  using enum SheetItem;
  // Two switches with the text mode test between them: items here work in both modes, while those
  // of the second change grid cells and do nothing in text mode.
  switch (item) {
    case New:
      // The comma drops what New gives back and returns true, as withDocument wants a bool; Open
      // does the same.
      if (!document_.hosted()) withDocument([this] { return document_.New(), true; });
      return;
    case Open: withDocument([this] { return document_.Open(), true; }); return;
    case Save: save(false); return;
    case SaveAs: save(true); return;
    case Exit:
      // Exit only disables the editor; the window is not closed here.
      if (!document_.hosted()) setEnabled(false);
      return;
    // Sent through the button's handler, which picks the text box or the grid and finishes with
    // afterCommand.
    case Undo: BarButton_Click(0); return;
    case Cut: BarButton_Click(5); return;
    case Copy: BarButton_Click(6); return;
    case Paste: BarButton_Click(7); return;
    case ShowHeader: selectTab(SheetTab::Header); return;
    case ShowTitleBody: selectTab(SheetTab::TitleAndBody); return;
    case ShowFooter: selectTab(SheetTab::Footer); return;
    case ImportSpreadsheet: importFile(true); return;
    case ImportText: importFile(false); return;
    case PrintExport: printOrExport(); return;
    case SaveForWebsite: handOver(); return;
    default: break;
  }
  if (document_.textMode()) return;
  switch (item) {
    case ClearAll: clearSelection(document_, ClearKind::All); break;
    case ClearFormats: clearSelection(document_, ClearKind::FormatsAndSpans); break;
    case ClearContents: clearSelection(document_, ClearKind::Contents); break;
    case DeleteRows: deleteSelected(document_, SheetAxis::Rows); break;
    case DeleteColumns: deleteSelected(document_, SheetAxis::Columns); break;
    case InsertRowsAbove: insertAtSelection(document_, SheetAxis::Rows, false); break;
    case InsertRowsBelow: insertAtSelection(document_, SheetAxis::Rows, true); break;
    case InsertColumnsLeft: insertAtSelection(document_, SheetAxis::Columns, false); break;
    case InsertColumnsRight: insertAtSelection(document_, SheetAxis::Columns, true); break;
    case RowHeight: sizeSelected(document_, SheetAxis::Rows); break;
    case ColumnWidth: sizeSelected(document_, SheetAxis::Columns); break;
    case RowAutoFit: autoFitRows(document_); break;
    case ColumnAutoFit: autoFitColumns(document_); break;
    case Span: SpanSelection(document_, 0); break;
    case Cells: openFormatCells(-1); return;
    case BodyStyle: bodyStyle(); return;
    case Hyperlink: insertHyperlink(); return;
    case Picture: insertPicture(); break;
    default: return;
  }
  afterCommand();
}

SpreadSheetEditorFormatCells& SpreadSheetEditor::formatCells() {
  // Made on first use and kept as a child of the editor, so later calls get the same dialog. The
  // other two dialogs work the same way.
  if (!formatCells_) formatCells_ = new SpreadSheetEditorFormatCells(this);
  return *formatCells_;
}

SpreadSheetEditorDialog& SpreadSheetEditor::styleDialog() {
  if (!styleDialog_) styleDialog_ = new SpreadSheetEditorDialog(this);
  return *styleDialog_;
}

WebLink& SpreadSheetEditor::webLink() {
  if (!webLink_) webLink_ = new WebLink(this);
  return *webLink_;
}

bool SpreadSheetEditor::openFormatCells(int tab) {
  if (document_.textMode()) return false;
  SpreadSheetEditorFormatCells& dialog = formatCells();
  // The form is filled from the active grid before each showing, since the dialog is reused. A tab
  // below 0, as the Cells item passes, chooses no tab.
  dialog.InitilizeForm(document_.activeGridModel());
  if (tab >= 0) dialog.setTab(tab);
  dialog.exec();
  const bool ok = dialog.Action() == 1;
  if (ok) {
    document_.UndoStep(SheetUndo::kRecord, "Format");
    document_.SetChanged(true);
  }
  afterCommand();
  // The closing dialog hands the focus back to where it came from (the font box) after
  // this; the grid in use takes it again then.
  QTimer::singleShot(0, this, [this] { afterCommand(); });
  return ok;
}

// Buttons 15 and 17: the colours chosen in Format Cells become the colours of buttons 14
// and 16.
void SpreadSheetEditor::fetchColours() {
  // Nothing is taken over unless the dialog ended with OK. The dialog object outlives its exec, so
  // its values can be read afterwards.
  if (!openFormatCells(SpreadSheetEditorFormatCells::kColourTab)) return;
  const FormatCellsValues chosen = formatCells().values();
  // A colour left unchanged in the dialog leaves its button alone; the two are judged separately.
  if (!chosen.back.unchanged) {
    backButtonColour_ = platform::fromOleColor(chosen.back.chosen);
    BarButton[14]->setIcon(barButtonIcon(14, backButtonColour_));
  }
  if (!chosen.fore.unchanged) {
    textButtonColour_ = platform::fromOleColor(chosen.fore.chosen);
    BarButton[16]->setIcon(barButtonIcon(16, textButtonColour_));
  }
}

void SpreadSheetEditor::bodyStyle() {
  SpreadSheetEditorDialog& dialog = styleDialog();
  // Works on the body grid, whichever grid is active.
  dialog.SetworkingGrid(document_.grid(kBody));
  dialog.exec();
  if (dialog.Action() == 1) document_.SetChanged(true);
  afterCommand();
}

void SpreadSheetEditor::insertHyperlink() {
  // Checked here too, so the command does nothing without the host's consent, however it was
  // called.
  if (!hyperlinks_) return;
  platform::GridModel& grid = document_.activeGridModel();
  const long col = grid.ActiveCol(), row = grid.ActiveRow();
  WebLink& dialog = webLink();
  dialog.SetDataPath(document_.dataFolder());
  dialog.setLinkText(grid.Text(col, row));
  dialog.SetLinkedAddress(grid.note(col, row).tag);
  dialog.exec();
  // An answer other than these two words counts as Cancel. The address is handed on for OK alone.
  const LinkAction action = dialog.Action() == "OK"       ? LinkAction::Ok
                            : dialog.Action() == "Remove" ? LinkAction::Remove
                                                          : LinkAction::Cancel;
  applyHyperlink(document_, action, dialog.linkText(), action == LinkAction::Ok ? dialog.LinkedAddress() : "");
  afterCommand();
}

// The picture is copied into the sheet's data folder, so the cell keeps showing it when the
// original is moved.
void SpreadSheetEditor::insertPicture() {
  constexpr long kLargestPicture = 150;
  // "X" stands for no picture put in, and then neither the span nor the changed mark is set.
  if (PictureLoadInToGrid(document_.activeGridModel(), document_.dataFolder(), kLargestPicture, true,
                          document_.prompter()) == "X")
    return;
  SpanSelection(document_, 1);
  document_.SetChanged(true);
}

void SpreadSheetEditor::printOrExport() {
  syncTextBody();
  // A text body has its own print dialog; the grids take the way below.
  if (document_.FileTypeIsWhat() == 1) {
    SpreadSheetEditorPrintText dialog(document_.dataFolder(), this);
    dialog.SetWorkingText(document_.text());
    dialog.exec();
    return;
  }
  // A separate grid made from body and title for this printout. The dialog holds a pointer to it,
  // so it must live until exec returns.
  platform::GridModel printed = bodyForPrinting(document_.grid(kBody), document_.grid(kTitle));
  reports::ui::GridPrintReport dialog(document_.dataFolder(), this);
  dialog.SetGridName("SheetEditor");
  dialog.SetFileExtension(".sp");
  dialog.SetworkingGrid(&printed);
  dialog.exec();
}

void SpreadSheetEditor::handOver() {
  // Typed text has to be in the document before it is handed over.
  syncTextBody();
  handOverForUpload(document_, platform::programFolder(), uploadCaller_, platform::launchProgram);
  RefreshToolbar();
}

void SpreadSheetEditor::importFile(bool spreadsheet) {
  syncTextBody();
  if (spreadsheet) {
    // The workbook is read by a helper program: the window repaints while it works, and after
    // a second the waiting window offers to end it.
    bool cancelled = false;
    platform::WaitWindow wait("Waiting for xlsreader", [&cancelled] { cancelled = true; });
    const auto started = std::chrono::steady_clock::now();
    // The callback reports the time waited, lets events run and says whether to go on. A press on
    // the waiting window's button arrives inside processEvents and sets cancelled, so the same
    // call already returns false.
    importSpreadsheet(document_, platform::programFolder(), readerFolder_, [&] {
      wait.waited(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                  "xlsreader to read the workbook");
      // Until the waiting window shows (modal), the sheet takes no input meanwhile.
      QCoreApplication::processEvents(wait.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
      return !cancelled;
    });
    wait.ended();
  } else
    importTextFile(document_);
  // Done whether or not the import went through. After a cancel this shows the document as it
  // stands, with the typed text that was synced at the start.
  showLoaded();
  // showLoaded has switched to grid mode. Focus on Text1 turns text mode on again through
  // eventFilter, so the mode fits the body that was imported.
  if (views_[kBody]->isVisible())
    views_[kBody]->setFocus();
  else if (Text1->isVisible())
    Text1->setFocus();
}

}  // namespace kr::sheeteditor::ui
