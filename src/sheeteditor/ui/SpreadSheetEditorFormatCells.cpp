/*
 * Lets the user change alignment, font and colours of a grid's cells on three tabs, with a sample
 * text that follows the choices. InitilizeForm reads the grid into values_ and showValues copies
 * that into the controls; from then on the colours are kept in values_ and the rest in the
 * controls, and values() joins the two for the preview and for OK. The showing_ flag silences the
 * handlers while the controls are being filled. The grid is held by pointer and written in
 * okClicked, so it must outlive the dialog's use.
 */
#include "sheeteditor/ui/SpreadSheetEditorFormatCells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"
#include "sheeteditor/ui/ColourPalette.h"
#include "sheeteditor/ui/FontNameModel.h"

namespace kr::sheeteditor::ui {

using platform::HAlign;
using platform::VAlign;

namespace {

// The sizes offered for picking; the size box also takes typed ones, which sizeBoxLeft checks.
constexpr std::array<int, 19> kSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 44, 52, 60, 68, 72};
// Long enough to break over lines in the preview; the shorter sample below stands in when wrapping
// is off or undecided.
constexpr const char* kWrapSample = "AaBbCcDd EeFfGgHhIiJj KkLlMmNnOo PPQqRrSsTtUu VvWwXxYyZz";
constexpr const char* kLineSample = "AaBbCcDd VvWwXxYyZz";

using platform::qs;

// Matches the whole text without regard to case. Without a match the old entry is deselected, so a
// size of 13, which is not in kSizes, shows in the box with nothing marked in the list.
void selectListEntry(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchFixedString);
  list->setCurrentItem(found.isEmpty() ? nullptr : found.front());
  if (found.isEmpty()) list->clearSelection();
}

// A partly ticked box stands for "undecided" and becomes an empty optional; showTristate is the
// reverse.
std::optional<bool> tristate(const QCheckBox* box) {
  if (box->checkState() == Qt::PartiallyChecked) return std::nullopt;
  return box->checkState() == Qt::Checked;
}

