/*
 * Shows a GridModel in a Qt table and carries changes both ways. Grid columns and rows count from
 * 1, with 0 for the headers, while the table counts from 0, so nearly every crossing adds or takes
 * off 1. Grid changes arrive through onGridChanged, which lays out, repaints or reselects; the
 * user's edits, sizes and selections go back to the grid and out as signals. The syncing_ flag
 * marks changes made by the view itself, so they do not echo. Frozen columns and rows are extra
 * tables laid over the main one, sharing its items and selection.
 */
#include "platform/ui/GridView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/grid/GridColumnLetters.h"
#include "platform/grid/GridTextRuns.h"
#include "platform/ui/GridLook.h"
#include "platform/ui/GridMultiLineEditor.h"
#include "platform/ui/GridPicture.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtGridTextMeasure.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"

namespace kr::platform {

namespace {

int shiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? GridView::kShift : 0) |
         (modifiers & Qt::ControlModifier ? GridView::kCtrl : 0) | (modifiers & Qt::AltModifier ? GridView::kAlt : 0);
}

// Column 0's width, widened to the largest row number the header shows.
int rowHeaderWidth(const GridModel& grid, const QTableView& table) {
  const int stored = std::max(1, twipsToPixels(grid.ColWidth(0)));
  // The last row's number is measured in that row's own header font. With a style margin of 4
  // pixels, 2 * 4 + 2 = 10 pixels are added to the text's width, and a stored width below that
  // gives way.
  const QFontMetrics metrics(toQFont(grid.style(0, grid.MaxRows()).font));
  const int margins = 2 * table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table.verticalHeader()) + 2;
  return std::max(stored, metrics.horizontalAdvance(QString::number(grid.MaxRows())) + margins);
}

constexpr QAbstractItemView::EditTriggers kCellEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

std::pair<long, long> cellOf(const QModelIndex& index) {
  // No cell is reported as -1, -1, since 0 already means a header.
  if (!index.isValid()) return {-1, -1};
  return {index.column() + 1, index.row() + 1};
}

bool editableType(CellType type) {
  // These types get no editor: a check box changes through its check state instead.
  return type != CellType::Static && type != CellType::Button && type != CellType::Picture &&
         type != CellType::CheckBox;
}
}  // namespace

// The grid's data rows and columns 1.. as the table's rows and columns 0..; row 0 and
// column 0 of the grid are the table's headers.
class GridItemModel : public QAbstractTableModel {
 public:
  explicit GridItemModel(GridModel& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_.MaxRows());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_.MaxCols());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const long col = index.column() + 1, row = index.row() + 1;
    const CellStyle& s = grid_.style(col, row);
    const std::string& text = grid_.Text(col, row);
    switch (role) {
      case Qt::DisplayRole:
        // A check box keeps its state as the cell's text, which would otherwise be drawn beside
        // the mark.
        if (s.type == CellType::CheckBox || s.type == CellType::Picture) return {};
        // A button cell's own text wins over the caption in its style. EditRole below gives the
        // bare text, so the caption never reaches an editor as content.
        return qs(s.type == CellType::Button && text.empty() ? s.buttonText : text);
      case Qt::EditRole: return qs(text);
      case Qt::CheckStateRole:
        if (s.type != CellType::CheckBox) return {};
        return grid_.Value(col, row) != 0 ? Qt::Checked : Qt::Unchecked;
      case Qt::DecorationRole:
        // Button pictures go through the item's icon; those of picture cells are drawn by the
        // delegate, which needs their real size and place.
        if (s.picture.empty() || s.type != CellType::Button) return {};
        return QPixmap(qs(s.picture));
      case Qt::FontRole: return toQFont(s.font);
      case Qt::ForegroundRole: return fromOleColor(s.foreColour);
      case Qt::BackgroundRole: return fromOleColor(s.backColour);
      case Qt::TextAlignmentRole: return static_cast<int>(toQtAlignment(s));
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Section 2 of the horizontal header is grid cell (3, 0), and section 2 of the vertical one is
    // (0, 3).
    const long col = orientation == Qt::Horizontal ? section + 1 : 0;
    const long row = orientation == Qt::Horizontal ? 0 : section + 1;
    if (role == Qt::DisplayRole) {
      const std::string& text = grid_.Text(col, row);
      // A header cell without text falls back on its column's letters or its row's number.
      if (!text.empty()) return qs(text);
      return orientation == Qt::Horizontal ? qs(gridColumnLetters(col)) : QString::number(row);
    }
    if (role == Qt::FontRole) return toQFont(grid_.style(col, row).font);
    // A header breaks its text into lines only when the alignment carries the word wrap flag. The
    // cell's horizontal alignment is kept and the vertical one is set to the middle.
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && grid_.style(col, row).multiLine) {
      const Qt::Alignment horizontal = toQtAlignment(grid_.style(col, row)) & Qt::AlignHorizontal_Mask;
      return static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextWordWrap);
    }
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const long col = index.column() + 1, row = index.row() + 1;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!cellEditing || grid_.isLocked(col, row)) return flags;
    const CellType type = grid_.cellType(col, row);
    if (type == CellType::CheckBox) flags |= Qt::ItemIsUserCheckable;
    if (editableType(type)) flags |= Qt::ItemIsEditable;
    return flags;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    const long col = index.column() + 1, row = index.row() + 1;
    // The flags already keep the views from editing such cells, but keyPressEvent calls setData
    // directly, so the same conditions are tested again.
    if (!cellEditing || grid_.isLocked(col, row)) return false;
    std::string text;
    if (role == Qt::CheckStateRole)
      text = value.toInt() == Qt::Checked ? "1" : "0";
    else if (role == Qt::EditRole) {
      const QByteArray utf8 = value.toString().toUtf8();
      text.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    } else
      return false;
    // The check sees the new text before it is stored, and a refusal leaves the cell as it was and
    // reports no edit. After an accepted edit the views are told first, then the listener of
    // edited, who finds the text already in the grid.
    if (editCheck && !editCheck(col, row, text)) return false;
    grid_.SetText(col, row, std::move(text));
    emit dataChanged(index, index);
    edited(col, row);
    return true;
  }

  void reset() {
    // A reset makes the views read the row and column counts afresh, which refresh does not; it
    // also drops their selection, so the caller must put that back.
    beginResetModel();
    endResetModel();
  }
  void refresh() {
    // An empty grid has no last cell to name, so the cell signal is left out.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1));
  }

  // Starts as a function that does nothing, so setData may call it unasked; editCheck may be empty
  // and is tested first.
  std::function<void(long, long)> edited = [](long, long) {};
  bool cellEditing = true;
  std::function<bool(long, long, const std::string&)> editCheck;

 private:
  GridModel& grid_;
};

