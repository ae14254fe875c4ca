/*
 * Builds the page editor around a QTextEdit and keeps its buttons, menus, ruler and status line in
 * step with the text. Tool buttons call their commands directly, menu items pass through runItem,
 * and the button bar changes formats inside edit, which labels the undo step. A second record,
 * undoKinds_, runs beside Qt's own undo stack so that captions can name the next step; undo, redo
 * and setDocument have to keep the two together. Page geometry goes through setPageSetup, which
 * also restarts the delayed page count.
 */
#include "designer/ui/DocumentEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTransform>

#include "designer/document/PageSetupRules.h"
#include "designer/document/ParagraphFrames.h"
#include "designer/ui/DocumentPages.h"
#include "designer/ui/DocumentRuler.h"
#include "designer/ui/DocumentTextArea.h"
#include "designer/ui/FormatDialogs.h"
#include "designer/ui/TextDocumentBridge.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/MenuTable.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "sheeteditor/ui/SheetButtonIcons.h"

namespace kr::designer::ui {

namespace {

using platform::qs;

// Tool buttons: tip and the sheet editor's picture of the same command (-1: drawn here).
struct ToolButton {
  const char* tip;
  int picture;
};
// The tip doubles as the key by which toolButton finds a button, so changing one here means
// changing the lookups too.
constexpr ToolButton kToolButtons[] = {{"New", 1},  {"Open", 2},  {"Save", 3}, {"Print", 4}, {"Cut", 5},
                                       {"Copy", 6}, {"Paste", 7}, {"Undo", 0}, {"Redo", -1}};

// Heights and positions are in twips and stack without gaps: 285 + 390 = 675 for the bar, 675 +
// 390 = 1065 for the ruler, 1065 + 330 = 1395 for the text. Changing one height means moving every
// top below it.
constexpr long kTitleHeight = 285, kToolTop = 285, kToolHeight = 390, kBarTop = 675, kBarHeight = 390;
constexpr long kRulerTop = 1065, kRulerHeight = 330, kTextTop = 1395, kStatusHeight = 300, kPageModeShift = 325;

}  // namespace

// The order matters. buildMenus ends in refreshMenus, which reads the text control, and
// setPageSetup starts the page count timer, so buildControls has to come first. The refreshes at
// the end bring buttons and status line to the state of the empty document.
DocumentEditor::DocumentEditor(QWidget* parent) : QWidget(parent) {
  setObjectName("DocumentEditor");
  buildControls();
  buildMenus();
  wireDocument();
  setPageSetup(page_);
  layoutControls();
  refreshButtons();
  refreshStatus();
}

DocumentEditor::~DocumentEditor() {
  // The menu bar's menus are deleted by hand here; the two popups are children of this widget and
  // go with it.
  for (QMenu* menu : menus_) delete menu;
}

QTextEdit* DocumentEditor::textArea() const { return TXTextControl1; }

// Searches by the "tip" property and not by the visible tooltip, because refreshButtons rewrites
// the tooltips of Undo and Redo. An unknown tip gives null, which the callers in this class do not
// test for, so they must pass a tip from kToolButtons.
QToolButton* DocumentEditor::toolButton(const char* tip) const {
  for (QToolButton* button : toolButtons_)
    if (button->property("tip").toString() == tip) return button;
  return nullptr;
}

std::string DocumentEditor::title() const { return TitleLabel->text().toStdString(); }

void DocumentEditor::buildControls() {
  TitleLabel = new platform::TextLabel(this);
  TitleLabel->setObjectName("TitleLabel");
  TitleLabel->setAutoFillBackground(true);
  TitleLabel->setStyleSheet("QLabel { background: #808080; color: white; font-weight: bold; }");
  buildToolRow();
  buildButtonBar();
  buildTextArea();
}

// The row of tool buttons: new, open, save, print, the clipboard, undo and redo.
void DocumentEditor::buildToolRow() {
  ToolRow = new QWidget(this);
  ToolRow->setObjectName("ToolRow");
  int x = 0;
  for (const ToolButton& spec : kToolButtons) {
    auto* button = new QToolButton(ToolRow);
    button->setProperty("tip", spec.tip);
    button->setToolTip(spec.tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    // Without focus the button leaves the caret and the keyboard in the text, so typing goes on
    // after a click.
    button->setFocusPolicy(Qt::NoFocus);
    if (spec.picture >= 0) {
      button->setIcon(sheeteditor::ui::barButtonIcon(spec.picture));
    } else {
      // Redo has no picture of its own: the Undo arrow is mirrored left to right by the horizontal
      // scale of -1.
      const QPixmap undo = sheeteditor::ui::barButtonIcon(0).pixmap(20, 20);
      button->setIcon(QIcon(undo.transformed(QTransform().scale(-1, 1))));
    }
    button->setGeometry(x, 1, 24, 25);
    // Buttons are 24 pixels wide on a 25 pixel step, so the nine of them start at 0, 25, 50 and so
    // on up to 200.
    x += 25;
    toolButtons_.push_back(button);
  }
  // Each click runs its command and then refreshButtons, since a command such as Copy or an
  // abandoned import may change nothing in the document that would trigger a refresh by signal.
  // The lambda keeps its own copy of the action, which outlives this method.
  const auto connectTool = [this](const char* tip, auto&& action) {
    connect(toolButton(tip), &QToolButton::clicked, this, [this, action] {
      action();
      refreshButtons();
    });
  };
  connectTool("New", [this] { clearDocument(); });
  connectTool("Open", [this] { importDocument(DocItem::ImportWord); });
  connectTool("Save", [this] { SaveDocument(); });
  connectTool("Print", [this] { printPreview(); });
  connectTool("Cut", [this] { TXTextControl1->cut(); });
  connectTool("Copy", [this] { TXTextControl1->copy(); });
  connectTool("Paste", [this] { TXTextControl1->paste(); });
  connectTool("Undo", [this] { undo(); });
  connectTool("Redo", [this] { redo(); });
}

// The font and size boxes, the character buttons and the alignments.
void DocumentEditor::buildButtonBar() {
  TXButtonBar1 = new QWidget(this);
  TXButtonBar1->setObjectName("TXButtonBar1");
  auto* bar = new QHBoxLayout(TXButtonBar1);
  bar->setContentsMargins(2, 1, 2, 1);
  bar->setSpacing(2);
  FontBox = new QFontComboBox(TXButtonBar1);
  FontBox->setObjectName("FontBox");
  FontBox->setMaximumWidth(180);
  SizeBox = new QComboBox(TXButtonBar1);
  SizeBox->setObjectName("SizeBox");
  SizeBox->setEditable(true);
  for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72}) SizeBox->addItem(QString::number(size));
  SizeBox->setMaximumWidth(60);
  bar->addWidget(FontBox);
  bar->addWidget(SizeBox);
  // textActivated reports a choice made by the user, not a value set from code. That lets
  // refreshBar write the caret's font and size into the two boxes without the change coming back
  // as a new format on the text.
  connect(FontBox, &QFontComboBox::textActivated, this, [this](const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
    TXTextControl1->setFocus();
  });
  connect(SizeBox, &QComboBox::textActivated, this, [this](const QString& text) {
    const double size = text.toDouble();
    // Text that is not a number converts to 0 and is dropped here together with negative sizes and
    // those above 400; 10.5 and 400 itself pass.
    if (size <= 0 || size > 400) return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
    TXTextControl1->setFocus();
  });
  struct BarButton {
    const char* name;
    int picture;
  };
  const BarButton barButtons[] = {{"Bold", 8},        {"Italic", 9},  {"Underline", 10},
                                  {"Align Left", 11}, {"Center", 12}, {"Align Right", 13}};
  for (const BarButton& spec : barButtons) {
    auto* button = new QToolButton(TXButtonBar1);
    button->setToolTip(spec.name);
    button->setIcon(sheeteditor::ui::barButtonIcon(spec.picture));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    // The map is filled before the connections below look buttons up by name. Its operator[] would
    // insert a null pointer for a name that is not there, so the spellings have to match.
    barButtons_[spec.name] = button;
  }
  bar->addStretch();
  // clicked is sent for a user's click and not for setChecked, so refreshBar can move the check
  // marks without formatting text. The argument is the state after the click: on means make bold,
  // off means back to normal weight.
  connect(barButtons_["Bold"], &QToolButton::clicked, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
  });
  connect(barButtons_["Italic"], &QToolButton::clicked, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
  });
  connect(barButtons_["Underline"], &QToolButton::clicked, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
  });
  const std::pair<const char*, Qt::Alignment> alignments[] = {
      {"Align Left", Qt::AlignLeft}, {"Center", Qt::AlignHCenter}, {"Align Right", Qt::AlignRight}};
  for (const auto& [name, alignment] : alignments)
    connect(barButtons_[name], &QToolButton::clicked, this, [this, alignment] {
      edit(kParagraphFormatting, [&] { TXTextControl1->setAlignment(alignment); });
      // The three alignment buttons are independent check buttons, so a click on Center leaves
      // Align Left checked as well. Reading the paragraph back through refreshBar settles it on
      // one; it also restores the mark when the button already checked is clicked, or when edit
      // refused the change.
      refreshBar();
    });
}

