#include "designer/ui/DocumentEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTransform>
#include <fstream>
#include <sstream>

#include "designer/document/DcwContainer.h"
#include "designer/document/DocumentLinks.h"
#include "designer/document/DocumentPictures.h"
#include "designer/document/HtmlExport.h"
#include "designer/document/PageSetupRules.h"
#include "designer/document/ParagraphFrames.h"
#include "designer/document/RtfReader.h"
#include "designer/document/RtfWriter.h"
#include "designer/store/SiteFolders.h"
#include "designer/ui/DocumentPages.h"
#include "designer/ui/DocumentPrinting.h"
#include "designer/ui/DocumentRuler.h"
#include "designer/ui/DocumentTextArea.h"
#include "designer/ui/FormatDialogs.h"
#include "designer/ui/PictureEncoding.h"
#include "designer/ui/TextDocumentBridge.h"
#include "designer/ui/frmFramesDlg.h"
#include "designer/ui/frmPageDlg.h"
#include "designer/ui/frmPrintPreview.h"
#include "designer/ui/frmTableDlg.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/Cp1252.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/MenuTable.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/FileRoutines.h"
#include "sheeteditor/ui/SheetButtonIcons.h"
#include "sheeteditor/ui/WebLink.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;
using platform::MessageIcon;

namespace {

using platform::qs;

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Text that is not well-formed UTF-8 is read as Windows-1252.
std::string textOfFile(const std::string& bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size())
    if (platform::decodeUtf8(bytes, pos) == platform::kInvalidUtf8) return platform::Cp1252ToUtf8(bytes);
  return bytes;
}

// The filter with the entry of the given index first, so the dialog preselects it.
std::string filterStartingAt(const std::string& filter, int entry) {
  std::vector<std::string> parts;
  std::stringstream in(filter);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  if (entry <= 0 || static_cast<std::size_t>(entry * 2 + 1) >= parts.size() + 1) return filter;
  std::rotate(parts.begin(), parts.begin() + entry * 2, parts.end());
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "|" : "") + parts[i];
  return out;
}

void showError(const std::string& text) { platform::showMessage(text, "Notice"); }

// Tool buttons: tip and the sheet editor's picture of the same command (-1: drawn here).
struct ToolButton {
  const char* tip;
  int picture;
};
constexpr ToolButton kToolButtons[] = {{"New", 1},  {"Open", 2}, {"Save", 3},  {"Print", 4}, {"Cut", 5},
                                       {"Copy", 6}, {"Paste", 7}, {"Undo", 0}, {"Redo", -1}};

constexpr long kTitleHeight = 285, kToolTop = 285, kToolHeight = 390, kBarTop = 675, kBarHeight = 390;
constexpr long kRulerTop = 1065, kRulerHeight = 330, kTextTop = 1395, kStatusHeight = 300, kPageModeShift = 325;

}  // namespace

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
  for (QMenu* menu : menus_) delete menu;
}

QTextEdit* DocumentEditor::textArea() const { return TXTextControl1; }

QToolButton* DocumentEditor::toolButton(const char* tip) const {
  for (QToolButton* button : toolButtons_)
    if (button->property("tip").toString() == tip) return button;
  return nullptr;
}

std::string DocumentEditor::title() const { return TitleLabel->text().toStdString(); }

void DocumentEditor::buildControls() {
  TitleLabel = new QLabel(this);
  TitleLabel->setObjectName("TitleLabel");
  TitleLabel->setAutoFillBackground(true);
  TitleLabel->setStyleSheet("QLabel { background: #808080; color: white; font-weight: bold; }");

  ToolRow = new QWidget(this);
  ToolRow->setObjectName("ToolRow");
  int x = 0;
  for (const ToolButton& spec : kToolButtons) {
    auto* button = new QToolButton(ToolRow);
    button->setProperty("tip", spec.tip);
    button->setToolTip(spec.tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::NoFocus);
    if (spec.picture >= 0) {
      button->setIcon(sheeteditor::ui::barButtonIcon(spec.picture));
    } else {
      const QPixmap undo = sheeteditor::ui::barButtonIcon(0).pixmap(20, 20);
      button->setIcon(QIcon(undo.transformed(QTransform().scale(-1, 1))));
    }
    button->setGeometry(x, 1, 24, 25);
    x += 25;
    toolButtons_.push_back(button);
  }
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
  connect(FontBox, &QFontComboBox::textActivated, this, [this](const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
    TXTextControl1->setFocus();
  });
  connect(SizeBox, &QComboBox::textActivated, this, [this](const QString& text) {
    const double size = text.toDouble();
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
  const BarButton barButtons[] = {{"Bold", 8},       {"Italic", 9},       {"Underline", 10},
                                  {"Align Left", 11}, {"Center", 12},      {"Align Right", 13}};
  for (const BarButton& spec : barButtons) {
    auto* button = new QToolButton(TXButtonBar1);
    button->setToolTip(spec.name);
    button->setIcon(sheeteditor::ui::barButtonIcon(spec.picture));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    barButtons_[spec.name] = button;
  }
  bar->addStretch();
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
      refreshBar();
    });

  TXRuler1 = new DocumentRuler(this);
  TXTextControl1 = new DocumentTextArea(this);
  TXTextControl1->installEventFilter(this);
  connect(TXTextControl1, &DocumentTextArea::popupRequested, this, &DocumentEditor::showPopup);
  connect(TXTextControl1, &DocumentTextArea::characterFormatToggled, this, [this] { refreshBar(); });
  connect(TXTextControl1, &QTextEdit::cursorPositionChanged, this, [this] {
    refreshStatus();
    refreshBar();
  });
  connect(TXTextControl1, &QTextEdit::selectionChanged, this, [this] { refreshButtons(); });
  TXStatusBar1 = new QLabel(this);
  TXStatusBar1->setObjectName("TXStatusBar1");
  TXStatusBar1->setFrameShape(QFrame::StyledPanel);
  pageCountTimer_ = new QTimer(this);
  pageCountTimer_->setSingleShot(true);
  pageCountTimer_->setInterval(300);
  connect(pageCountTimer_, &QTimer::timeout, this, [this] {
    pageCount_ = DocumentPages(*TXTextControl1->document(), page_).pageCount();
    refreshStatus();
  });
  baseFontSize_ = TXTextControl1->font().pointSize();
}