namespace {
constexpr int kTextMargin = 2;  // pixels between a cell's text and its sides (GridCellStyle)

// Editors by cell type: a combo box with the cell's list, a line of at most the cell's
// length (multi-line cells keep their line breaks through the model's text).
class GridCellDelegate : public QStyledItemDelegate {
 public:
  GridCellDelegate(GridModel& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  // A row with room for one line shows one line, cut with an ellipsis, never the top of a
  // second; taller rows wrap their text. A text too wide for its cell first loses the blanks
  // around it, as the printed page clips them first.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // With a line spacing of 16 pixels, a row of 31 pixels counts as one line and a row of 32 may
    // wrap.
    if (option->rect.height() < 2 * option->fontMetrics.lineSpacing()) {
      option->features &= ~QStyleOptionViewItem::WrapText;
      option->textElideMode = Qt::ElideRight;
      if (option->fontMetrics.horizontalAdvance(option->text) > option->rect.width() - 2 * kTextMargin)
        option->text = option->text.trimmed();
    }
  }

  // Picture cells show their picture at its size, bottom-centred (GridPicture). A text that
  // runs on over empty cells (GridTextRuns) is drawn by each cell it covers, in its part.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const long col = index.column() + 1, row = index.row() + 1;
    const CellStyle& s = grid_.style(col, row);
    if (s.type == CellType::Button) return paintButton(painter, option, index);
    const ShownColWidth shown = shownWidths(option.widget);
    // A cell whose own text runs past it is its own source; otherwise the source is the column
    // whose text reaches over this cell. A source of 0 or less means no run, and the cell is
    // painted the usual way.
    const long source = textRunLastCol(grid_, col, row, shown) > col ? col : textRunSourceCol(grid_, col, row, shown);
    if (source > 0) {
      paintTextRun(painter, option, index, source, shown);
      return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (s.type != CellType::Picture || s.picture.empty()) return;
    const QImage& picture = gridPicture(s.picture);
    // An unreadable picture leaves just the cell's background, already painted above.
    if (picture.isNull()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale is pixels per twip at the standard 96 dpi, so a 96-dpi picture is drawn pixel for
    // pixel when it fits.
    painter->drawImage(pictureRect(QRectF(option.rect), picture, s.pictureStretch, kStandardDpi / kTwipsPerInch),
                       picture);
    painter->restore();
  }

  // The widths the table shows its columns with, whole pixels, for the text runs.
  static ShownColWidth shownWidths(const QWidget* widget) {
    const auto* table = qobject_cast<const QTableView*>(widget);
    if (table == nullptr) return {};
    // The run is measured against the widths on screen, not the stored ones, so its end agrees
    // with the columns the user sees. A widget that is no table yields an empty function.
    return [table](long c) { return static_cast<long>(pixelsToTwips(table->columnWidth(static_cast<int>(c - 1)))); };
  }

  // The cell's background without its own text, then its part of the text of column source.
  void paintTextRun(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, long source,
                    const ShownColWidth& shown) const {
    QStyleOptionViewItem plain(option);
    initStyleOption(&plain, index);
    // Clearing the text after the option is filled still lets the style draw the background and
    // the selection mark.
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    const auto* table = qobject_cast<const QTableView*>(widget);
    if (table == nullptr) return;
    const long col = index.column() + 1, row = index.row() + 1;
    auto shownWidth = [table](long c) {
      return table->isColumnHidden(static_cast<int>(c - 1)) ? 0 : table->columnWidth(static_cast<int>(c - 1));
    };
    // The whole run is rebuilt from its source and each cell shows its slice. With columns 2 to 4
    // being 50, 60 and 70 pixels wide and the text in 2, cell 4 gets before = 110 and width = 180:
    // the text starts 110 pixels to its left, and the clip leaves the last 70.
    int before = 0, width = 0;
    for (long c = source; c < col; ++c) before += shownWidth(c);
    for (long c = source, last = textRunLastCol(grid_, source, row, shown); c <= last; ++c) width += shownWidth(c);
    const CellStyle& s = grid_.style(source, row);
    const QRect run(option.rect.left() - before, option.rect.top(), width, option.rect.height());
    painter->save();
    // Without the clip, repainting one cell would draw the text again over its neighbours and
    // thicken its edges.
    painter->setClipRect(option.rect);
    painter->setFont(toQFont(s.font));
    painter->setPen(fromOleColor(s.foreColour));
    // The alignment applies to the whole run, so every slice places the text alike; the margin is
    // taken off the run's two ends, not off each cell.
    painter->drawText(run.adjusted(kTextMargin, 0, -kTextMargin, 0), static_cast<int>(toQtAlignment(s)),
                      qs(grid_.Text(source, row)));
    painter->restore();
  }

  // Button cells look like push buttons, in the cell's font, with its text and picture.
  void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    // Just the enabled state is passed on, so a selected or current button cell looks like the
    // others.
    button.state = (option.state & QStyle::State_Enabled) | QStyle::State_Raised;
    button.text = item.text;
    button.fontMetrics = QFontMetrics(item.font);
    button.icon = item.icon;
    button.iconSize = item.decorationSize;
    painter->save();
    painter->setFont(item.font);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const CellStyle& s = grid_.style(index.column() + 1, index.row() + 1);
    // The list comes first: a combo box cell marked multi-line still gets its combo box.
    if (s.type == CellType::ComboBox) {
      auto* box = new QComboBox(parent);
      for (const auto& entry : s.comboList) box->addItem(qs(entry));
      box->setEditable(false);
      return box;
    }
    if (s.multiLine) return new GridMultiLineEditor(s.maxEditLen, parent);
    auto* line = new QLineEdit(parent);
    // A length of 0 is raised to 1 and anything above 32767 is cut to that.
    line->setMaxLength(static_cast<int>(std::clamp(s.maxEditLen, 1L, 32767L)));
    if (s.type == CellType::Integer) line->setValidator(new QIntValidator(line));
    if (s.type == CellType::Float) line->setValidator(new QDoubleValidator(line));
    return line;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor))
      box->setCurrentIndex(box->findText(text));
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(text);
    else if (auto* lines = qobject_cast<GridMultiLineEditor*>(editor))
      lines->setCellText(text);
  }
  // Enter ends a multi-line edit as it ends a one-line one; the key then goes on to the grid.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* lines = qobject_cast<GridMultiLineEditor*>(object);
    if (lines && event->type() == QEvent::KeyPress && GridMultiLineEditor::endsEdit(*static_cast<QKeyEvent*>(event))) {
      // The commit must come before the close, which gives the editor up. Returning false then
      // lets the key travel on.
      emit commitData(lines);
      emit closeEditor(lines, QAbstractItemDelegate::NoHint);
      return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
  // A multi-line editor shows at least three lines, over the rows below when its own is lower.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (!qobject_cast<GridMultiLineEditor*>(editor)) return;
    QRect area = option.rect;
    // With a line spacing of 16 pixels the editor is at least 3 * 16 + 8 = 56 pixels high.
    area.setHeight(std::max(area.height(), 3 * option.fontMetrics.lineSpacing() + 8));
    editor->setGeometry(area);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // The text goes through the model's setData, so locks and the edit check apply to each kind of
    // editor.
    if (auto* box = qobject_cast<QComboBox*>(editor))
      model->setData(index, box->currentText(), Qt::EditRole);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      model->setData(index, line->text(), Qt::EditRole);
    else if (auto* lines = qobject_cast<GridMultiLineEditor*>(editor))
      model->setData(index, lines->cellText(), Qt::EditRole);
  }

 private:
  GridModel& grid_;
};
}  // namespace