// The ruler, the text, the status line and the page count that follows the text.
void DocumentEditor::buildTextArea() {
  TXRuler1 = new DocumentRuler(this);
  TXTextControl1 = new DocumentTextArea(this);
  // Lets eventFilter see the text control's key releases.
  TXTextControl1->installEventFilter(this);
  connect(TXTextControl1, &DocumentTextArea::popupRequested, this, &DocumentEditor::showPopup);
  connect(TXTextControl1, &DocumentTextArea::characterFormatToggled, this, [this] { refreshBar(); });
  connect(TXTextControl1, &QTextEdit::cursorPositionChanged, this, [this] {
    refreshStatus();
    refreshBar();
  });
  connect(TXTextControl1, &QTextEdit::selectionChanged, this, [this] { refreshButtons(); });
  TXStatusBar1 = new platform::TextLabel(this);
  TXStatusBar1->setObjectName("TXStatusBar1");
  TXStatusBar1->setFrameShape(QFrame::StyledPanel);
  pageCountTimer_ = new QTimer(this);
  // Each start() sets the 300 ms running again, so a burst of changes leads to one page count
  // after the last of them and not to a full layout per keystroke.
  pageCountTimer_->setSingleShot(true);
  pageCountTimer_->setInterval(300);
  connect(pageCountTimer_, &QTimer::timeout, this, [this] {
    pageCount_ = DocumentPages(*TXTextControl1->document(), page_).pageCount();
    refreshStatus();
  });
  // Taken before any zoom is applied. setZoom scales from this fixed size, so successive zooms do
  // not multiply: from 10 points, 50% gives 5 and a following 200% gives 20, not 10.
  baseFontSize_ = TXTextControl1->font().pointSize();
}

