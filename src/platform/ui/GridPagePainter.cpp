/*
 * Draws one page of a printed grid: first the page header in page coordinates, then the grid,
 * moved to its place and scaled. The rows and columns the page shows are listed with their starts
 * and sizes, and the cells are painted from these lists in three passes: backgrounds, contents,
 * borders. Lengths are in twips (20 to a point), so the painter must already be set up to draw in
 * them. Its state is saved before and restored after.
 */
#include "platform/ui/GridPagePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <functional>

#include "platform/grid/GridTextRuns.h"
#include "platform/runtime/Basic.h"

#include "platform/ui/GridLook.h"
#include "platform/ui/GridPicture.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"

namespace kr::platform {

namespace {
constexpr double kCellPadding = kCellPaddingTwips;
constexpr double kThinLine = 10;    // grid lines and cell borders
constexpr double kBorderLine = 20;  // the border around the grid
const QColor kShadow(0xD8, 0xD8, 0xD8);

// The font at its size in twips, for a painter that draws in twips.
QFont pageFont(const GridFont& font) {
  QFont f = toQFont(font);
  // Qt takes a pixel size in the painter's units, here twips: 8 points give 8 * 20 = 160. It
  // replaces the point size set by toQFont(), and is at least 1 because Qt refuses zero.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround((font.size > 0 ? font.size : 8) * 20))));
  return f;
}

// A visible row or column of the page and where it starts, in grid twips.
struct Line {
  long index;
  double start, size;
};

std::vector<Line> pageLines(long first, long last, bool withHeader, long headerSize,
                            const std::function<bool(long)>& hidden, const std::function<long(long)>& size) {
  std::vector<Line> lines;
  double at = 0;
  if (withHeader) {
    lines.push_back({0, 0, static_cast<double>(headerSize)});
    at = headerSize;
  }
  for (long i = first; i <= last; ++i) {
    if (hidden(i) || size(i) <= 0) continue;  // a line of no size prints nothing, not even a box
    lines.push_back({i, at, static_cast<double>(size(i))});
    at += size(i);
  }
  return lines;
}

// The extent of a joined cell on this page: from its anchor over the lines it covers.
double spanExtent(const std::vector<Line>& lines, std::size_t from, long lastIndex) {
  double extent = 0;
  for (std::size_t j = from; j < lines.size() && lines[j].index <= lastIndex; ++j) extent += lines[j].size;
  return extent;
}

void drawBorderSide(QPainter& painter, const CellBorderLine& line, QPointF from, QPointF to, bool colour) {
  if (line.style == BorderStyle::None) return;
  // Without colour printing every border is black, whatever its own colour.
  QPen pen(colour ? fromOleColor(line.colour) : QColor(Qt::black), kThinLine);
  pen.setStyle(line.style == BorderStyle::Dash  ? Qt::DashLine
               : line.style == BorderStyle::Dot ? Qt::DotLine
                                                : Qt::SolidLine);
  painter.setPen(pen);
  painter.drawLine(from, to);
}

void drawCheckBox(QPainter& painter, const QRectF& cell, bool checked) {
  const double side = std::min({cell.width(), cell.height(), 180.0}) - 2 * kCellPadding;
  // The box is at most 180 twips less the padding on both sides and shrinks with the cell; in a
  // cell no larger than the padding nothing is drawn.
  if (side <= 0) return;
  const QRectF box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
  painter.setPen(QPen(Qt::black, kThinLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  if (!checked) return;
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomLeft());
}

// Serves a single page: it holds references to the painter, the layout and the grid, and paint()
// fills rows_, cols_ and pageSpans_ before the cell methods read them. As pageSpans_ is appended
// to, paint() is to be called once per object.
class PagePainter {
 public:
  PagePainter(QPainter& painter, const GridPageLayout& layout, long number)
      : p_(painter), layout_(layout), grid_(layout.grid()), print_(grid_.printSettings()), number_(number) {}

  void paint() {
    p_.save();
    paintHeader();
    // Moved before scaling, so the grid's corner stays in page units: at scale 0.5 a left edge of
    // 1000 remains 1000 and does not become 500.
    p_.translate(layout_.gridLeft(), layout_.gridTop());
    p_.scale(layout_.scale(), layout_.scale());
    const PrintedPage& page = layout_.page(number_);
    // The column headers are printed as row 0, so their setting and height go with the rows; the
    // row headers likewise go with the columns.
    rows_ = pageLines(
        page.firstRow, page.lastRow, print_.colHeaders, layout_.colHeaderHeight(),
        [&](long r) { return grid_.RowHidden(r); }, [&](long r) { return grid_.RowHeight(r); });
    cols_ = pageLines(
        page.firstCol, page.lastCol, print_.rowHeaders, layout_.rowHeaderWidth(),
        [&](long c) { return grid_.ColHidden(c); }, [&](long c) { return grid_.ColWidth(c); });
    // Keeps the spans that touch the page's rows; columns are left to spanAt(). On a page from row
    // 11, a span from row 9 over 3 rows stays (9 + 3 > 11), one over 2 rows does not.
    for (const CellSpan& span : grid_.spans())
      if (span.row <= page.lastRow && span.row + span.rows > page.firstRow) pageSpans_.push_back(span);
    // Texts go over every background, so that a text running on over empty neighbours is
    // not covered by them, and borders over everything.
    for (const Layer layer : {Layer::Background, Layer::Content, Layer::Borders})
      for (std::size_t ri = 0; ri < rows_.size(); ++ri)
        for (std::size_t ci = 0; ci < cols_.size(); ++ci) paintCell(ri, ci, layer);
    // back() needs at least one line in each list, and a page whose lines are all hidden may have
    // none.
    if (print_.border && !rows_.empty() && !cols_.empty()) {
      p_.setPen(QPen(Qt::black, kBorderLine));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(QRectF(0, 0, cols_.back().start + cols_.back().size, rows_.back().start + rows_.back().size));
    }
    p_.restore();
  }

 private:
  void paintHeader() {
    const PageHeader& header = layout_.header();
    double top = layout_.printable().top;
    const double left = layout_.printable().left, width = layout_.printable().width;
    for (std::size_t i = 0; i < header.lines().size(); ++i) {
      const double height = layout_.headerLineHeights()[i];
      for (const HeaderPart& part : header.lines()[i].parts) {
        // The part is measured as a whole before any of it is drawn, since a right or centred
        // start depends on the total: in a width of 9000, a centred part of 2000 starts 3500 from
        // the left.
        double partWidth = 0;
        for (const HeaderRun& run : part.runs) partWidth += runWidth(run);
        double x = part.align == HeaderAlign::Left    ? left
                   : part.align == HeaderAlign::Right ? left + width - partWidth
                                                      : left + (width - partWidth) / 2;
        for (const HeaderRun& run : part.runs) {
          p_.setFont(pageFont(run.font));
          p_.setPen(Qt::black);
          const double w = runWidth(run);
          // Bottom alignment sets runs of different font sizes on the same lower edge. The extra
          // twip and TextDontClip keep the last letter whole if the measured width comes out
          // slightly short.
          p_.drawText(QRectF(x, top, w + 1, height), Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, runText(run));
          x += w;
        }
      }
      top += height;
    }
  }

  // Both measuring and drawing go through here, so the page number's digits count in the part's
  // width.
  QString runText(const HeaderRun& run) const { return run.pageNumber ? QString::number(number_) : qs(run.text); }
  double runWidth(const HeaderRun& run) const {
    return QFontMetricsF(pageFont(run.font)).horizontalAdvance(runText(run));
  }

  enum class Layer { Background, Content, Borders };

  // One layer of the cell: its background and grid line, its content, or its border lines.
  void paintCell(std::size_t ri, std::size_t ci, Layer layer) {
    const long row = rows_[ri].index, col = cols_[ci].index;
    double width = cols_[ci].size, height = rows_[ri].size;
    const bool header = row == 0 || col == 0;
    if (const CellSpan* span = header ? nullptr : spanAt(col, row)) {
      // Drawn from the first of its lines the page shows (its anchor may be off the page or of no size).
      const bool anchorHere = ci == firstDataIndex(cols_) || cols_[ci - 1].index < span->col;
      const bool anchorRow = ri == firstDataIndex(rows_) || rows_[ri - 1].index < span->row;
      if (!anchorHere || !anchorRow) return;  // drawn with the span's first cell on the page
      // The span's last column is its first plus its count less one: column 2 with 3 columns ends
      // at 4.
      width = spanExtent(cols_, ci, span->col + span->cols - 1);
      height = spanExtent(rows_, ri, span->row + span->rows - 1);
    }
    const QRectF cell(cols_[ci].start, rows_[ri].start, width, height);
    const CellStyle& style = grid_.style(col, row);
    if (layer == Layer::Borders) {
      const bool colour = print_.colour;
      drawBorderSide(p_, style.left, cell.topLeft(), cell.bottomLeft(), colour);
      drawBorderSide(p_, style.right, cell.topRight(), cell.bottomRight(), colour);
      drawBorderSide(p_, style.top, cell.topLeft(), cell.topRight(), colour);
      drawBorderSide(p_, style.bottom, cell.bottomLeft(), cell.bottomRight(), colour);
      return;
    }
    if (layer == Layer::Content) {
      const long runEnd = header ? col : textRunLastCol(grid_, col, row);
      // A text running on gets the shown columns up to runEnd as its room, so it reaches no
      // further than the page's last column; the height stays the cell's.
      const QRectF room = runEnd > col ? QRectF(cell.left(), cell.top(), spanExtent(cols_, ci, runEnd), height) : cell;
      paintContent(room, style, grid_.Text(col, row), header);
      return;
    }
    // Headers follow the shadow setting alone: they are grey even when colour printing is off.
    const QColor back = header          ? (print_.shadows ? kShadow : QColor(Qt::white))
                        : print_.colour ? fromOleColor(style.backColour)
                                        : QColor(Qt::white);
    p_.fillRect(cell, back);
    // Headers are boxed even when grid lines are switched off.
    if (print_.gridLines || header) {
      p_.setPen(QPen(header ? QColor(Qt::gray) : fromOleColor(grid_.GridColor()), kThinLine));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(cell);
    }
  }

  // The page's span the cell belongs to; a page holds few of the grid's spans.
  const CellSpan* spanAt(long col, long row) const {
    for (const CellSpan& span : pageSpans_)
      if (span.contains(col, row)) return &span;
    return nullptr;
  }

  static std::size_t firstDataIndex(const std::vector<Line>& lines) {
    // The position after the header line, if there is one. It equals lines.size() when the page
    // shows no data line.
    return !lines.empty() && lines.front().index == 0 ? 1 : 0;
  }

  void paintContent(const QRectF& cell, const CellStyle& style, const std::string& text, bool header) {
    if (!header && style.type == CellType::CheckBox) {
      drawCheckBox(p_, cell, Val(text) != 0);
      return;
    }
    // A picture cell that names no picture falls through and prints its text; one whose picture
    // cannot be had prints nothing.
    if (!header && style.type == CellType::Picture && !style.picture.empty()) {
      const QImage& picture = gridPicture(style.picture);
      if (!picture.isNull()) p_.drawImage(pictureRect(cell, picture, style.pictureStretch, 1), picture);
      return;
    }
    // The button's own caption appears only while the cell has no text.
    const std::string& shown = !header && style.type == CellType::Button && text.empty() ? style.buttonText : text;
    if (shown.empty()) return;
    p_.setFont(pageFont(style.font));
    p_.setPen(print_.colour && !header ? fromOleColor(style.foreColour) : QColor(Qt::black));
    const QRectF inside = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
    int flags = static_cast<int>(toQtAlignment(style));
    // Headers wrap whatever their style says.
    if (style.multiLine || header) flags |= Qt::TextWordWrap;
    QString content = qs(shown);
    // The pair is replaced before the single CR; the other way round, each CR LF would become two
    // line breaks.
    content.replace("\r\n", "\n");
    content.replace('\r', '\n');
    p_.drawText(inside, flags, content);
  }

  // print_ is initialised from grid_, and members are initialised in order of declaration, so
  // grid_ must stay above it.
  QPainter& p_;
  const GridPageLayout& layout_;
  const GridModel& grid_;
  const GridPrintSettings& print_;
  long number_;
  std::vector<Line> rows_, cols_;
  std::vector<CellSpan> pageSpans_;
};
}  // namespace

// The page number both selects the page and is the figure printed by the header's page-number
// runs.
void paintGridPage(QPainter& painter, const GridPageLayout& layout, long pageNumber) {
  PagePainter(painter, layout, pageNumber).paint();
}

}  // namespace kr::platform