namespace {
// Cell texts keep 2 pixels from the cell's sides, as in the grid the column widths of the
// stored views were chosen for; the platform's item views keep twice as much, which cuts
// texts those widths held (a phone number in its 1200-twip column).
class GridCellStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // The result is the 2 pixels that kTextMargin uses for text runs; the two must change
    // together, or a text would shift when it starts to run over.
    if (metric == PM_FocusFrameHMargin) return 0;  // item views keep this plus 1 twice over
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};
}  // namespace

GridView::GridView(GridModel& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), items_(new GridItemModel(grid, this)) {
  // The static runs the installation once for the whole process, at the first view, before any
  // text is measured for it.
  static const bool measuring = (QtGridTextMeasure::installForAllGrids(), true);
  (void)measuring;
  cellStyle_ = new GridCellStyle;
  // setStyle does not take ownership, so the view becomes the parent. The frozen panes share this
  // style.
  cellStyle_->setParent(this);
  setStyle(cellStyle_);
  setModel(items_);
  setItemDelegate(new GridCellDelegate(grid, this));
  setMouseTracking(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(kCellEditTriggers);
  items_->edited = [this](long col, long row) { emit EditChange(col, row); };
  // The main table is wired before the panes, which are built later from its model, selection and
  // edit triggers.
  wireTable(this);

  frozenCols_ = makeFrozenPane("frozenCols");
  frozenRows_ = makeFrozenPane("frozenRows");
  frozenCorner_ = makeFrozenPane("frozenCorner");
  // Each pair of scroll bars is linked both ways. It does not run in circles, because setting a
  // bar to the value it already has emits nothing.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozenCols_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozenCols_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozenRows_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(frozenRows_->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);

  // The listener is set once the panes exist, since onGridChanged lays them out. The two calls
  // after it bring in what the grid held before the view was made.
  grid_.setListener([this](GridModel::Change change) { onGridChanged(change); });
  applyLayout();
  applySelection();
}

// Clicks and header drags of the table and of each frozen pane reach the grid alike.
void GridView::wireTable(QTableView* table) {
  // A border dragged to the column's left edge leaves it 0 wide: out of the view.
  table->horizontalHeader()->setMinimumSectionSize(0);
  connect(table, &QTableView::clicked, this, [this](const QModelIndex& i) {
    const long col = i.column() + 1, row = i.row() + 1;
    emit Click(col, row);
    // A button cell reports both signals, the click first.
    if (grid_.cellType(col, row) == CellType::Button) emit ButtonClicked(col, row);
  });
  connect(table, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit DblClick(i.column() + 1, i.row() + 1); });
  connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { emit Click(section + 1, 0); });
  connect(table->verticalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { emit Click(0, section + 1); });
  connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    // Sizes set by layoutTable arrive here too. Written back, they would replace stored twips that
    // are no whole number of pixels by rounded ones and report changes the user did not make.
    if (syncing_) return;
    grid_.SetColWidth(section + 1, static_cast<long>(pixelsToTwips(size)));
    emit ColWidthChange(section + 1);
  });
  connect(table->verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (syncing_) return;
    grid_.SetRowHeight(section + 1, static_cast<long>(pixelsToTwips(size)));
    emit RowHeightChange(section + 1);
  });
}