void DocumentEditor::buildMenus() {
  const auto entries = docMenuEntries();
  // Built actions come back in the order of the entries, and both the callback and the loop below
  // rely on that shared index. The callback holds its own copy of entries because the local one
  // ends with this method.
  const platform::BuiltMenus built =
      platform::buildMenuTable(platform::menuLines(entries), {.receiver = this, .keyScope = this},
                               [this, entries](std::size_t line) { runItem(entries[line].item); });
  menus_ = built.menus;
  // States are worked out again whenever a menu is about to open, so commands need not keep the
  // menus exact while they are closed.
  for (QMenu* menu : menus_) connect(menu, &QMenu::aboutToShow, this, [this] { refreshMenus(); });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DocItem item = entries[i].item;
    actions_[item] = built.actions[i];
    if (item == DocItem::ControlCharacters || item == DocItem::GridLines || zoomOfItem(item) > 0)
      built.actions[i]->setCheckable(true);
  }
  const auto popup = [this](std::initializer_list<std::pair<DocItem, const char*>> items) {
    auto* popupMenu = new QMenu(this);
    for (const auto& [item, caption] : items) {
      QAction* action = popupMenu->addAction(caption);
      // The item travels with the action as data; refreshMenus reads it back to give the popup
      // entry the same enabled state as its twin in the menu bar.
      action->setData(static_cast<int>(item));
      const DocItem runs = item;
      connect(action, &QAction::triggered, this, [this, runs] { runItem(runs); });
    }
    return popupMenu;
  };
  std::initializer_list<std::pair<DocItem, const char*>> textItems = {
      {DocItem::Cut, "Cu&t"},
      {DocItem::Copy, "&Copy"},
      {DocItem::Paste, "&Paste"},
      {DocItem::Hyperlink, "&Hyperlink   (CTRL+K)"},
      {DocItem::Character, "C&haracter..."},
      {DocItem::Paragraph, "Pa&ragraph..."},
      {DocItem::InsertTable, "&Insert Table..."},
      {DocItem::TableProperties, "T&able Properties..."}};
  textPopup_ = popup(textItems);
  objectPopup_ = new QMenu(this);
  for (const char* caption : {"Cu&t", "&Copy", "&Paste"}) objectPopup_->addAction(caption);
  QAction* image = objectPopup_->addAction("Format &Image...");
  connect(image, &QAction::triggered, this, [this] { formatImage(); });
  refreshMenus();
}