void DocumentEditor::buildMenus() {
  const auto entries = docMenuEntries();
  const platform::BuiltMenus built =
      platform::buildMenuTable(platform::menuLines(entries), {.receiver = this, .keyScope = this},
                               [this, entries](std::size_t line) { runItem(entries[line].item); });
  menus_ = built.menus;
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
      action->setData(static_cast<int>(item));
      const DocItem runs = item;
      connect(action, &QAction::triggered, this, [this, runs] { runItem(runs); });
    }
    return popupMenu;
  };
  std::initializer_list<std::pair<DocItem, const char*>> textItems = {
      {DocItem::Cut, "Cu&t"},           {DocItem::Copy, "&Copy"},           {DocItem::Paste, "&Paste"},
      {DocItem::Hyperlink, "&Hyperlink   (CTRL+K)"}, {DocItem::Character, "C&haracter..."},
      {DocItem::Paragraph, "Pa&ragraph..."}, {DocItem::InsertTable, "&Insert Table..."},
      {DocItem::TableProperties, "T&able Properties..."}};
  textPopup_ = popup(textItems);
  objectPopup_ = new QMenu(this);
  for (const char* caption : {"Cu&t", "&Copy", "&Paste"}) objectPopup_->addAction(caption);
  QAction* image = objectPopup_->addAction("Format &Image...");
  connect(image, &QAction::triggered, this, [this] { formatImage(); });
  refreshMenus();
}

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
  for (const DocItem item : {DocItem::Picture, DocItem::TextFile, DocItem::Hyperlink, DocItem::Character,
                             DocItem::Paragraph, DocItem::Tabs, DocItem::Styles, DocItem::Bullets,
                             DocItem::ParagraphFrames, DocItem::TextColor, DocItem::BackgroundColor, DocItem::PageSetup,
                             DocItem::Replace, DocItem::PageBreak})
    actions_.at(item)->setEnabled(editable);
  const int undoCode = document->isUndoAvailable() ? std::max<int>(kInsertText, undoKinds_.nextUndo()) : kNothing;
  const int redoCode = document->isRedoAvailable() ? std::max<int>(kRedoInsertText, undoKinds_.nextRedo()) : kNothing;
  actions_.at(DocItem::Undo)->setText(qs(undoCaption(undoCode)).isEmpty() ? "&Undo" : qs(undoCaption(undoCode)));
  actions_.at(DocItem::Redo)->setText(qs(redoCaption(redoCode)).isEmpty() ? "&Redo" : qs(redoCaption(redoCode)));
  actions_.at(DocItem::ControlCharacters)
      ->setChecked(document->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces);
  actions_.at(DocItem::GridLines)->setChecked(TXTextControl1->gridLines());
  for (const DocMenuEntry& entry : docMenuEntries())
    if (const int percent = zoomOfItem(entry.item)) actions_.at(entry.item)->setChecked(percent == zoom_);
  for (QAction* action : textPopup_->actions())
    action->setEnabled(actions_.at(static_cast<DocItem>(action->data().toInt()))->isEnabled());
}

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
  const int shift = pageEditor_ ? twipsToPixels(kPageModeShift) : 0;
  ToolRow->setGeometry(-shift, twipsToPixels(kToolTop), width + shift, twipsToPixels(kToolHeight));
  TXButtonBar1->setGeometry(0, twipsToPixels(kBarTop), width, twipsToPixels(kBarHeight));
  TXRuler1->setGeometry(0, twipsToPixels(kRulerTop), std::max(0, width - twipsToPixels(175)), twipsToPixels(kRulerHeight));
  const int textTop = twipsToPixels(kTextTop);
  const int statusHeight = twipsToPixels(kStatusHeight);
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
  if (watched == TXTextControl1 && event->type() == QEvent::KeyRelease) refreshButtons();
  return QWidget::eventFilter(watched, event);
}