QTableView* GridView::makeFrozenPane(const char* name) {
  auto* pane = new QTableView(this);
  pane->setObjectName(name);
  pane->setStyle(cellStyle_);
  pane->setModel(items_);
  // This has to follow setModel, which gives the pane a selection model of its own. With the
  // shared one, a cell picked in a pane is current and selected in the table as well.
  pane->setSelectionModel(selectionModel());
  // A delegate of its own: a shared one would hand the table's editors to every pane too.
  pane->setItemDelegate(new GridCellDelegate(grid_, pane));
  pane->setSelectionMode(selectionMode());
  pane->setEditTriggers(editTriggers());
  // Keys stay with the main table: the pane takes no focus, and a press in it hands the focus
  // over.
  pane->setFocusPolicy(Qt::NoFocus);
  pane->setFrameStyle(QFrame::NoFrame);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setMouseTracking(true);
  // Presses, moves, wheel and context menu over the pane reach the view through this filter, since
  // they never come to its own viewport.
  pane->viewport()->installEventFilter(this);
  connect(pane, &QTableView::pressed, this, [this] { setFocus(); });
  wireTable(pane);
  pane->hide();
  return pane;
}

// The listener holds this view, so the grid must drop it before the view is gone. The grid has to
// outlive the view.
GridView::~GridView() { grid_.setListener(nullptr); }