// Recomputes visibility, shortcuts, enabled states, captions and check marks from the document,
// the caret and the editor's flags. It looks actions up with at(), so an item named here but
// absent from docMenuEntries throws instead of being skipped.
void DocumentEditor::refreshMenus() {
  const QTextCursor cursor = TXTextControl1->textCursor();
  QTextTable* table = cursor.currentTable();
  const bool editable = !TXTextControl1->isReadOnly();
  QTextDocument* document = TXTextControl1->document();
  for (const DocMenuEntry& entry : docMenuEntries()) {
    QAction* action = actions_.at(entry.item);
    action->setVisible(docItemShown(entry.item, pageEditor_));
    if (!entry.shortcut.empty())
      action->setShortcut(QKeySequence(qs(std::string(docItemShortcut(entry, pageEditor_)))));
  }
  // These items depend on more than being editable: the selection, the clipboard, the undo stack,
  // or whether the caret is in a table. Copy and TableSelect change nothing and stay open on a
  // read-only page, while the imports depend on damaged_ alone.
  const std::map<DocItem, bool> enabled{
      {DocItem::Undo, editable && document->isUndoAvailable()},
      {DocItem::Redo, editable && document->isRedoAvailable()},
      {DocItem::Cut, editable && cursor.hasSelection()},
      {DocItem::Copy, cursor.hasSelection()},
      {DocItem::Paste, editable && TXTextControl1->canPaste()},
      {DocItem::Delete, editable},
      {DocItem::Image, editable && cursor.charFormat().isImageFormat()},
      {DocItem::InsertTable, editable && !table},
      {DocItem::ColumnLeft, editable && table},
      {DocItem::ColumnRight, editable && table},
      {DocItem::RowAbove, editable && table},
      {DocItem::RowBelow, editable && table},
      {DocItem::DeleteTable, editable && table},
      {DocItem::DeleteColumn, editable && table},
      {DocItem::DeleteRows, editable && table},
      {DocItem::SplitAbove, editable && table},
      {DocItem::SplitBelow, editable && table},
      {DocItem::TableSelect, table != nullptr},
      {DocItem::TableProperties, editable && table},
      {DocItem::ImportWord, !damaged_},
      {DocItem::ImportRtf, !damaged_},
      {DocItem::ImportText, !damaged_},
  };
  for (const auto& [item, on] : enabled) actions_.at(item)->setEnabled(on);
  for (const DocItem item :
       {DocItem::Picture, DocItem::TextFile, DocItem::Hyperlink, DocItem::Character, DocItem::Paragraph, DocItem::Tabs,
        DocItem::Styles, DocItem::Bullets, DocItem::ParagraphFrames, DocItem::TextColor, DocItem::BackgroundColor,
        DocItem::PageSetup, DocItem::Replace, DocItem::PageBreak})
    actions_.at(item)->setEnabled(editable);
  // When Qt offers a step but the recorded kind lies below the first real code, max raises it to
  // the insert-text code, so an available step still gets a caption. With nothing to undo the code
  // is kNothing, and an empty caption falls back to the plain word.
  const int undoCode = document->isUndoAvailable() ? std::max<int>(kInsertText, undoKinds_.nextUndo()) : kNothing;
  const int redoCode = document->isRedoAvailable() ? std::max<int>(kRedoInsertText, undoKinds_.nextRedo()) : kNothing;
  actions_.at(DocItem::Undo)->setText(qs(undoCaption(undoCode)).isEmpty() ? "&Undo" : qs(undoCaption(undoCode)));
  actions_.at(DocItem::Redo)->setText(qs(redoCaption(redoCode)).isEmpty() ? "&Redo" : qs(redoCaption(redoCode)));
  actions_.at(DocItem::ControlCharacters)
      ->setChecked(document->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
  actions_.at(DocItem::GridLines)->setChecked(TXTextControl1->gridLines());
  for (const DocMenuEntry& entry : docMenuEntries())
    if (const int percent = zoomOfItem(entry.item)) actions_.at(entry.item)->setChecked(percent == zoom_);
  // Has to stay last: it copies the states that were set on the menu bar's actions above.
  for (QAction* action : textPopup_->actions())
    action->setEnabled(actions_.at(static_cast<DocItem>(action->data().toInt()))->isEnabled());
}

// Works in one direction: passing false returns at once and does not bring the ordinary editor
// back. New stays disabled afterwards because refreshButtons leaves that button alone.
void DocumentEditor::SetAsWebPage(bool on) {
  if (!on) return;
  pageEditor_ = true;
  toolButton("New")->setEnabled(false);
  layoutControls();
  refreshMenus();
}

void DocumentEditor::layoutControls() {
  using platform::twipsToPixels;
  const int width = this->width();
  const int height = this->height();
  TitleLabel->setGeometry(0, 0, width, twipsToPixels(kTitleHeight));
  // As a page editor the tool row slides left, pushing its first button, New, towards the outside
  // of the widget. The row is widened by the same shift so that its right end still meets the
  // widget's edge.
  const int shift = pageEditor_ ? twipsToPixels(kPageModeShift) : 0;
  ToolRow->setGeometry(-shift, twipsToPixels(kToolTop), width + shift, twipsToPixels(kToolHeight));
  TXButtonBar1->setGeometry(0, twipsToPixels(kBarTop), width, twipsToPixels(kBarHeight));
  TXRuler1->setGeometry(0, twipsToPixels(kRulerTop), std::max(0, width - twipsToPixels(175)),
                        twipsToPixels(kRulerHeight));
  const int textTop = twipsToPixels(kTextTop);
  const int statusHeight = twipsToPixels(kStatusHeight);
  // The text takes what remains between the ruler and the status line. In a widget too small for
  // that the sizes stop at 0 instead of turning negative.
  TXTextControl1->setGeometry(0, textTop, std::max(0, width - twipsToPixels(100)),
                              std::max(0, height - textTop - statusHeight));
  TXStatusBar1->setGeometry(0, std::max(0, height - statusHeight), width, statusHeight);
  refreshStatus();
}

void DocumentEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutControls();
}

