/*
 * Holds the text of an incremental search and lays its box over a grid's header cell. Key presses
 * are not edited in by QLineEdit but go out as signals; text appears when a handler calls extend,
 * so searchText_ and the shown text change together. place has to be called again after the column
 * or its caption changes, since nothing here follows the grid.
 */
#include "main/ui/TypeAheadBox.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include "main/RosterGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"

namespace kr::main {
namespace {

constexpr int kLeastCaptionRoomTwips = 742;

}  // namespace

TypeAheadBox::TypeAheadBox(const char* name, QWidget* parent) : QLineEdit(parent) { setObjectName(name); }

// keyTyped goes out first, even for a key that then ends the search.
bool TypeAheadBox::extend(int keyAscii) {
  emit keyTyped();
  if (!extendsSearch(keyAscii, searchText_.size())) {
    clearSearch();
    return false;
  }
  searchText_ += static_cast<char>(keyAscii);
  setText(platform::qs(searchText_));
  return true;
}

void TypeAheadBox::clearSearch() {
  searchText_.clear();
  clear();
}

// The base class is not called, so an unhandled key changes nothing. swallow lives on this stack
// frame, so handlers must be connected directly, not queued.
void TypeAheadBox::keyPressEvent(QKeyEvent* event) {
  bool swallow = false;
  emit keyDown(event->key(), &swallow);
  if (!swallow && !event->text().isEmpty()) emit keyPress(event->text().at(0).unicode(), &swallow);
}

void TypeAheadBox::place(platform::GridView& view, long nameCol, const QWidget& frame) {
  const QRect cell = view.isVisibleTo(&frame) && nameCol > 0 ? view.columnHeaderRect(nameCol) : QRect();
  if (cell.isEmpty()) {
    hide();
    return;
  }
  platform::GridModel& grid = view.grid();
  const platform::CellStyle& header = grid.style(nameCol, 0);
  if (header.hAlign != platform::HAlign::Left || !header.multiLine) {
    grid.applyStyle(platform::GridRange::cell(nameCol, 0), [](platform::CellStyle& s) {
      s.hAlign = platform::HAlign::Left;
      s.multiLine = true;
    });
  }
  // Grid columns count from 1 and model sections from 0: column 3 is section 2.
  const int section = static_cast<int>(nameCol - 1);
  const QFont captionFont = view.model()->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>();
  const QString caption = view.model()->headerData(section, Qt::Horizontal).toString();
  const int margin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader());
  const int captionWidth =
      QFontMetrics(captionFont)
          .boundingRect(QRect(0, 0, std::max(1, cell.width() - 2 * margin), 10000), Qt::TextWordWrap, caption)
          .width();
  const int captionRight = cell.left() + margin + captionWidth;
  // With the cell at 100, a margin of 4 and a caption 60 wide, the box starts at 167, unless the
  // least caption room ends further right.
  const int left = std::max(cell.left() + platform::twipsToPixels(kLeastCaptionRoomTwips), captionRight + 3);
  const int right = std::min(cell.right(), view.viewport()->geometry().right());
  const QPoint topLeft = view.mapTo(parentWidget(), QPoint(left, cell.top()));
  setGeometry(topLeft.x(), topLeft.y(), std::max(0, right - left), cell.height());
  setVisible(right > left);
  raise();
}

}  // namespace kr::main