std::vector<QWidget*> GridView::dropSurfaces() const {
  // The panes cover parts of the table, so a drop over a frozen cell lands on a pane's viewport.
  return {viewport(), frozenCols_->viewport(), frozenRows_->viewport(), frozenCorner_->viewport()};
}

void GridView::setTextTipProvider(std::function<std::string(long, long)> provider) {
  tipProvider_ = std::move(provider);
}

void GridView::SetFontName(const std::string& name) {
  // The name alone changes in each cell's style; size and weight stay. The widget's font follows
  // for what is drawn without a cell's style.
  grid_.applyStyle(GridRange::all(), [&](CellStyle& s) { s.font.name = name; });
  QFont widgetFont = font();
  widgetFont.setFamily(platform::qs(name));
  setFont(widgetFont);
}

void GridView::setCellEditing(bool on) {
  // The triggers stop editors from opening, and the model's flag also stops check marks and direct
  // setData calls, so both are needed.
  items_->cellEditing = on;
  const EditTriggers triggers = on ? kCellEditTriggers : NoEditTriggers;
  for (QTableView* table : {static_cast<QTableView*>(this), frozenCols_, frozenRows_, frozenCorner_})
    table->setEditTriggers(triggers);
}

void GridView::setEditCheck(std::function<bool(long, long, const std::string&)> check) {
  items_->editCheck = std::move(check);
}

std::pair<long, long> GridView::cellAt(const QPoint& point) const { return cellOf(indexAt(point)); }

void GridView::onGridChanged(GridModel::Change change) {
  switch (change) {
    case GridModel::Change::Structure:
      // The reset empties the table's selection. The flag keeps that from being written to the
      // grid, which still holds the real one for applySelection to restore.
      syncing_ = true;
      items_->reset();
      syncing_ = false;
      applyLayout();
      applySelection();
      break;
    case GridModel::Change::Layout:
      applyLayout();
      items_->refresh();
      break;
    case GridModel::Change::Cells:
      items_->refresh();
      viewport()->update();
      break;
    case GridModel::Change::Selection: applySelection(); break;
  }
}

void GridView::applyLayout() {
  syncing_ = true;
  // The main table shows everything, the frozen columns included; each pane shows its part again
  // on top, and one with nothing frozen is skipped.
  layoutTable(*this, grid_.MaxCols(), grid_.MaxRows());
  const long cols = grid_.ColsFrozen(), rows = grid_.RowsFrozen();
  if (cols > 0) layoutTable(*frozenCols_, cols, grid_.MaxRows());
  if (rows > 0) layoutTable(*frozenRows_, grid_.MaxCols(), rows);
  if (cols > 0 && rows > 0) layoutTable(*frozenCorner_, cols, rows);
  syncing_ = false;
  // Comes last, as the panes' sizes are summed from the column widths and row heights just set.
  placeFrozenPanes();
}