bool DocumentEditor::eventFilter(QObject* watched, QEvent* event) {
  // Runs after the text control has dealt with the key press, so the buttons reflect its result.
  // The event itself is passed on and not consumed.
  if (watched == TXTextControl1 && event->type() == QEvent::KeyRelease) refreshButtons();
  return QWidget::eventFilter(watched, event);
}

void DocumentEditor::wireDocument() {
  QTextDocument* document = TXTextControl1->document();
  applyDocumentMargin();
  // Qt reports each new undo step here and one kind is pushed for it, which keeps undoKinds_ level
  // with Qt's stack. A command run through edit has named its kind in pendingKind_; for the rest
  // the length decides: from 10 characters to 11 is inserted text, to 9 deleted text, and still 10
  // a format change.
  connect(document, &QTextDocument::undoCommandAdded, this, [this] {
    const int count = TXTextControl1->document()->characterCount();
    int kind = pendingKind_;
    if (!kind)
      kind = count > lastCharacterCount_ ? kInsertText : count < lastCharacterCount_ ? kDeleteText : kFormatText;
    lastCharacterCount_ = count;
    undoKinds_.pushed(kind);
  });
  connect(document, &QTextDocument::contentsChanged, this, [this] {
    refreshButtons();
    pageCountTimer_->start();
  });
}