void showTristate(QCheckBox* box, std::optional<bool> value) {
  box->setCheckState(!value ? Qt::PartiallyChecked : *value ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

SpreadSheetEditorFormatCells::SpreadSheetEditorFormatCells(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("SpreadSheetEditorFormatCells");
  setWindowTitle("Format Cells");
  tabs_ = new QTabWidget(this);
  // The order must agree with kAlignmentTab, kFontTab and kColourTab (0, 1, 2), because setTab
  // passes its number straight on as the index.
  tabs_->addTab(buildAlignmentTab(), "Alignment");
  tabs_->addTab(buildFontTab(), "Font");
  tabs_->addTab(buildColourTab(), "Colors");

  Preview = new platform::TextLabel(this);
  Preview->setObjectName("Preview");
  // The fixed height keeps the dialog from growing and shrinking as the sample's font size
  // changes.
  Preview->setFixedHeight(70);
  Preview->setFrameShape(QFrame::Box);
  Preview->setAutoFillBackground(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { okClicked(); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(new platform::TextLabel("Preview", this));
  layout->addWidget(Preview);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  shared::ApplyFonts(this);
  // setChecked does not emit clicked, so the preview is drawn by the explicit call that follows.
  WrapText->setChecked(true);
  updatePreview();
}

QWidget* SpreadSheetEditorFormatCells::buildAlignmentTab() {
  auto* page = new QWidget;
  auto* alignment = new QGroupBox("Text alignment", page);
  auto* grid = new QGridLayout(alignment);
  Horizontal = new QComboBox(alignment);
  Horizontal->setObjectName("Horizontal");
  Horizontal->addItems({"Left", "Center", "Right"});
  Vertical = new QComboBox(alignment);
  Vertical->setObjectName("Vertical");
  Vertical->addItems({"Top", "Center"});
  grid->addWidget(new platform::TextLabel("Horizontal:", alignment), 0, 0);
  grid->addWidget(Horizontal, 0, 1);
  grid->addWidget(new platform::TextLabel("Vertical:", alignment), 1, 0);
  grid->addWidget(Vertical, 1, 1);
  auto* control = new QGroupBox("Text control", page);
  auto* controlLayout = new QVBoxLayout(control);
  WrapText = new QCheckBox("&Wrap text", control);
  WrapText->setObjectName("WrapText");
  controlLayout->addWidget(WrapText);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(alignment);
  layout->addWidget(control);
  layout->addStretch();
  // Connected after the items are added: filling an empty combo box moves its index from -1 to 0,
  // and updatePreview would then run before Preview exists.
  for (QComboBox* box : {Horizontal, Vertical})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
  // Once Qt has shown a box partly ticked it stays three-state, and clicks go from unticked
  // through partly ticked to ticked. This handler skips the middle step. It listens to clicked,
  // which setCheckState does not emit, so an undecided value set by showTristate stays undecided.
  connect(WrapText, &QCheckBox::clicked, this, [this] {
    // A click on an undecided box decides it.
    if (WrapText->checkState() == Qt::PartiallyChecked) WrapText->setCheckState(Qt::Checked);
    updatePreview();
  });
  return page;
}

QWidget* SpreadSheetEditorFormatCells::buildFontTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  FontTypeText = new QLineEdit(page);
  FontTypeText->setObjectName("FontTypeText");
  fonts_ = new FontNameModel(this);
  FontGrid = new QListView(page);
  FontGrid->setObjectName("FontGrid");
  FontGrid->setUniformItemSizes(true);
  FontGrid->setModel(fonts_);
  FontGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FontGrid->setMinimumWidth(190);
  // Follows the current row, so the arrow keys work as well as the mouse. Clearing the selection
  // reports an invalid index, which must not be used to look up a name.
  connect(FontGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (showing_ || !index.isValid()) return;
    FontTypeText->setText(fonts_->names()[index.row()]);
    updatePreview();
  });
  // textEdited reports typing but not setText, so a name picked from the list does not redraw the
  // preview twice.
  connect(FontTypeText, &QLineEdit::textEdited, this, [this] { updatePreview(); });

  FontStyleText = new QLineEdit(page);
  FontStyleText->setObjectName("FontStyleText");
  // Read-only, so the style text comes from the cells or from the list, never from typing.
  FontStyleText->setReadOnly(true);
  FontStyleList = new QListWidget(page);
  FontStyleList->setObjectName("FontStyleList");
  for (const char* style : kFontStyles) FontStyleList->addItem(style);
  connect(FontStyleList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // The text is empty when the list loses its current entry; the box must keep its own text
    // then.
    if (showing_ || text.isEmpty()) return;
    FontStyleText->setText(text);
    updatePreview();
  });

  FontSizeText = new QLineEdit(page);
  FontSizeText->setObjectName("FontSizeText");
  FontSizeText->setMaxLength(3);
  FontSizeList = new QListWidget(page);
  FontSizeList->setObjectName("FontSizeList");
  for (int size : kSizes) FontSizeList->addItem(QString::number(size));
  connect(FontSizeList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (showing_ || text.isEmpty()) return;
    FontSizeText->setText(text);
    updatePreview();
  });
  // Checked on Enter or when the focus leaves, not at each key, so the "1" on the way to "12" is
  // not judged.
  connect(FontSizeText, &QLineEdit::editingFinished, this, [this] { sizeBoxLeft(); });

  Underline = new QCheckBox("&Underline", page);
  Underline->setObjectName("Underline");
  // Same handling of the partly ticked state as for WrapText.
  connect(Underline, &QCheckBox::clicked, this, [this] {
    if (Underline->checkState() == Qt::PartiallyChecked) Underline->setCheckState(Qt::Checked);
    updatePreview();
  });

  grid->addWidget(new platform::TextLabel("Font:", page), 0, 0);
  grid->addWidget(FontTypeText, 1, 0);
  grid->addWidget(FontGrid, 2, 0, 2, 1);
  grid->addWidget(new platform::TextLabel("Font Style:", page), 0, 1);
  grid->addWidget(FontStyleText, 1, 1);
  grid->addWidget(FontStyleList, 2, 1);
  grid->addWidget(new platform::TextLabel("Size:", page), 0, 2);
  grid->addWidget(FontSizeText, 1, 2);
  grid->addWidget(FontSizeList, 2, 2);
  grid->addWidget(Underline, 3, 1);
  FontStyleList->setFixedWidth(110);
  FontSizeList->setFixedWidth(60);
  FontSizeText->setFixedWidth(60);
  return page;
}