// Shows the grid's columns up to colLimit and rows up to rowLimit in the table.
void GridView::layoutTable(QTableView& table, long colLimit, long rowLimit) {
  table.horizontalHeader()->setVisible(grid_.DisplayColHeaders());
  // A hidden column 0 hides the row headers too.
  const bool rowHeaders = grid_.DisplayRowHeaders() && !grid_.ColHidden(0);
  table.verticalHeader()->setVisible(rowHeaders);
  // A hidden row header is also set to 0 wide, so no fixed width from an earlier layout remains.
  table.verticalHeader()->setFixedWidth(rowHeaders ? rowHeaderWidth(grid_, table) : 0);
  table.horizontalHeader()->setFixedHeight(grid_.DisplayColHeaders() ? std::max(1, twipsToPixels(grid_.RowHeight(0)))
                                                                     : 0);
  table.setShowGrid(grid_.GridShowHoriz() || grid_.GridShowVert());
  table.setGridStyle(grid_.GridSolid() ? Qt::SolidLine : Qt::DotLine);
  // Each sized section would work out its place on screen again, over every section before
  // it; with the headers' updates held back the table is laid out once at the end.
  QHeaderView* headers[] = {table.horizontalHeader(), table.verticalHeader()};
  const bool updating[] = {headers[0]->updatesEnabled(), headers[1]->updatesEnabled()};
  for (QHeaderView* header : headers) header->setUpdatesEnabled(false);
  for (long c = 1; c <= grid_.MaxCols(); ++c) {
    // Columns past the limit are hidden, not left out, so a section number means the same column
    // in every table. With a colLimit of 2, sections 0 and 1 stay in view.
    table.setColumnHidden(static_cast<int>(c - 1), c > colLimit || grid_.ColHidden(c));
    table.setColumnWidth(static_cast<int>(c - 1), twipsToPixels(grid_.ColWidth(c)));
  }
  for (long r = 1; r <= grid_.MaxRows(); ++r) {
    table.setRowHidden(static_cast<int>(r - 1), r > rowLimit || grid_.RowHidden(r));
    table.setRowHeight(static_cast<int>(r - 1), twipsToPixels(grid_.RowHeight(r)));
  }
  for (int i = 0; i < 2; ++i) headers[i]->setUpdatesEnabled(updating[i]);
  // Old spans are cleared first, or those the grid has dropped would remain.
  table.clearSpans();
  for (const auto& s : grid_.spans())
    table.setSpan(static_cast<int>(s.row - 1), static_cast<int>(s.col - 1), static_cast<int>(s.rows),
                  static_cast<int>(s.cols));
}