void DocumentEditor::wireDocument() {
  QTextDocument* document = TXTextControl1->document();
  applyDocumentMargin();
  connect(document, &QTextDocument::undoCommandAdded, this, [this] {
    const int count = TXTextControl1->document()->characterCount();
    int kind = pendingKind_;
    if (!kind) kind = count > lastCharacterCount_ ? kInsertText : count < lastCharacterCount_ ? kDeleteText : kFormatText;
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
  document->setUndoRedoEnabled(false);
  document->setDocumentMargin(12);
  document->setUndoRedoEnabled(true);
}

template <typename Edit>
void DocumentEditor::edit(int kind, Edit&& change) {
  if (TXTextControl1->isReadOnly()) return;
  pendingKind_ = kind;
  QTextCursor cursor = TXTextControl1->textCursor();
  cursor.beginEditBlock();
  change();
  cursor.endEditBlock();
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
  lastCharacterCount_ = document->characterCount();
  refreshButtons();
}

void DocumentEditor::redo() {
  QTextDocument* document = TXTextControl1->document();
  if (!document->isRedoAvailable()) return;
  document->redo();
  undoKinds_.redone();
  lastCharacterCount_ = document->characterCount();
  refreshButtons();
}

void DocumentEditor::refreshButtons() {
  QTextDocument* document = TXTextControl1->document();
  const bool editable = !TXTextControl1->isReadOnly();
  const bool canUndo = editable && document->isUndoAvailable();
  const bool canRedo = editable && document->isRedoAvailable();
  toolButton("Undo")->setEnabled(canUndo);
  toolButton("Redo")->setEnabled(canRedo);
  const std::string undoTip = canUndo ? undoCaption(std::max<int>(kInsertText, undoKinds_.nextUndo())) : "Can't Undo";
  const std::string redoTip = canRedo ? redoCaption(std::max<int>(kRedoInsertText, undoKinds_.nextRedo())) : "Can't Redo";
  toolButton("Undo")->setToolTip(qs(undoTip));
  toolButton("Redo")->setToolTip(qs(redoTip));
  const bool selection = TXTextControl1->textCursor().hasSelection();
  toolButton("Cut")->setEnabled(editable && selection);
  toolButton("Copy")->setEnabled(selection);
  toolButton("Paste")->setEnabled(editable);
  toolButton("Save")->setEnabled(!damaged_);
  toolButton("Open")->setEnabled(!damaged_);
}

void DocumentEditor::refreshBar() {
  const QTextCursor cursor = TXTextControl1->textCursor();
  const QTextCharFormat format = cursor.charFormat();
  barButtons_["Bold"]->setChecked(format.fontWeight() >= QFont::Bold);
  barButtons_["Italic"]->setChecked(format.fontItalic());
  barButtons_["Underline"]->setChecked(format.fontUnderline());
  const Qt::Alignment alignment = cursor.blockFormat().alignment();
  barButtons_["Align Left"]->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
  barButtons_["Center"]->setChecked(alignment & Qt::AlignHCenter);
  barButtons_["Align Right"]->setChecked(alignment & Qt::AlignRight);
  const QFont font = format.font();
  FontBox->setCurrentFont(font);
  SizeBox->setCurrentText(QString::number(format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                                         : font.pointSizeF()));
  const QTextBlockFormat block = cursor.blockFormat();
  TXRuler1->show((page_.width - page_.left - page_.right) / kTwipsPerPixel, block.leftMargin(), block.rightMargin(),
                 block.textIndent(), TXTextControl1->document()->documentMargin() + TXTextControl1->frameWidth());
}

void DocumentEditor::refreshStatus() {
  const QTextCursor cursor = TXTextControl1->textCursor();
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
  TXTextControl1->setLineWrapColumnOrWidth(
      static_cast<int>((page.width - page.left - page.right) / kTwipsPerPixel * zoom_ / 100.0));
  pageCountTimer_->start();
  refreshBar();
}

void DocumentEditor::setZoom(int percent) {
  zoom_ = percent;
  QFont font = TXTextControl1->document()->defaultFont();
  font.setPointSizeF(std::max(1.0, baseFontSize_ * percent / 100.0));
  TXTextControl1->document()->setDefaultFont(font);
  setPageSetup(page_);
  refreshStatus();
}

RichDocument DocumentEditor::document() const {
  RichDocument result = richDocumentOf(*TXTextControl1->document());
  result.page = page_;
  result.styles = styles_;
  return result;
}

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

void DocumentEditor::clearDocument() { setDocument(RichDocument{}); }

void DocumentEditor::setTitle(const std::string& pageName) {
  TitleLabel->setText(qs(" Name: " + pageName + "    File:" + fileName_));
}

fs::path DocumentEditor::pageFile() const { return dataPath_ / (fileName_ + ".dcw"); }

void DocumentEditor::LoadDocument(const fs::path& pdatapath, const std::string& pFileName, const std::string& PageName) {
  dataPath_ = pdatapath;
  fileName_ = pFileName;
  damaged_ = false;
  TXTextControl1->setReadOnly(false);
  const fs::path file = pageFile();
  const DcwRead read = readDcw(file);
  switch (read.status) {
    case DcwStatus::Ok:
      setDocument(read.document);
      break;
    case DcwStatus::Missing:  // a new page: nothing of the page shown before stays
      clearDocument();
      break;
    case DcwStatus::Damaged:
    case DcwStatus::Newer:
      clearDocument();
      showDamaged(file, read.status == DcwStatus::Newer);
      break;
  }
  setTitle(PageName);
  refreshMenus();
  refreshButtons();
}

void DocumentEditor::showDamaged(const fs::path& file, bool newer) {
  damaged_ = true;
  TXTextControl1->setReadOnly(true);
  platform::MessageRequest notice;
  notice.title = "Damaged file";
  notice.icon = MessageIcon::Critical;
  notice.text = newer ? "This document was saved by a newer version of the designer and cannot be read here. "
                        "It is kept as it is: " + file.string()
                      : "This document has been damaged and cannot be read. It is kept as it is: " + file.string();
  platform::prompter().message(notice);
  if (newer) return;
  const fs::path built = siteFoldersOfDataFolder(dataPath_).website / (fileName_ + ".htm");
  std::error_code error;
  if (!fs::is_regular_file(built, error)) return;
  platform::MessageRequest offer;
  offer.title = "Damaged file";
  offer.icon = MessageIcon::Question;
  offer.buttons = platform::MessageButtons::YesNo;
  offer.text = "The website holds this page as it was last built (" + built.string() +
               "). Import that page with its pictures as the document? The damaged file is kept aside.";
  if (platform::prompter().message(offer) != platform::MessageResult::Yes) return;
  if (shared::keepDamagedAside(file).empty()) {
    showError("The damaged file " + file.string() + " could not be renamed, so the page stays read-only.");
    return;
  }
  damaged_ = false;
  TXTextControl1->setReadOnly(false);
  importFile(built);
  page_ = PageSetup{};
  setPageSetup(page_);
}

int DocumentEditor::SaveDocument(bool) {
  if (damaged_ || fileName_.empty()) return 0;
  switch (writeDcw(pageFile(), document())) {
    case DcwWrite::Ok:
      TXTextControl1->document()->setModified(false);
      break;
    case DcwWrite::NewerKept:
      showError("The page file " + pageFile().string() + " is of a newer version and is kept as it is.");
      break;
    case DcwWrite::Failed:
      showError("The page file " + pageFile().string() + " could not be written.");
      break;
  }
  return 0;
}

bool DocumentEditor::SaveFile(const std::string& FileName) {
  const fs::path target(FileName);
  const RichDocument content = document();
  std::string error;
  bool ok = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (documentFormatOf(FileName)) {
    case DocumentFormat::Own:
      ok = writeDcw(target, content) == DcwWrite::Ok;
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
    case DocumentFormat::Rtf:
      ok = platform::writeFileAtomically(target, writeRtf(content));
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
    case DocumentFormat::Word:
      ok = rtfToWord(writeRtf(content), target, converters_, error);
      break;
    case DocumentFormat::Html:
      ok = saveDocumentHtml(content, target.parent_path(), target.stem().string(), smallerEncoding, error);
      break;
    case DocumentFormat::Pdf: {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(qs(FileName));
      ok = printDocumentPages(DocumentPages(*TXTextControl1->document(), page_), printer, 1, 1 << 20, 1,
                              title(), error);
      break;
    }
    case DocumentFormat::Xml:
    case DocumentFormat::Css:
      ok = false;
      error = kFormatRefused;
      break;
    case DocumentFormat::PlainText:
      ok = platform::writeFileAtomically(target, plainText(content));
      if (!ok) error = "Cannot write " + FileName + ".";
      break;
  }
  QApplication::restoreOverrideCursor();
  if (!ok) showError(error);
  return ok;
}

bool DocumentEditor::importFile(const fs::path& file) {
  const auto bytes = readFile(file);
  if (!bytes) {
    showError("Cannot read " + file.string() + ".");
    return false;
  }
  RichDocument loaded;
  bool takePage = false;
  std::string notice;
  switch (documentFormatOf(file.string())) {
    case DocumentFormat::Own: {
      const DcwRead read = readDcw(file);
      if (read.status != DcwStatus::Ok) {
        showError("The file " + file.string() + " is not a document this editor can read.");
        return false;
      }
      loaded = read.document;
      takePage = true;
      break;
    }
    case DocumentFormat::Word:
    case DocumentFormat::Rtf: {
      std::string rtf = *bytes;
      if (documentFormatOf(file.string()) == DocumentFormat::Word) {
        const WordImport converted = wordToRtf(file, converters_);
        if (!converted.rtf) {
          showError(converted.error);
          return false;
        }
        rtf = *converted.rtf;
      }
      const RtfRead read = readRtf(rtf);
      if (!read.document) {
        showError(read.error);
        return false;
      }
      loaded = *read.document;
      takePage = read.hasPage;
      notice = leftOutNotice(read.leftOut);
      break;
    }
    case DocumentFormat::Html: {
      QTextDocument html;
      html.setBaseUrl(QUrl::fromLocalFile(qs(file.parent_path().string() + "/")));
      html.setHtml(qs(textOfFile(*bytes)));
      loaded = richDocumentOf(html);
      break;
    }
    case DocumentFormat::Xml:
    case DocumentFormat::Css:
    case DocumentFormat::Pdf:
      showError(kFormatRefused);
      return false;
    case DocumentFormat::PlainText:
      loaded = documentOfText(textOfFile(*bytes));
      break;
  }
  loaded.page = takePage ? pageSetupWithinLimits(loaded.page, page_) : page_;
  setDocument(loaded);
  if (!notice.empty()) showError(notice);
  return true;
}

void DocumentEditor::importDocument(DocItem item) {
  if (damaged_) return;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.folder = dataPath_.string();
  const int entry = item == DocItem::ImportRtf ? 1 : item == DocItem::ImportText ? 2 : 0;
  request.filter = filterStartingAt(kDocumentFilter, entry);
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  std::error_code error;
  if (!fs::is_regular_file(*chosen, error)) {
    showError("The file " + *chosen + " does not exist.");
    return;
  }
  importFile(*chosen);
}

void DocumentEditor::saveAs() {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = "Save As";
  request.filter = kDocumentFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  std::string name = *chosen;
  if (fs::path(name).extension().empty()) name += ".txm";
  std::error_code error;
  if (fs::exists(name, error)) {
    platform::MessageRequest confirm;
    confirm.title = "Save As";
    confirm.text = name + " already exists.\nDo you want to replace it?";
    confirm.buttons = platform::MessageButtons::YesNo;
    confirm.icon = MessageIcon::Warning;
    if (platform::prompter().message(confirm) != platform::MessageResult::Yes) return;
  }
  SaveFile(name);
}

void DocumentEditor::pageSetupDialog() {
  frmPageDlg dialog(this);
  dialog.setPage(page_);
  if (dialog.exec() == QDialog::Accepted) setPageSetup(dialog.page());
}

void DocumentEditor::printPreview() {
  const DocumentPages pages(*TXTextControl1->document(), page_);
  frmPrintPreview dialog(pages, title(), this);
  dialog.exec();
}

void DocumentEditor::print() {
  const DocumentPages pages(*TXTextControl1->document(), page_);
  printDocumentWithDialog(pages, title());
}

void DocumentEditor::insertPicture() {
  platform::FileDialogRequest request;
  request.title = "Insert Image";
  request.folder = dataPath_.string();
  request.filter = std::string("PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|Bitmap (*.bmp)|*.bmp|") +
                   kPictureFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  const fs::path source(*chosen);
  const auto fail = [&](const std::string& why) { showError("Cannot Insert image: " + *chosen + ". Error " + why + "."); };
  std::error_code error;
  const auto size = fs::file_size(source, error);
  if (error) return fail("the file cannot be read");
  if (const auto tooBig = pictureTooBig(size)) {
    platform::MessageRequest notice;
    notice.title = "Picture too big";
    notice.icon = MessageIcon::Information;
    notice.text = *tooBig;
    platform::prompter().message(notice);
    return;
  }
  const auto bytes = readFile(source);
  if (!bytes) return fail("the file cannot be read");
  std::optional<Picture> picture = pagePicture(*bytes);
  if (!picture) {
    if (platform::EqualsText(source.extension().string(), ".wmf"))
      return fail("Windows metafiles cannot be shown; save the picture as PNG or JPEG and insert that");
    return fail("the file is not a picture");
  }
  const fs::path copy = freePictureFile(dataPath_, fileName_, source.extension().string());
  if (!dataPath_.empty() && (copy.empty() || !fs::copy_file(source, copy, error)))
    return fail("the picture cannot be copied into the page's folder");
  edit(kInsertImages, [&] {
    QTextImageFormat image;
    image.setName(addPictureResource(*TXTextControl1->document(), *picture));
    TXTextControl1->textCursor().insertImage(image);
  });
}

void DocumentEditor::insertDocumentAtCursor(const RichDocument& inserted) {
  QTextDocument scratch;
  fillTextDocument(scratch, inserted, TXTextControl1->document());
  edit(kInsertText, [&] { TXTextControl1->textCursor().insertFragment(QTextDocumentFragment(&scratch)); });
}

void DocumentEditor::insertTextFile() {
  platform::FileDialogRequest request;
  request.title = "Insert Text";
  request.folder = dataPath_.string();
  request.filter = kTextFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return;
  const auto bytes = readFile(*chosen);
  if (!bytes) return showError("Cannot read " + *chosen + ".");
  if (documentFormatOf(*chosen) == DocumentFormat::Rtf) {
    const RtfRead read = readRtf(*bytes);
    if (!read.document) return showError(read.error);
    insertDocumentAtCursor(*read.document);
    if (!read.leftOut.empty()) showError(leftOutNotice(read.leftOut));
    return;
  }
  edit(kInsertText, [&] { TXTextControl1->textCursor().insertText(qs(textOfFile(*bytes))); });
}

namespace {

// The stretch of the hyperlink field at the cursor: its start and end, or nothing.
std::optional<std::pair<int, int>> fieldAt(const QTextCursor& cursor) {
  const QTextBlock block = cursor.block();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position();
    const int end = start + fragment.length();
    if (!fragment.charFormat().isAnchor() || cursor.position() < start || cursor.position() > end) continue;
    if (cursor.position() == end && cursor.position() != start) {
      auto next = it;
      ++next;
      if (!next.atEnd() && next.fragment().charFormat().isAnchor()) continue;
    }
    const QVariant field = fragment.charFormat().property(kFieldProperty);
    const QString href = fragment.charFormat().anchorHref();
    int first = start, last = end;
    for (auto other = block.begin(); !other.atEnd(); ++other) {
      const QTextCharFormat format = other.fragment().charFormat();
      if (format.isAnchor() && format.property(kFieldProperty) == field && format.anchorHref() == href) {
        first = std::min(first, other.fragment().position());
        last = std::max(last, other.fragment().position() + other.fragment().length());
      }
    }
    return std::make_pair(first, last);
  }
  return std::nullopt;
}

int nextFieldNumber(const QTextDocument& document) {
  int highest = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      highest = std::max(highest, it.fragment().charFormat().intProperty(kFieldProperty));
  return highest + 1;
}

}  // namespace

void DocumentEditor::editHyperlink() {
  if (TXTextControl1->isReadOnly()) return;
  QTextCursor cursor = TXTextControl1->textCursor();
  cursor.clearSelection();
  TXTextControl1->setTextCursor(cursor);
  sheeteditor::ui::WebLink dialog(this);
  dialog.SetDataPath(dataPath_);
  const auto field = fieldAt(cursor);
  if (field) {
    QTextCursor selection(TXTextControl1->document());
    selection.setPosition(field->first);
    selection.setPosition(field->second, QTextCursor::KeepAnchor);
    dialog.setLinkText(selection.selectedText().toStdString());
    dialog.SetLinkedAddress(selection.charFormat().anchorHref().toStdString());
  } else {
    dialog.setLinkText("");
    dialog.SetLinkedAddress("");
  }
  dialog.exec();
  if (dialog.Action() == "OK") {
    const std::string address = storedLinkAddress(dialog.LinkedAddress());
    edit(field ? kTextFieldAttributes : kInsertTextField, [&] {
      QTextCursor target(TXTextControl1->document());
      QTextCharFormat format = cursor.charFormat();
      if (field) {
        target.setPosition(field->first);
        target.setPosition(field->second, QTextCursor::KeepAnchor);
        format = target.charFormat();
        target.removeSelectedText();
      } else {
        target.setPosition(cursor.position());
        format.setProperty(kFieldProperty, nextFieldNumber(*TXTextControl1->document()));
      }
      format.setAnchor(true);
      format.setAnchorHref(qs(address));
      target.insertText(qs(dialog.linkText()), format);
    });
  } else if (dialog.Action() == "Remove" && field) {
    edit(kDeleteTextField, [&] {
      QTextCursor target(TXTextControl1->document());
      target.setPosition(field->first);
      target.setPosition(field->second, QTextCursor::KeepAnchor);
      QTextCharFormat plain;
      plain.setAnchor(false);
      plain.setAnchorHref(QString());
      plain.setProperty(kFieldProperty, 0);
      plain.setFontUnderline(false);
      plain.clearForeground();
      target.mergeCharFormat(plain);
    });
  }
  HighlightHyperlinks();
}

void DocumentEditor::HighlightHyperlinks() {
  QTextDocument* document = TXTextControl1->document();
  const int keep = TXTextControl1->textCursor().selectionStart();
  std::vector<std::pair<int, int>> links;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor())
        links.emplace_back(it.fragment().position(), it.fragment().position() + it.fragment().length());
  const bool wasReadOnly = TXTextControl1->isReadOnly();
  if (!links.empty() && !wasReadOnly) {
    edit(kTextFieldAttributes, [&] {
      QTextCharFormat highlight;
      highlight.setForeground(QColor::fromRgb(static_cast<QRgb>(kHyperlinkColour)));
      highlight.setFontUnderline(true);
      for (const auto& [start, end] : links) {
        QTextCursor cursor(document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(highlight);
      }
    });
  }
  QTextCursor restored(document);
  restored.setPosition(std::min(keep, document->characterCount() - 1));
  TXTextControl1->setTextCursor(restored);
}

bool DocumentEditor::SaveToHTML(const fs::path& pathname, const std::string& FileName) {
  if (damaged_) return false;
  std::string error;
  if (!saveDocumentHtml(document(), pathname, FileName, smallerEncoding, error)) {
    showError(error);
    return false;
  }
  return true;
}

void DocumentEditor::chooseColour(bool background) {
  const QTextCursor cursor = TXTextControl1->textCursor();
  // The selection's colour, or nothing when it is mixed.
  std::optional<QColor> current;
  bool mixed = false;
  const int start = cursor.selectionStart(), end = std::max(cursor.selectionEnd(), cursor.selectionStart() + 1);
  for (int position = start + 1; position <= end && !mixed; ++position) {
    QTextCursor probe(TXTextControl1->document());
    probe.setPosition(std::min(position, TXTextControl1->document()->characterCount() - 1));
    const QTextCharFormat format = probe.charFormat();
    const QColor colour = background ? (format.background().style() == Qt::NoBrush ? QColor(Qt::white) : format.background().color())
                                     : (format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color());
    if (current && *current != colour) mixed = true;
    current = colour;
  }
  const QColor start_colour = mixed || !current ? QColor(Qt::black) : *current;
  const auto ole = [](const QColor& c) { return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16); };
  const auto chosen = platform::prompter().chooseColor(ole(start_colour));
  if (!chosen) return;
  if (!mixed && *chosen == ole(start_colour)) return;
  const QColor colour(static_cast<int>(*chosen & 0xff), static_cast<int>(*chosen >> 8 & 0xff), static_cast<int>(*chosen >> 16 & 0xff));
  QTextCharFormat format;
  if (background) format.setBackground(colour);
  else format.setForeground(colour);
  edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
}