// Room around the text for the lines of framed paragraphs; not a step to undo.
void DocumentEditor::applyDocumentMargin() {
  QTextDocument* document = TXTextControl1->document();
  // Switching undo off also empties Qt's undo stack, so calling this on a document with history
  // discards it. setDocument counts on that and clears undoKinds_ afterwards to match.
  document->setUndoRedoEnabled(false);
  document->setDocumentMargin(12);
  document->setUndoRedoEnabled(true);
}

// The guard is needed because read-only mode in QTextEdit stops the user's typing but not changes
// made from code. An edit block belongs to the whole document, so whatever change does through the
// text control joins the same step, even though the cursor here is a copy.
void DocumentEditor::edit(int kind, const std::function<void()>& change) {
  if (TXTextControl1->isReadOnly()) return;
  pendingKind_ = kind;
  QTextCursor cursor = TXTextControl1->textCursor();
  cursor.beginEditBlock();
  change();
  cursor.endEditBlock();
  // Cleared after endEditBlock, because Qt announces the finished step while the block closes and
  // the handler in wireDocument reads the kind at that moment. Left set, it would label the user's
  // next typing as well.
  pendingKind_ = 0;
  refreshButtons();
}

void DocumentEditor::undo() {
  QTextDocument* document = TXTextControl1->document();
  if (!document->isUndoAvailable()) return;
  QTextCursor cursor = TXTextControl1->textCursor();
  document->undo(&cursor);
  TXTextControl1->setTextCursor(cursor);
  undoKinds_.undone();
  // Undoing does not raise undoCommandAdded, so the length has to be taken again here. If undo
  // goes from 12 characters back to 10 and the user then types one, 11 against 10 is an insertion;
  // against a stale 12 it would count as a deletion.
  lastCharacterCount_ = document->characterCount();
  refreshButtons();
}

void DocumentEditor::redo() {
  QTextDocument* document = TXTextControl1->document();
  if (!document->isRedoAvailable()) return;
  document->redo();
  // Moves the record forward together with Qt's stack; the new length is stored for the same
  // reason as in undo.
  undoKinds_.redone();
  lastCharacterCount_ = document->characterCount();
  refreshButtons();
}

// Sets the tool row from the document, the selection and damaged_. It runs after commands, key
// releases, selection changes and content changes, so it sticks to cheap queries and leaves the
// page layout to the timer.
void DocumentEditor::refreshButtons() {
  QTextDocument* document = TXTextControl1->document();
  const bool editable = !TXTextControl1->isReadOnly();
  const bool canUndo = editable && document->isUndoAvailable();
  const bool canRedo = editable && document->isRedoAvailable();
  toolButton("Undo")->setEnabled(canUndo);
  toolButton("Redo")->setEnabled(canRedo);
  const std::string undoTip = canUndo ? undoCaption(std::max<int>(kInsertText, undoKinds_.nextUndo())) : "Can't Undo";
  const std::string redoTip =
      canRedo ? redoCaption(std::max<int>(kRedoInsertText, undoKinds_.nextRedo())) : "Can't Redo";
  toolButton("Undo")->setToolTip(qs(undoTip));
  toolButton("Redo")->setToolTip(qs(redoTip));
  const bool selection = TXTextControl1->textCursor().hasSelection();
  toolButton("Cut")->setEnabled(editable && selection);
  toolButton("Copy")->setEnabled(selection);
  toolButton("Paste")->setEnabled(editable);
  toolButton("Save")->setEnabled(!damaged_);
  toolButton("Open")->setEnabled(!damaged_);
}

// Shows the format at the caret in the bar and the ruler. Nothing here edits the text, because the
// bar's handlers listen to user actions and not to values set from code.
void DocumentEditor::refreshBar() {
  const QTextCursor cursor = TXTextControl1->textCursor();
  const QTextCharFormat format = cursor.charFormat();
  barButtons_["Bold"]->setChecked(format.fontWeight() >= QFont::Bold);
  barButtons_["Italic"]->setChecked(format.fontItalic());
  barButtons_["Underline"]->setChecked(format.fontUnderline());
  const Qt::Alignment alignment = cursor.blockFormat().alignment();
  // Left is the remaining case: a paragraph with no alignment set, or a justified one, shows as
  // Align Left.
  barButtons_["Align Left"]->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
  barButtons_["Center"]->setChecked(alignment & Qt::AlignHCenter);
  barButtons_["Align Right"]->setChecked(alignment & Qt::AlignRight);
  const QFont font = format.font();
  FontBox->setCurrentFont(font);
  // Text without a point size of its own shows the size of the resolved font instead.
  SizeBox->setCurrentText(
      QString::number(format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : font.pointSizeF()));
  const QTextBlockFormat block = cursor.blockFormat();
  // The ruler gets the printable width, which is the paper less both side margins: 12240 twips
  // with margins of 1440 leave 9360 before the conversion to pixels. The last argument is the
  // text's inset inside the control.
  TXRuler1->show((page_.width - page_.left - page_.right) / kTwipsPerPixel, block.leftMargin(), block.rightMargin(),
                 block.textIndent(), TXTextControl1->document()->documentMargin() + TXTextControl1->frameWidth());
}