QWidget* SpreadSheetEditorFormatCells::buildColourTab() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  const std::array<const char*, 2> captions{"Font Color (Fore Color)", "Fill Color (Background Color)"};
  // Index 0 is the text colour and 1 the fill colour here and in showColour, paletteClicked and
  // revertClicked.
  for (int i = 0; i < 2; ++i) {
    auto* group = new QGroupBox(captions[static_cast<std::size_t>(i)], page);
    auto* grid = new QGridLayout(group);
    PalletColor[i] = new ColourPalette(group);
    PalletColor[i]->setObjectName(QString("PalletColor%1").arg(i));
    connect(PalletColor[i], &ColourPalette::clicked, this,
            [this, i](std::optional<std::uint32_t> colour) { paletteClicked(i, colour); });
    ColorOriginal[i] = new platform::TextLabel(group);
    ColorNew[i] = new platform::TextLabel(group);
    for (QLabel* swatch : {ColorOriginal[i], ColorNew[i]}) {
      swatch->setFixedSize(110, 40);
      swatch->setFrameShape(QFrame::Box);
      swatch->setAlignment(Qt::AlignCenter);
      swatch->setWordWrap(true);
      // Without this a label does not paint its own palette's Window colour, which is how
      // showColour fills the swatch.
      swatch->setAutoFillBackground(true);
    }
    ColorOriginal[i]->setObjectName(QString("ColorOriginal%1").arg(i));
    ColorNew[i]->setObjectName(QString("ColorNew%1").arg(i));
    ColorRevert[i] = new QPushButton("&>>", group);
    ColorRevert[i]->setObjectName(QString("ColorRevert%1").arg(i));
    ColorRevert[i]->setToolTip("Revert new color back to original color");
    ColorRevert[i]->setFixedWidth(40);
    connect(ColorRevert[i], &QPushButton::clicked, this, [this, i] { revertClicked(i); });
    grid->addWidget(PalletColor[i], 0, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(new platform::TextLabel("Original", group), 1, 0);
    grid->addWidget(new platform::TextLabel("New", group), 1, 2);
    grid->addWidget(ColorOriginal[i], 2, 0);
    grid->addWidget(ColorRevert[i], 2, 1);
    grid->addWidget(ColorNew[i], 2, 2);
    layout->addWidget(group);
  }
  return page;
}

void SpreadSheetEditorFormatCells::setTab(int tab) { tabs_->setCurrentIndex(tab); }

void SpreadSheetEditorFormatCells::InitilizeForm(platform::GridModel& grid) {
  grid_ = &grid;
  // Reading afresh also drops whatever a cancelled use left in values_ and the controls.
  values_ = readFormatCells(grid);
  showValues();
}

void SpreadSheetEditorFormatCells::showValues() {
  // Setting the lists below fires their change handlers, which would write list texts back into
  // the boxes and redraw the preview from half-filled controls.
  showing_ = true;
  const FormatCellsValues& v = values_;
  // Undecided becomes index -1, an empty combo box, which values() turns back into an empty
  // optional. Right becomes 2, the position of HAlign::Right in the array there.
  Horizontal->setCurrentIndex(!v.horizontal                     ? -1
                              : *v.horizontal == HAlign::Centre ? 1
                              : *v.horizontal == HAlign::Right  ? 2
                                                                : 0);
  Vertical->setCurrentIndex(!v.vertical ? -1 : *v.vertical == VAlign::Centre ? 1 : 0);
  showTristate(WrapText, v.wrap);
  showTristate(Underline, v.underline);
  FontTypeText->setText(qs(v.fontName));
  FontStyleText->setText(qs(v.fontStyle));
  FontSizeText->setText(qs(v.fontSize));
  const int row = v.fontName.empty() ? -1 : fonts_->rowOf(qs(v.fontName));
  // Cleared first, as a negative row sets no new entry and the last use's font would otherwise
  // stay marked.
  FontGrid->selectionModel()->clear();
  if (row >= 0) {
    FontGrid->setCurrentIndex(fonts_->index(row));
    FontGrid->scrollTo(fonts_->index(row), QAbstractItemView::PositionAtCenter);
  }
  selectListEntry(FontStyleList, FontStyleText->text());
  selectListEntry(FontSizeList, FontSizeText->text());
  showColour(0);
  showColour(1);
  // Must come before updatePreview, which returns at once while the flag is set.
  showing_ = false;
  updatePreview();
}

void SpreadSheetEditorFormatCells::showColour(int which) {
  const FormatColour& colour = which == 0 ? values_.fore : values_.back;
  auto paint = [](QLabel* label, std::uint32_t ole) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, platform::fromOleColor(ole));
    const QColor c = platform::fromOleColor(ole);
    // Text on the swatch stays readable: black has lightness 0 and gets white text, white has 255
    // and gets black text.
    p.setColor(QPalette::WindowText, c.lightness() < 128 ? Qt::white : Qt::black);
    label->setPalette(p);
  };
  paint(ColorOriginal[which], colour.original);
  paint(ColorNew[which], colour.chosen);
  // Written in both cases, so the note goes away once the colour is no longer marked unchanged.
  ColorNew[which]->setText(colour.unchanged ? kNoColourChange : "");
}

