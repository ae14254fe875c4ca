/*
 * Lays a private clone of a document out on pages as large as the paper less its margins, then
 * paints it one page at a time. The constructor fixes the page size, pageCount reads the result,
 * and paintPage shifts the tall layout so that the wanted page falls into the window.
 * printDocumentPages repeats paintPage over a page range on a printer. The painters of frames and
 * grid lines work in document coordinates, so a caller moves its painter there first.
 */
#include "designer/ui/DocumentPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "designer/document/ParagraphFrames.h"
#include "designer/ui/TextDocumentBridge.h"
#include "platform/ui/QtText.h"

namespace kr::designer::ui {

namespace {

// A frame line beside the text; the second line of a double frame lies further out.
void drawLine(QPainter& painter, QPointF from, QPointF to, bool doubleLines, double width, QPointF outward) {
  painter.drawLine(from, to);
  // Two pen widths from centre to centre leave a gap of one: with width 2 the lines cover -1 to 1
  // and 3 to 5.
  if (doubleLines) painter.drawLine(from + outward * (width * 2), to + outward * (width * 2));
}

// Goes on into a table after adding it, as nested tables are its child frames; an outer table
// comes before its inner ones.
void tablesOf(const QTextFrame* frame, std::vector<const QTextTable*>& tables) {
  for (const QTextFrame* child : frame->childFrames()) {
    if (const auto* table = qobject_cast<const QTextTable*>(child)) tables.push_back(table);
    tablesOf(child, tables);
  }
}

}  // namespace

void paintParagraphFrames(QPainter& painter, const QTextDocument& document) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat format = block.blockFormat();
    const int style = format.intProperty(kFrameStyleProperty);
    if (!hasFrameLines(style)) continue;
    const FrameChoice choice = frameChoice(style);
    // A thinner width, 0 included, is drawn as one pixel.
    const double width = std::max(1.0, pixels(format.intProperty(kFrameWidthProperty)));
    const double distance = pixels(format.intProperty(kFrameDistanceProperty));
    // Measured to the middle of the pen, so the line's inner edge keeps the distance: distance 4
    // and width 2 give 5, and the line covers 4 to 6.
    const double out = distance + width / 2;
    // The block's rectangle holds its lines only: the room above and below lies in its margins.
    const QRectF box =
        layout->blockBoundingRect(block).adjusted(format.leftMargin() - out, -out, -format.rightMargin() + out, out);
    painter.save();
    painter.setPen(QPen(Qt::black, width));
    if (choice.left) drawLine(painter, box.topLeft(), box.bottomLeft(), choice.doubleLines, width, {-1, 0});
    if (choice.right) drawLine(painter, box.topRight(), box.bottomRight(), choice.doubleLines, width, {1, 0});
    if (choice.top) drawLine(painter, box.topLeft(), box.topRight(), choice.doubleLines, width, {0, -1});
    if (choice.bottom) drawLine(painter, box.bottomLeft(), box.bottomRight(), choice.doubleLines, width, {0, 1});
    if (choice.tabLines)
      for (const QTextOption::Tab& tab : format.tabPositions()) {
        // With left margin 40, distance 4 and width 2 the box starts at 35, so a tab at 100 gives
        // 139 and the line ends at 140, right at the tab stop.
        const double x = box.left() + distance + tab.position;
        painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
      }
    painter.restore();
  }
}

void paintTableGridLines(QPainter& painter, const QTextDocument& document) {
  std::vector<const QTextTable*> tables;
  tablesOf(document.rootFrame(), tables);
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  painter.save();
  // Pen width 0 is cosmetic: the line stays one device pixel wide at whatever scale.
  painter.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
  for (const QTextTable* table : tables) {
    if (table->format().border() > 0) continue;
    const QRectF outline = layout->frameBoundingRect(const_cast<QTextTable*>(table));
    const double padding = table->format().cellPadding();
    painter.drawRect(outline);
    // Starts at 1 because the outline is already drawn. The line lies above the row's first text
    // by the cell padding: text at 50 with padding 4 puts it at 46.
    for (int row = 1; row < table->rows(); ++row) {
      const QRectF first = layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block());
      painter.drawLine(QPointF(outline.left(), first.top() - padding), QPointF(outline.right(), first.top() - padding));
    }
    for (int column = 1; column < table->columns(); ++column) {
      const QRectF first = layout->blockBoundingRect(table->cellAt(0, column).firstCursorPosition().block());
      painter.drawLine(QPointF(first.left() - padding, outline.top()),
                       QPointF(first.left() - padding, outline.bottom()));
    }
  }
  painter.restore();
}

