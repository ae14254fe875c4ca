// The document editor's hyperlink fields: inserted, changed and removed through the link
// dialog, and shown in the link colour.
#include "designer/ui/DocumentEditor.h"

#include <QTextBlock>
#include <QTextCursor>

#include "designer/document/DocumentLinks.h"
#include "designer/ui/DocumentTextArea.h"
#include "designer/ui/TextDocumentBridge.h"
#include "platform/ui/QtText.h"
#include "sheeteditor/ui/WebLink.h"

namespace kr::designer::ui {

namespace {

// The stretch of the hyperlink field at the cursor: its start and end, or nothing.
std::optional<std::pair<int, int>> fieldAt(const QTextCursor& cursor) {
  // The search stays within the cursor's paragraph.
  const QTextBlock block = cursor.block();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position();
    const int end = start + fragment.length();
    // Both ends count as inside, so a cursor directly before or after the link still finds it.
    if (!fragment.charFormat().isAnchor() || cursor.position() < start || cursor.position() > end) continue;
    // Where two links touch, the later one wins: with fields 3 to 7 and 7 to 12, a cursor at 7
    // passes over the first and finds the second.
    if (cursor.position() == end && cursor.position() != start) {
      auto next = it;
      ++next;
      if (!next.atEnd() && next.fragment().charFormat().isAnchor()) continue;
    }
    const QVariant field = fragment.charFormat().property(kFieldProperty);
    const QString href = fragment.charFormat().anchorHref();
    // Differing formatting, such as one bold word, splits a field into several fragments. The
    // stretch is widened to all fragments in the paragraph with the same field number and address.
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

// Text without a field number reads as 0, so the first field of a document gets 1 and later ones
// get one more than the highest in use.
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
  // The selection is dropped, so the link is looked up, or a new one inserted, at the cursor's
  // position alone.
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
      // A new link takes on the formatting at the cursor and gets a fresh field number. A changed
      // one keeps the format and number it had.
      QTextCharFormat format = cursor.charFormat();
      if (field) {
        target.setPosition(field->first);
        target.setPosition(field->second, QTextCursor::KeepAnchor);
        // The format has to be read before the text is removed, as it would no longer be found
        // afterwards.
        format = target.charFormat();
        target.removeSelectedText();
      } else {
        target.setPosition(cursor.position());
        format.setProperty(kFieldProperty, nextFieldNumber(*TXTextControl1->document()));
      }
      format.setAnchor(true);
      format.setAnchorHref(platform::qs(address));
      target.insertText(platform::qs(dialog.linkText()), format);
    });
  } else if (dialog.Action() == "Remove" && field) {
    edit(kDeleteTextField, [&] {
      QTextCursor target(TXTextControl1->document());
      target.setPosition(field->first);
      target.setPosition(field->second, QTextCursor::KeepAnchor);
      QTextCharFormat plain;
      plain.setAnchor(false);
      plain.setAnchorHref(QString());
      // Zero is also what `nextFieldNumber` reads for text without a field, so the removed link no
      // longer counts there.
      plain.setProperty(kFieldProperty, 0);
      plain.setFontUnderline(false);
      plain.clearForeground();
      target.mergeCharFormat(plain);
    });
  }
  // Runs whatever the dialog's outcome, so a link just inserted or changed gets the link colour
  // and underline.
  HighlightHyperlinks();
}

void DocumentEditor::HighlightHyperlinks() {
  QTextDocument* document = TXTextControl1->document();
  const int keep = TXTextControl1->textCursor().selectionStart();
  // The stretches are collected before any formatting, because merging formats can split or join
  // the fragments the iterator walks over.
  std::vector<std::pair<int, int>> links;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor())
        links.emplace_back(it.fragment().position(), it.fragment().position() + it.fragment().length());
  const bool wasReadOnly = TXTextControl1->isReadOnly();
  // Without links no edit is made, and a read-only document is not touched.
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
  // The old position is held within the document. Any selection collapses to its start.
  restored.setPosition(std::min(keep, document->characterCount() - 1));
  TXTextControl1->setTextCursor(restored);
}

}  // namespace kr::designer::ui
