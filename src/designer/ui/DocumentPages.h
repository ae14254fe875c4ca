#pragma once
// The one page painter of the document editor: a copy of the document laid out on the
// pages of its page setup, painted page by page onto the screen preview, the printer or a
// PDF, paragraph frames included.
#include <QRectF>
#include <memory>
#include <string>

#include "designer/document/RichDocument.h"

class QPainter;
class QPrinter;
class QTextDocument;

namespace kr::designer::ui {

class DocumentPages {
 public:
  DocumentPages(const QTextDocument& document, const PageSetup& page);
  ~DocumentPages();

  int pageCount() const;
  const PageSetup& page() const { return page_; }
  // Paints page n (from 1) scaled into the target rectangle, white paper and all.
  void paintPage(QPainter& painter, int page, const QRectF& target) const;

 private:
  std::unique_ptr<QTextDocument> layout_;
  PageSetup page_;
};

// Prints pages first..last (kept inside the page count), copies times, as one job of the
// given name. False with a description when the printer could not be started.
bool printDocumentPages(const DocumentPages& pages, QPrinter& printer, int first, int last, int copies,
                        const std::string& jobName, std::string& error);

// Lines of paragraph frames and, for tables without lines of their own and when asked,
// the dotted grid lines of their cells, over the laid-out document.
void paintParagraphFrames(QPainter& painter, const QTextDocument& document);
void paintTableGridLines(QPainter& painter, const QTextDocument& document);

}  // namespace kr::designer::ui