void DocumentEditor::paragraphFrames() {
  QTextCursor cursor = TXTextControl1->textCursor();
  QTextDocument* document = TXTextControl1->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  std::optional<long> width, distance;
  bool widthMixed = false, distanceMixed = false;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const long w = block.blockFormat().intProperty(kFrameWidthProperty);
    const long d = block.blockFormat().intProperty(kFrameDistanceProperty);
    if (width && *width != w) widthMixed = true;
    if (distance && *distance != d) distanceMixed = true;
    width = w;
    distance = d;
    if (block == last) break;
  }
  frmFramesDlg dialog(this);
  dialog.setFrame(first.blockFormat().intProperty(kFrameStyleProperty), widthMixed ? std::nullopt : width,
                  distanceMixed ? std::nullopt : distance);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextBlockFormat format;
  format.setProperty(kFrameStyleProperty, dialog.style());
  if (const auto chosen = dialog.lineWidth()) format.setProperty(kFrameWidthProperty, static_cast<int>(*chosen));
  if (const auto chosen = dialog.distance()) format.setProperty(kFrameDistanceProperty, static_cast<int>(*chosen));
  edit(kParagraphFormatting, [&] { cursor.mergeBlockFormat(format); });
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
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  edit(kInsertTable, [&] { TXTextControl1->textCursor().insertTable(dialog.rows(), dialog.columns(), format); });
}