// The clone keeps paging away from the document being edited; edits made later don't show here.
DocumentPages::DocumentPages(const QTextDocument& document, const PageSetup& page)
    : layout_(document.clone()), page_(page) {
  // paintPage adds the page margins itself, so the document's own margin would push the text in
  // twice.
  layout_->setDocumentMargin(0);
  // Margins that use up the paper would leave a zero or negative size; one pixel keeps it valid.
  const double width = std::max(1.0, pixels(page.width - page.left - page.right));
  const double height = std::max(1.0, pixels(page.height - page.top - page.bottom));
  layout_->setPageSize(QSizeF(width, height));
}

// Defined here because the header only declares QTextDocument, and unique_ptr needs the full type
// to delete it.
DocumentPages::~DocumentPages() = default;

// At least 1, which the clamps in printDocumentPages rely on.
int DocumentPages::pageCount() const { return std::max(1, layout_->pageCount()); }

void DocumentPages::paintPage(QPainter& painter, int page, const QRectF& target) const {
  const QSizeF textArea = layout_->pageSize();
  // The width alone sets the scale for both directions, so the page isn't distorted: 816 pixels of
  // paper on a target of 408 give 0.5.
  const double scale = target.width() / pixels(page_.width);
  painter.save();
  painter.fillRect(target, Qt::white);
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  // Comes after scaling, so the margins shrink with the page.
  painter.translate(pixels(page_.left), pixels(page_.top));
  // The page's strip of the layout: page 3 with a text height of 900 covers 1800 to 2700.
  const QRectF clip(0, (page - 1) * textArea.height(), textArea.width(), textArea.height());
  // Frame lines may stand out into the side margins; the page's text ends at its bottom margin.
  painter.setClipRect(QRectF(-pixels(page_.left), 0, pixels(page_.width), textArea.height()));
  // Moves the strip's top to the top margin. The clip is set before this and so stays on the
  // paper.
  painter.translate(0, -clip.top());
  layout_->drawContents(&painter, clip);
  // Runs through the paragraphs of the whole document; the clip drops frames of other pages.
  paintParagraphFrames(painter, *layout_);
  painter.restore();
}

bool printDocumentPages(const DocumentPages& pages, QPrinter& printer, int first, int last, int copies,
                        const std::string& jobName, std::string& error) {
  const PageSetup& page = pages.page();
  printer.setDocName(platform::qs(jobName));
  // The origin becomes the paper's corner, since paintPage already includes the margins.
  printer.setFullPage(true);
  // 1440 units make an inch: a width of 12240 is 8.5 inches.
  printer.setPageSize(QPageSize(QSizeF(page.width / 1440.0, page.height / 1440.0), QPageSize::Inch));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // The order matters, as the second clamp starts from the corrected first page. With 5 pages, 4
  // to 2 prints page 4 and 9 to 12 prints page 5.
  first = std::clamp(first, 1, pages.pageCount());
  last = std::clamp(last, first, pages.pageCount());
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "The printer could not be started.";
    return false;
  }
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  // The height follows the page setup's proportions: 5100 wide for 12240 by 15840 gives 6600.
  const QRectF target(0, 0, paper.width(), paper.width() * page.height / page.width);
  bool firstPage = true;
  // Copies come out as whole sets (1, 2, 1, 2); a count below 1 prints one.
  for (int copy = 0; copy < std::max(1, copies); ++copy)
    for (int n = first; n <= last; ++n) {
      // Called between pages, also from one copy to the next, so no blank sheet starts or ends the
      // job.
      if (!firstPage) printer.newPage();
      firstPage = false;
      pages.paintPage(painter, n, target);
    }
  painter.end();
  return true;
}

}  // namespace kr::designer::ui