void DocumentEditor::refreshStatus() {
  const QTextCursor cursor = TXTextControl1->textCursor();
  // Line counts paragraphs from 1, so a paragraph wrapped over three rows is still one line. The
  // page number is the result of the last timer run and can trail the text for a moment.
  TXStatusBar1->setText(QString("  Line %1   Column %2   Pages %3   %4   %5%")
                            .arg(cursor.blockNumber() + 1)
                            .arg(cursor.positionInBlock() + 1)
                            .arg(pageCount_)
                            .arg(TXTextControl1->overwriteMode() ? "OVR" : "INS")
                            .arg(zoom_));
}

void DocumentEditor::setPageSetup(const PageSetup& page) {
  page_ = page;
  TXTextControl1->setLineWrapMode(QTextEdit::FixedPixelWidth);
  // Fixes the wrap width to the printable width scaled by the zoom, so at 50% lines wrap at half
  // the pixels; the cast drops any fraction. Calling this again with page_ is how setZoom applies
  // a new zoom_.
  TXTextControl1->setLineWrapColumnOrWidth(
      static_cast<int>((page.width - page.left - page.right) / kTwipsPerPixel * zoom_ / 100.0));
  pageCountTimer_->start();
  refreshBar();
}

void DocumentEditor::setZoom(int percent) {
  // Stored first, since setPageSetup below reads it for the wrap width. The font never goes below
  // 1 point, as Qt rejects sizes of 0 or less.
  zoom_ = percent;
  QFont font = TXTextControl1->document()->defaultFont();
  font.setPointSizeF(std::max(1.0, baseFontSize_ * percent / 100.0));
  TXTextControl1->document()->setDefaultFont(font);
  setPageSetup(page_);
  refreshStatus();
}

// The text comes from the Qt document, but page set-up and named styles are kept in this class and
// have to be added for the result to be complete. setDocument takes the same three parts in again.
RichDocument DocumentEditor::document() const {
  RichDocument result = richDocumentOf(*TXTextControl1->document());
  result.page = page_;
  result.styles = styles_;
  return result;
}

// Replaces text, styles and page set-up together. Filling can itself record undo steps, so the
// history is dropped after it: applyDocumentMargin empties Qt's stack, undoKinds_ is cleared to
// match, and the length is read afresh as the base for the next comparison. Clearing earlier would
// leave kinds for steps that no longer exist.
void DocumentEditor::setDocument(const RichDocument& document) {
  fillTextDocument(*TXTextControl1->document(), document);
  applyDocumentMargin();
  styles_ = document.styles;
  setPageSetup(document.page);
  undoKinds_.clear();
  lastCharacterCount_ = TXTextControl1->document()->characterCount();
  TXTextControl1->moveCursor(QTextCursor::Start);
  refreshButtons();
  refreshStatus();
}

// Goes through setDocument, so styles and page set-up return to their defaults too and the undo
// history is gone.
void DocumentEditor::clearDocument() { setDocument(RichDocument{}); }

// Reads fileName_, which therefore has to be set before the title is.
void DocumentEditor::setTitle(const std::string& pageName) {
  TitleLabel->setText(qs(" Name: " + pageName + "    File:" + fileName_));
}

