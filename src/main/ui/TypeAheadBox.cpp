#include "main/ui/TypeAheadBox.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>

#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"

namespace kr::main {
namespace {

constexpr int kLeastCaptionRoomTwips = 742;

}  // namespace

void placeTypeAheadBox(platform::GridView& view, long nameCol, QLineEdit& box, const QWidget& frame) {
  const QRect cell = view.isVisibleTo(&frame) && nameCol > 0 ? view.columnHeaderRect(nameCol) : QRect();
  if (cell.isEmpty()) {
    box.hide();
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
  const int section = static_cast<int>(nameCol - 1);
  const QFont captionFont = view.model()->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>();
  const QString caption = view.model()->headerData(section, Qt::Horizontal).toString();
  const int margin = view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view.horizontalHeader());
  const int captionWidth = QFontMetrics(captionFont)
                               .boundingRect(QRect(0, 0, std::max(1, cell.width() - 2 * margin), 10000),
                                             Qt::TextWordWrap, caption)
                               .width();
  const int captionRight = cell.left() + margin + captionWidth;
  const int left = std::max(cell.left() + platform::twipsToPixels(kLeastCaptionRoomTwips), captionRight + 3);
  const int right = std::min(cell.right(), view.viewport()->geometry().right());
  const QPoint topLeft = view.mapTo(box.parentWidget(), QPoint(left, cell.top()));
  box.setGeometry(topLeft.x(), topLeft.y(), std::max(0, right - left), cell.height());
  box.setVisible(right > left);
  box.raise();
}

}  // namespace kr::main