FormatCellsValues SpreadSheetEditorFormatCells::values() const {
  // Starting from a copy brings the colours along; each of the other values is then replaced from
  // its control.
  FormatCellsValues v = values_;
  const std::array<HAlign, 3> horizontal{HAlign::Left, HAlign::Centre, HAlign::Right};
  v.horizontal = Horizontal->currentIndex() < 0
                     ? std::nullopt
                     : std::optional(horizontal[static_cast<std::size_t>(Horizontal->currentIndex())]);
  v.vertical = Vertical->currentIndex() < 0
                   ? std::nullopt
                   : std::optional(Vertical->currentIndex() == 1 ? VAlign::Centre : VAlign::Top);
  v.wrap = tristate(WrapText);
  v.underline = tristate(Underline);
  v.fontName = FontTypeText->text().toStdString();
  v.fontStyle = FontStyleText->text().toStdString();
  v.fontSize = FontSizeText->text().toStdString();
  return v;
}

void SpreadSheetEditorFormatCells::updatePreview() {
  if (showing_) return;
  const FormatCellsValues v = values();
  // Starts from the font the preview already has, so an empty name or an unusable size keeps the
  // last one shown.
  QFont font = Preview->font();
  if (!v.fontName.empty()) font.setFamily(qs(v.fontName));
  // Text that is no number gives 0 and is passed over, as is any size up to 4. Large sizes are cut
  // to fit the sample: 72 is drawn at 36, while values() still returns 72.
  if (const double size = FontSizeText->text().toDouble(); size > 4) font.setPointSizeF(std::min(size, 36.0));
  // The two tests are independent: "Bold Italic" passes both, "Italic" just the second, and an
  // empty style neither.
  font.setBold(v.fontStyle.starts_with("Bold"));
  font.setItalic(v.fontStyle.ends_with("Italic"));
  font.setUnderline(v.underline.value_or(false));
  Preview->setFont(font);
  const Qt::Alignment horizontal = !v.horizontal || *v.horizontal == HAlign::Left ? Qt::AlignLeft
                                   : *v.horizontal == HAlign::Centre              ? Qt::AlignHCenter
                                                                                  : Qt::AlignRight;
  // An undecided vertical alignment compares unequal to Centre and so previews at the top.
  const Qt::Alignment vertical = v.vertical == VAlign::Centre ? Qt::AlignVCenter : Qt::AlignTop;
  Preview->setAlignment(horizontal | vertical);
  const bool wrap = v.wrap.value_or(false);
  Preview->setWordWrap(wrap);
  Preview->setText(wrap ? kWrapSample : kLineSample);
  QPalette p = Preview->palette();
  p.setColor(QPalette::WindowText, platform::fromOleColor(values_.fore.chosen));
  p.setColor(QPalette::Window, platform::fromOleColor(values_.back.chosen));
  Preview->setPalette(p);
}

// refusedFontSize gives a replacement when it rejects the text and nothing when it accepts it. The
// replacement goes into the box before the message opens, so the user sees the new size behind the
// warning.
void SpreadSheetEditorFormatCells::sizeBoxLeft() {
  const std::optional<std::string> corrected = refusedFontSize(FontSizeText->text().toStdString());
  if (!corrected) return;
  FontSizeText->setText(qs(*corrected));
  platform::showMessage(kFontSizeWarning, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void SpreadSheetEditorFormatCells::paletteClicked(int which, std::optional<std::uint32_t> colour) {
  // The pick is judged against both colours in values_, which is why the whole set is passed. On
  // SameAsOther the swatch and preview are not redrawn.
  if (pickPaletteColour(values_, which, colour) == PaletteOutcome::SameAsOther) {
    platform::showMessage(kSameColourMessage, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return;
  }
  showColour(which);
  updatePreview();
}

// Changes values_ directly, since the swatches just display a colour and values() does not read
// them.
void SpreadSheetEditorFormatCells::revertClicked(int which) {
  FormatColour& colour = which == 0 ? values_.fore : values_.back;
  colour.chosen = colour.original;
  showColour(which);
  updatePreview();
}

void SpreadSheetEditorFormatCells::okClicked() {
  // values() is taken at this moment, so the controls as they now stand decide what reaches the
  // cells. Without a grid nothing is written, yet the dialog still closes as accepted.
  if (grid_) applyFormatCells(*grid_, values());
  // Set before done, so a handler of the dialog's closing signals already reads the new Action.
  action_ = 1;
  hide();
  done(QDialog::Accepted);
}

// Also reached by Esc. The grid has not been touched before OK, so there is nothing to undo; the
// edited controls keep their state until the next InitilizeForm.
void SpreadSheetEditorFormatCells::reject() {
  action_ = 0;
  hide();
  done(QDialog::Rejected);
}

}  // namespace kr::sheeteditor::ui