void DocumentEditor::showPopup(const QPoint& position, bool object) {
  // Must come before the popup opens, since it passes the current states on to textPopup_; exec
  // then blocks until the popup closes.
  refreshMenus();
  if (!object) {
    textPopup_->exec(position);
    return;
  }
  const bool selection = TXTextControl1->textCursor().hasSelection();
  const auto items = objectPopup_->actions();
  items[0]->setEnabled(selection);
  items[1]->setEnabled(selection);
  items[2]->setEnabled(TXTextControl1->canPaste());
  objectPopup_->exec(position);
}

void DocumentEditor::runItem(DocItem item) {
  // zoomOfItem gives 0 for an item that is no zoom step, so any other value is the percentage. The
  // check marks of the zoom items are put right when a menu next opens.
  if (const int percent = zoomOfItem(item)) {
    setZoom(percent);
    return;
  }
  switch (item) {
    case DocItem::ImportWord:
    case DocItem::ImportRtf:
    case DocItem::ImportText: importDocument(item); break;
    case DocItem::Save: break;  // the Save tool button saves the page
    case DocItem::SaveAs: saveAs(); break;
    case DocItem::PageSetup: pageSetupDialog(); break;
    case DocItem::PrintPreview: printPreview(); break;
    case DocItem::Print: print(); break;
    case DocItem::Undo: undo(); break;
    case DocItem::Redo: redo(); break;
    case DocItem::Cut: TXTextControl1->cut(); break;
    case DocItem::Copy: TXTextControl1->copy(); break;
    case DocItem::Paste: TXTextControl1->paste(); break;
    case DocItem::Delete: {
      // This does not pass through edit, so pendingKind_ is 0 and the shorter text marks the step
      // as a deletion. Without a selection the character after the caret goes.
      QTextCursor cursor = TXTextControl1->textCursor();
      if (cursor.hasSelection())
        cursor.removeSelectedText();
      else
        cursor.deleteChar();
      break;
    }
    case DocItem::SelectAll: TXTextControl1->selectAll(); break;
    case DocItem::Find: findReplace(false); break;
    case DocItem::Replace: findReplace(true); break;
    case DocItem::Normal:
    case DocItem::PageLayout:
    case DocItem::CenteredPageLayout:
    case DocItem::HeadersFooters: setPageSetup(page_); break;
    case DocItem::ControlCharacters: {
      QTextOption option = TXTextControl1->document()->defaultTextOption();
      const QTextOption::Flags marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
      // ShowTabsAndSpaces alone decides the direction, and both marks then change together, so
      // they cannot drift apart. refreshMenus tests the same flag for the check mark.
      option.setFlags(option.flags() & QTextOption::ShowTabsAndSpaces ? option.flags() & ~marks
                                                                      : option.flags() | marks);
      TXTextControl1->document()->setDefaultTextOption(option);
      break;
    }
    case DocItem::PageBreak:
      // A page break is a property of a paragraph: the text after the caret moves into a new block
      // that starts on a fresh page. The kind is given as inserted text.
      edit(kInsertText, [&] {
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        TXTextControl1->textCursor().insertBlock(format);
      });
      break;
    case DocItem::Picture: insertPicture(); break;
    case DocItem::TextFile: insertTextFile(); break;
    case DocItem::Hyperlink: editHyperlink(); break;
    case DocItem::Character: characterDialog(); break;
    case DocItem::Paragraph: paragraphDialog(); break;
    case DocItem::Tabs: tabsDialog(); break;
    case DocItem::Styles: stylesDialog(); break;
    case DocItem::Numbers123:
    case DocItem::LettersUpper:
    case DocItem::LettersLower:
    case DocItem::RomanUpper:
    case DocItem::RomanLower:
    case DocItem::BulletList: applyList(item); break;
    case DocItem::Image: formatImage(); break;
    case DocItem::ParagraphFrames: paragraphFrames(); break;
    case DocItem::TextColor: chooseColour(false); break;
    case DocItem::BackgroundColor: chooseColour(true); break;
    case DocItem::InsertTable: insertTable(); break;
    case DocItem::GridLines: TXTextControl1->setGridLines(!TXTextControl1->gridLines()); break;
    case DocItem::TableProperties: tableProperties(); break;
    // Items without a case of their own, the row, column and split commands among them, are left
    // to tableCommand. A new menu item that is not about tables needs its own case above.
    default: tableCommand(item); break;
  }
  refreshButtons();
  refreshMenus();
}

}  // namespace kr::designer::ui