void DocumentEditor::applyList(DocItem item) {
  static const std::map<DocItem, QTextListFormat::Style> kStyles{
      {DocItem::Numbers123, QTextListFormat::ListDecimal},     {DocItem::LettersUpper, QTextListFormat::ListUpperAlpha},
      {DocItem::LettersLower, QTextListFormat::ListLowerAlpha}, {DocItem::RomanUpper, QTextListFormat::ListUpperRoman},
      {DocItem::RomanLower, QTextListFormat::ListLowerRoman},  {DocItem::BulletList, QTextListFormat::ListDisc}};
  edit(kBulletsAndNumbering, [&] {
    QTextCursor cursor = TXTextControl1->textCursor();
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
  if (!table) return;
  const QTextTableCell cell = table->cellAt(cursor);
  const int row = cell.row(), column = cell.column();
  switch (item) {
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
    case DocItem::DeleteTable:
      edit(kDeleteTableRows, [&] { table->removeRows(0, table->rows()); });
      break;
    case DocItem::SelectTable:
    case DocItem::SelectRow:
    case DocItem::SelectCell: {
      QTextCursor selection(TXTextControl1->document());
      const bool whole = item == DocItem::SelectTable;
      const QTextTableCell from = item == DocItem::SelectCell ? cell : table->cellAt(whole ? 0 : row, 0);
      const QTextTableCell to = item == DocItem::SelectCell ? cell
                                : table->cellAt(whole ? table->rows() - 1 : row, table->columns() - 1);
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
  const int splitRow = table->cellAt(cursor).row() + (above ? 0 : 1);
  edit(kTableAttributes, [&] {
    if (splitRow <= 0) {
      QTextCursor before(TXTextControl1->document());
      before.setPosition(table->firstPosition() - 1);
      before.insertBlock();
      return;
    }
    if (splitRow >= table->rows()) {
      QTextCursor after(TXTextControl1->document());
      after.setPosition(table->lastPosition() + 1);
      after.insertBlock();
      return;
    }
    const int rows = table->rows() - splitRow, columns = table->columns();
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
    after.setPosition(table->lastPosition() + 1);
    after.insertBlock();
    QTextTable* second = after.insertTable(rows, columns, format);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        second->cellAt(row, column).firstCursorPosition().insertFragment(cells[static_cast<std::size_t>(row * columns + column)]);
  });
}

void DocumentEditor::formatImage() {
  QTextCursor cursor = TXTextControl1->textCursor();
  if (!cursor.charFormat().isImageFormat()) return;
  QTextImageFormat image = cursor.charFormat().toImageFormat();
  const auto size = imageSizeDialog(this, image.width(), image.height());
  if (!size) return;
  image.setWidth(size->first);
  image.setHeight(size->second);
  edit(kImageAttributes, [&] {
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.setCharFormat(image);
  });
}

void DocumentEditor::characterDialog() {
  const QTextCharFormat current = TXTextControl1->textCursor().charFormat();
  platform::FontChoice start;
  start.name = current.font().family().toStdString();
  start.size = current.hasProperty(QTextFormat::FontPointSize) ? current.fontPointSize() : current.font().pointSizeF();
  start.bold = current.fontWeight() >= QFont::Bold;
  start.italic = current.fontItalic();
  const auto chosen = platform::prompter().chooseFont(start);
  if (!chosen) return;
  QTextCharFormat format;
  format.setFontFamilies({qs(chosen->name)});
  if (chosen->size > 0) format.setFontPointSize(chosen->size);
  format.setFontWeight(chosen->bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(chosen->italic);
  edit(kCharacterFormatting, [&] { TXTextControl1->mergeCurrentCharFormat(format); });
}

void DocumentEditor::paragraphDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  const auto format = paragraphFormatDialog(this, cursor.blockFormat());
  if (!format) return;
  edit(kParagraphFormatting, [&] { cursor.mergeBlockFormat(*format); });
}

void DocumentEditor::tabsDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  const auto tabs = tabPositionsDialog(this, cursor.blockFormat().tabPositions());
  if (!tabs) return;
  QTextBlockFormat format;
  format.setTabPositions(*tabs);
  edit(kParagraphFormatting, [&] { cursor.mergeBlockFormat(format); });
}

void DocumentEditor::stylesDialog() {
  QTextCursor cursor = TXTextControl1->textCursor();
  const auto applied = namedStylesDialog(this, styles_, cursor);
  if (!applied) return;
  edit(kStyle, [&] {
    cursor.mergeBlockFormat(applied->first);
    QTextCursor block = cursor;
    block.select(QTextCursor::BlockUnderCursor);
    block.mergeCharFormat(applied->second);
  });
}

void DocumentEditor::findReplace(bool replace) { findReplaceDialog(this, *TXTextControl1, replace, [this] { pendingKind_ = kReplace; }, [this] { pendingKind_ = 0; }); }

void DocumentEditor::tableProperties() {
  QTextTable* table = TXTextControl1->textCursor().currentTable();
  if (!table) return;
  QTextTableFormat format = table->format();
  const auto border = tableBorderDialog(this, static_cast<int>(format.border()));
  if (!border) return;
  format.setBorder(*border);
  edit(kTableAttributes, [&] { table->setFormat(format); });
  TXTextControl1->viewport()->update();
}

void DocumentEditor::showPopup(const QPoint& position, bool object) {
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
      QTextCursor cursor = TXTextControl1->textCursor();
      if (cursor.hasSelection()) cursor.removeSelectedText();
      else cursor.deleteChar();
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
      option.setFlags(option.flags() & QTextOption::ShowTabsAndSpaces ? option.flags() & ~marks : option.flags() | marks);
      TXTextControl1->document()->setDefaultTextOption(option);
      break;
    }
    case DocItem::PageBreak:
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
    default: tableCommand(item); break;
  }
  refreshButtons();
  refreshMenus();
}

}  // namespace kr::designer::ui