int GridView::frozenWidth() const {
  int width = 0;
  for (int c = 0; c < static_cast<int>(grid_.ColsFrozen()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  return width;
}

int GridView::frozenHeight() const {
  int height = 0;
  for (int r = 0; r < static_cast<int>(grid_.RowsFrozen()); ++r)
    if (!isRowHidden(r)) height += rowHeight(r);
  return height;
}

void GridView::placeFrozenPanes() {
  // Qt can ask for the geometry while the view is still being built. The corner is made last, so
  // once it exists the other panes do too.
  if (!frozenCorner_) return;
  const int frame = frameWidth();
  const int headerWidth = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
  const int headerHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
  const int width = frozenWidth(), height = frozenHeight();
  const bool cols = grid_.ColsFrozen() > 0, rows = grid_.RowsFrozen() > 0;
  // A pane carries its own headers, so it starts at the frame and covers the table's: with a
  // 40-pixel row header and 120 pixels of frozen columns it is 160 wide. It is as tall as the
  // column header and the viewport together.
  frozenCols_->setGeometry(frame, frame, headerWidth + width, headerHeight + viewport()->height());
  frozenRows_->setGeometry(frame, frame, headerWidth + viewport()->width(), headerHeight + height);
  frozenCorner_->setGeometry(frame, frame, headerWidth + width, headerHeight + height);
  frozenCols_->setVisible(cols);
  frozenRows_->setVisible(rows);
  frozenCorner_->setVisible(cols && rows);
  // The panes' scroll ranges may have changed with their size, so their positions are taken from
  // the table again.
  frozenCols_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  frozenCols_->raise();
  frozenRows_->raise();
  // The corner is raised last: it must cover both other panes where they cross, since each of them
  // scrolls in one direction there.
  frozenCorner_->raise();
}

QRect GridView::columnHeaderRect(long col) const {
  const int c = static_cast<int>(col - 1);
  if (col < 1 || col > grid_.MaxCols() || isColumnHidden(c) || !horizontalHeader()->isVisible()) return {};
  const bool frozen = col <= grid_.ColsFrozen();
  // A frozen column is looked up in the pane, where it stands still; the table's own header may
  // have scrolled it away beneath.
  const QHeaderView* header = (frozen ? frozenCols_ : this)->horizontalHeader();
  const QPoint topLeft = header->viewport()->mapTo(this, QPoint(header->sectionViewportPosition(c), 0));
  const QRect cell(topLeft, QSize(header->sectionSize(c), header->height()));
  if (frozen) return cell;
  const int firstFree = viewport()->x() + frozenWidth();
  // A column that starts under the frozen ones or past the right edge gives an empty rectangle,
  // even if part of it still shows.
  if (cell.left() < firstFree || cell.left() >= viewport()->geometry().right()) return {};
  return cell;
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  placeFrozenPanes();
  emit LayoutChange();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const bool frozenCol = index.column() < grid_.ColsFrozen(), frozenRow = index.row() < grid_.RowsFrozen();
  // A cell frozen both ways is in view at any scroll position, and scrolling for it would only
  // move the rest.
  if (frozenCol && frozenRow) return;
  QTableView::scrollTo(index, hint);
  if (!frozenCol)
    while (visualRect(index).left() < frozenWidth() && horizontalScrollBar()->value() > 0)
      horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
  if (!frozenRow)
    while (visualRect(index).top() < frozenHeight() && verticalScrollBar()->value() > 0)
      verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
}

// The wheel over a frozen pane scrolls the table; its context menu and mouse moves (which
// start drags) are the grid's.
bool GridView::eventFilter(QObject* watched, QEvent* event) {
  QTableView* pane = nullptr;  // the frozen pane whose viewport the event is for (panes are made one by one)
  for (QTableView* candidate : {frozenCols_, frozenRows_, frozenCorner_})
    if (candidate && watched == candidate->viewport()) pane = candidate;
  if (event->type() == QEvent::Wheel) {
    // A wheel the table does not take (at the end of its range) travels back up through the
    // pane; it is not forwarded a second time.
    if (forwardingWheel_) return false;
    forwardingWheel_ = true;
    // Sent to the table's viewport, so the main table scrolls and the linked bars take the panes
    // along.
    QApplication::sendEvent(viewport(), event);
    forwardingWheel_ = false;
    return true;
  }
  if (pane && event->type() == QEvent::MouseButtonPress) {
    // Does for a pane what mousePressEvent does for the table; the event then goes on, so the pane
    // still selects.
    pressedCell_ = cellOf(pane->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    pressEnded_ = false;
    return false;
  }
  if (pane && event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Once endPress has ended the gesture, moves with a button held are swallowed. The test is
    // repeated after the report, because a slot of MouseMove may call endPress, and the pane must
    // not extend its selection by that same move.
    if (pressEnded_ && mouse->buttons() != Qt::NoButton) return true;
    reportMouseMove(*mouse, pane->indexAt(mouse->position().toPoint()));
    return pressEnded_ && mouse->buttons() != Qt::NoButton;
  }
  if (pane && event->type() == QEvent::ContextMenu) {
    const QModelIndex index = pane->indexAt(static_cast<QContextMenuEvent*>(event)->pos());
    emit RightClick(index.isValid() ? index.column() + 1 : -1, index.isValid() ? index.row() + 1 : -1);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::applySelection() {
  if (syncing_) return;
  syncing_ = true;
  const QModelIndex current =
      items_->index(static_cast<int>(grid_.ActiveRow() - 1), static_cast<int>(grid_.ActiveCol() - 1));
  QItemSelection selection;
  for (const auto& range : grid_.selections()) {
    // A range of whole columns stands for all rows: columns 2 to 3 in a grid of 10 rows become
    // rows 0 to 9, columns 1 to 2. In a grid without rows the last is -1, and the test below drops
    // the range.
    const int r1 = range.wholeCols() ? 0 : static_cast<int>(range.row1 - 1);
    const int r2 = range.wholeCols() ? items_->rowCount() - 1 : static_cast<int>(range.row2 - 1);
    const int c1 = range.wholeRows() ? 0 : static_cast<int>(range.col1 - 1);
    const int c2 = range.wholeRows() ? items_->columnCount() - 1 : static_cast<int>(range.col2 - 1);
    if (r1 <= r2 && c1 <= c2 && r1 >= 0 && c1 >= 0) selection.select(items_->index(r1, c1), items_->index(r2, c2));
  }
  // The current cell moves without touching the selection, which the next call then replaces in
  // one step.
  if (current.isValid()) selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  syncing_ = false;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_ || !current.isValid()) return;
  // SetActiveCell may call the listener back with a selection change; with the flag set,
  // applySelection returns at once and leaves the table as the user has it.
  syncing_ = true;
  grid_.SetActiveCell(current.column() + 1, current.row() + 1);
  syncing_ = false;
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (syncing_) return;
  syncing_ = true;
  grid_.clearSelection();
  const long lastCol = grid_.MaxCols(), lastRow = grid_.MaxRows();
  // The arguments name just what changed, so the grid's selection is rebuilt from the whole
  // current one.
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    const bool wholeRows = range.left() == 0 && range.right() + 1 == lastCol;
    const bool wholeCols = range.top() == 0 && range.bottom() + 1 == lastRow;
    // In a grid of 5 columns, a range over columns 0 to 4 and rows 2 to 3 is stored as {-1, 3, -1,
    // 4}, with -1 for whole rows. When everything is selected both tests hold and rows win, so the
    // row numbers are kept and -1 stands in the column places alone.
    grid_.addSelection({wholeRows ? -1 : range.left() + 1, wholeCols && !wholeRows ? -1 : range.top() + 1,
                        wholeRows ? -1 : range.right() + 1, wholeCols && !wholeRows ? -1 : range.bottom() + 1});
  }
  syncing_ = false;
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const auto [col, row] = cellAt(help->pos());
    // The provider is asked just for real cells; an empty tip hides one still showing from the
    // cell before.
    const std::string tip = tipProvider_ && col > 0 ? tipProvider_(col, row) : std::string();
    if (tip.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tipText(qs(tip)), viewport());
    return true;
  }
  if (event->type() == QEvent::ContextMenu) {
    auto* menu = static_cast<QContextMenuEvent*>(event);
    const auto [col, row] = cellAt(menu->pos());
    emit RightClick(col, row);
    return true;
  }
  return QTableView::viewportEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  bool swallow = false;
  // Slots answer through the pointer to a local, so they must be connected directly and set it
  // before returning. A key swallowed here sends no KeyPress and never reaches the table.
  emit KeyDown(event->key(), shiftOf(event->modifiers()), &swallow);
  // Enter, Backspace and other keys without a printable character send KeyDown alone.
  if (!swallow && !event->text().isEmpty() && event->text().at(0).isPrint())
    emit KeyPress(event->text().at(0).unicode(), &swallow);
  if (!swallow && event->key() == Qt::Key_Space) {
    const QModelIndex current = currentIndex();
    const long col = current.column() + 1, row = current.row() + 1;
    if (current.isValid() && grid_.cellType(col, row) == CellType::CheckBox && !grid_.isLocked(col, row)) {
      // The toggle goes through setData, so the edit check may still refuse it. The key is
      // swallowed either way, or the table would handle the space as well.
      items_->setData(current, grid_.Value(col, row) != 0 ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
      swallow = true;
    }
  }
  if (swallow)
    event->accept();
  else
    QTableView::keyPressEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
  emit KeyUp(event->key(), shiftOf(event->modifiers()));
  QTableView::keyReleaseEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  // Noted before the base call, whose signals may run slots that look at the press.
  pressedCell_ = cellAt(event->position().toPoint());
  pressEnded_ = false;
  QTableView::mousePressEvent(event);
}

void GridView::endPress() {
  // From here until the next press, moves with a button held are neither reported nor used for
  // selecting.
  pressedCell_ = {-1, -1};
  pressEnded_ = true;
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  const bool held = event->buttons() != Qt::NoButton;
  if (pressEnded_ && held) return;
  reportMouseMove(*event, indexAt(event->position().toPoint()));
  // A drag started by this move has taken the gesture: the move does not extend a selection.
  if (pressEnded_ && held) return;
  QTableView::mouseMoveEvent(event);
}

void GridView::reportMouseMove(const QMouseEvent& event, const QModelIndex& cell) {
  const Qt::MouseButtons b = event.buttons();
  // Buttons add up: left and middle together give 1 + 4 = 5.
  const int buttons = (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
  const long col = cell.isValid() ? cell.column() + 1 : -1, row = cell.isValid() ? cell.row() + 1 : -1;
  emit MouseMove(buttons, shiftOf(event.modifiers()), col, row);
}

void GridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  reportTopLeft();
}

void GridView::reportTopLeft() {
  // The first free column is the one just right of the frozen ones: with two frozen and nothing
  // scrolled, index 2 gives column 3. Where no column stands there, columnAt gives -1, and the
  // result is 1.
  const long left = std::max(0, columnAt(frozenWidth())) + 1;
  const long top = std::max(0, rowAt(frozenHeight())) + 1;
  if (left == shownLeft_ && top == shownTop_) return;
  const long oldLeft = shownLeft_, oldTop = shownTop_;
  // The new place is stored before the grid and the slots hear of it, so a scroll they cause is
  // compared with it and not with the old one.
  shownLeft_ = left;
  shownTop_ = top;
  syncing_ = true;
  grid_.SetTopLeft(left, top);
  syncing_ = false;
  emit TopLeftChange(oldLeft, oldTop, left, top);
}

}  // namespace kr::platform
