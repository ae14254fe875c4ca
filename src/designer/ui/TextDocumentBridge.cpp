/*
 * Converts between the designer's RichDocument and Qt's QTextDocument, in both directions. Filler
 * writes paragraphs, tables and pictures through a cursor, and Reader walks the frames to collect
 * them again. Both use the paired format functions, so a property added to one direction needs its
 * counterpart in the other. What Qt has no property for (style name, frame, field number) travels
 * in custom format properties. Frame room is added to Qt's paragraph margins and noted beside
 * them, so that reading can take it out again.
 */
#include "designer/ui/TextDocumentBridge.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include "designer/document/ParagraphFrames.h"
#include "platform/ui/QtText.h"

#include <cstdlib>
#include <map>

namespace kr::designer::ui {

namespace {

using platform::qs;
// Rounds to the nearest twip, so that small floating-point errors from the pixel conversion do not
// shift a value by one.
long twips(double pixels) { return std::lround(pixels * kTwipsPerPixel); }

QColor colourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }
// Drops the alpha byte that QColor adds: 0xffff8000 becomes 0xff8000, the form colourOf() takes.
std::uint32_t rgbOf(const QColor& colour) { return static_cast<std::uint32_t>(colour.rgb()) & 0xffffffu; }

}  // namespace

// Sets just the properties the run asks for. Whatever is left unset falls back to the document's
// defaults, and charFormatOf() can tell it was unset.
QTextCharFormat textCharFormat(const CharFormat& format) {
  QTextCharFormat result;
  if (!format.font.empty()) result.setFontFamilies({qs(format.font)});
  if (format.pointSize > 0) result.setFontPointSize(format.pointSize);
  if (format.bold) result.setFontWeight(QFont::Bold);
  if (format.italic) result.setFontItalic(true);
  if (format.underline) result.setFontUnderline(true);
  if (format.strikeout) result.setFontStrikeOut(true);
  if (format.baseline != Baseline::Normal)
    result.setVerticalAlignment(format.baseline == Baseline::Superscript ? QTextCharFormat::AlignSuperScript
                                                                         : QTextCharFormat::AlignSubScript);
  if (format.colour) result.setForeground(colourOf(*format.colour));
  if (format.background) result.setBackground(colourOf(*format.background));
  return result;
}

// Reads back what textCharFormat() writes. Font, size and colours are taken only where the
// property is present, so inherited defaults do not turn into explicit formatting.
CharFormat charFormatOf(const QTextCharFormat& format) {
  CharFormat result;
  if (format.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = format.fontFamilies().toStringList();
    // One family is kept; fallback families after the first are dropped.
    if (!families.isEmpty()) result.font = families.first().toStdString();
  }
  if (format.hasProperty(QTextFormat::FontPointSize)) result.pointSize = format.fontPointSize();
  // Qt weights are a scale: bold and heavier count as bold, demi-bold does not.
  result.bold = format.fontWeight() >= QFont::Bold;
  result.italic = format.fontItalic();
  result.underline = format.fontUnderline();
  result.strikeout = format.fontStrikeOut();
  result.baseline = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? Baseline::Superscript
                    : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? Baseline::Subscript
                                                                                    : Baseline::Normal;
  // A brush without a style paints nothing, so it counts as no colour.
  if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
    result.colour = rgbOf(format.foreground().color());
  if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
    result.background = rgbOf(format.background().color());
  return result;
}

QTextBlockFormat textBlockFormat(const ParagraphFormat& format) {
  QTextBlockFormat result;
  // Indexed by the enumerator's value, so this order must follow the order of Alignment.
  static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  result.setAlignment(kAlign[static_cast<int>(format.alignment)]);
  result.setLeftMargin(pixels(format.leftIndent));
  result.setRightMargin(pixels(format.rightIndent));
  result.setTextIndent(pixels(format.firstIndent));
  result.setTopMargin(pixels(format.spaceBefore));
  result.setBottomMargin(pixels(format.spaceAfter));
  if (!format.style.empty()) result.setProperty(kStyleProperty, qs(format.style));
  // Without a frame the properties stay away, and intProperty() then reads them as 0.
  if (format.frame.style) {
    result.setProperty(kFrameStyleProperty, format.frame.style);
    result.setProperty(kFrameWidthProperty, static_cast<int>(format.frame.lineWidth));
    result.setProperty(kFrameDistanceProperty, static_cast<int>(format.frame.distance));
  }
  // A multiple is measured in 240ths of a line: 360 gives 360 * 100 / 240 = 150 percent. Otherwise
  // the value is a height in twips, where a negative one means exactly that height and a positive
  // one at least that height.
  if (format.lineSpacing && format.lineMultiple)
    result.setLineHeight(std::abs(format.lineSpacing) * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
  else if (format.lineSpacing)
    result.setLineHeight(pixels(std::abs(format.lineSpacing)),
                         format.lineSpacing < 0 ? QTextBlockFormat::FixedHeight : QTextBlockFormat::MinimumHeight);
  if (!format.tabStops.empty()) {
    QList<QTextOption::Tab> tabs;
    for (const long stop : format.tabStops) tabs.append(QTextOption::Tab(pixels(stop), QTextOption::LeftTab));
    result.setTabPositions(tabs);
  }
  if (format.pageBreakBefore) result.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  // Has to come after the margins and frame properties are set, as it reads both.
  fitFrameRoom(result);
  return result;
}

// Makes the margins hold the paragraph's own spacing plus the room its frame needs. The room added
// last time is noted in two properties and taken off first, so repeated calls do not pile up. With
// spacing 10 and room 4 the margin is 14; a second call gives 14 - 4 + 4 = 14, and a new room of 6
// gives 14 - 4 + 6 = 16.
void fitFrameRoom(QTextBlockFormat& format) {
  const FrameRoom room = frameRoom(format.intProperty(kFrameStyleProperty), format.intProperty(kFrameWidthProperty),
                                   format.intProperty(kFrameDistanceProperty));
  // A format not fitted before has no noted room; doubleProperty() then gives 0 and the margin is
  // taken as pure spacing.
  const double spaceBefore = format.topMargin() - format.doubleProperty(kFrameRoomTopProperty);
  const double spaceAfter = format.bottomMargin() - format.doubleProperty(kFrameRoomBottomProperty);
  format.setTopMargin(spaceBefore + pixels(room.top));
  format.setBottomMargin(spaceAfter + pixels(room.bottom));
  format.setProperty(kFrameRoomTopProperty, pixels(room.top));
  format.setProperty(kFrameRoomBottomProperty, pixels(room.bottom));
}

// Merges the format into every selected paragraph, then fits the frame room block by block, since
// the paragraphs may differ in spacing and frame and one shared margin would not suit them.
void mergeParagraphFormat(QTextCursor& cursor, const QTextBlockFormat& format) {
  cursor.mergeBlockFormat(format);
  QTextDocument* document = cursor.document();
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
    QTextBlockFormat fitted = block.blockFormat();
    fitFrameRoom(fitted);
    // Blocks that already fit are left alone, which avoids needless document changes.
    if (fitted != block.blockFormat()) QTextCursor(block).setBlockFormat(fitted);
    // The last block is compared after it has been handled, so it is included; without a selection
    // the loop covers just the cursor's block.
    if (block == last) break;
  }
}

// Undoes textBlockFormat(). List membership is not part of a block format's plain values, so the
// overload that takes a block adds it.
ParagraphFormat paragraphFormatOf(const QTextBlockFormat& format) {
  ParagraphFormat result;
  // The mask removes vertical flags, which would otherwise mix with the horizontal choice.
  const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
  result.alignment = align & Qt::AlignHCenter   ? Alignment::Center
                     : align & Qt::AlignRight   ? Alignment::Right
                     : align & Qt::AlignJustify ? Alignment::Justify
                                                : Alignment::Left;
  result.leftIndent = twips(format.leftMargin());
  result.rightIndent = twips(format.rightMargin());
  result.firstIndent = twips(format.textIndent());
  // The noted frame room is subtracted, so the stored spacing is the paragraph's own and does not
  // grow with each load and save.
  result.spaceBefore = twips(format.topMargin() - format.doubleProperty(kFrameRoomTopProperty));
  result.spaceAfter = twips(format.bottomMargin() - format.doubleProperty(kFrameRoomBottomProperty));
  result.style = format.stringProperty(kStyleProperty).toStdString();
  result.frame = {format.intProperty(kFrameStyleProperty), format.intProperty(kFrameWidthProperty),
                  format.intProperty(kFrameDistanceProperty)};
  switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      // 150 percent gives 150 * 240 / 100 = 360. Exactly 240 is single spacing and is stored as no
      // spacing at all.
      result.lineSpacing = std::lround(format.lineHeight() * 240 / 100);
      result.lineMultiple = result.lineSpacing != 240;
      if (!result.lineMultiple) result.lineSpacing = 0;
      break;
    // The sign tells the two heights apart: negative for fixed, positive for minimum, as
    // textBlockFormat() expects.
    case QTextBlockFormat::FixedHeight: result.lineSpacing = -twips(format.lineHeight()); break;
    case QTextBlockFormat::MinimumHeight: result.lineSpacing = twips(format.lineHeight()); break;
    default: break;
  }
  for (const QTextOption::Tab& tab : format.tabPositions()) result.tabStops.push_back(twips(tab.position));
  result.pageBreakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
  return result;
}

namespace {

// Adds the list data to the block's format. The map is shared by all paragraphs of one reading, so
// paragraphs of the same QTextList get the same id.
ParagraphFormat paragraphFormatOf(const QTextBlock& block, std::map<const QTextList*, int>& lists) {
  // The ui:: is needed: inside this unnamed namespace the plain name finds this overload and hides
  // the outer one.
  ParagraphFormat result = ui::paragraphFormatOf(block.blockFormat());
  if (const QTextList* list = block.textList()) {
    static const std::map<QTextListFormat::Style, ListStyle> kStyles{
        {QTextListFormat::ListDecimal, ListStyle::Decimal},
        {QTextListFormat::ListUpperAlpha, ListStyle::UpperAlpha},
        {QTextListFormat::ListLowerAlpha, ListStyle::LowerAlpha},
        {QTextListFormat::ListUpperRoman, ListStyle::UpperRoman},
        {QTextListFormat::ListLowerRoman, ListStyle::LowerRoman}};
    const auto found = kStyles.find(list->format().style());
    // Styles outside the table, such as circle or square, become plain bullets.
    result.list = found == kStyles.end() ? ListStyle::Bullet : found->second;
    // Ids count from 1 in the order lists are met. emplace() leaves a known list's entry alone, so
    // its first id stays.
    auto [entry, added] = lists.emplace(list, static_cast<int>(lists.size()) + 1);
    result.listId = entry->second;
    result.listLevel = std::max(1, list->format().indent());
  }
  return result;
}

// The array is indexed by the enumerator's value, so its order must follow ListStyle.
QTextListFormat listFormatOf(ListStyle style) {
  static const QTextListFormat::Style kStyles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
                                                   QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerAlpha,
                                                   QTextListFormat::ListUpperRoman, QTextListFormat::ListLowerRoman,
                                                   QTextListFormat::ListDisc};
  QTextListFormat format;
  format.setStyle(kStyles[static_cast<int>(style)]);
  return format;
}

class Filler {
 public:
  // Registers every picture up front, in source order, so a run's picture number n finds its name
  // at index n - 1.
  Filler(QTextDocument& resources, const RichDocument& source) : source_(source) {
    for (const Picture& picture : source.pictures) pictureNames_.push_back(addPictureResource(resources, picture));
  }

  // Writes the paragraph into the cursor's block, which is empty.
  void paragraph(QTextCursor& cursor, const Paragraph& paragraph) {
    // A new block joins the list of the block it was split from.
    if (QTextList* list = cursor.block().textList()) list->remove(cursor.block());
    // setBlockFormat() replaces the whole format instead of merging, so nothing carries over from
    // the paragraph this block was split from.
    cursor.setBlockFormat(textBlockFormat(paragraph.format));
    // Clears the character format that the new block took from the one before it.
    cursor.setBlockCharFormat(QTextCharFormat());
    if (paragraph.format.list != ListStyle::None) {
      // Paragraphs with the same list id continue one list, so their numbering runs on. If the
      // style differs, a new list is started and takes over the id for the paragraphs that follow.
      const auto found = lists_.find(paragraph.format.listId);
      if (found != lists_.end() && found->second->format().style() == listFormatOf(paragraph.format.list).style())
        found->second->add(cursor.block());
      else
        lists_[paragraph.format.listId] = cursor.createList(listFormatOf(paragraph.format.list));
    }
    for (const Run& run : paragraph.runs) {
      QTextCharFormat format = textCharFormat(run.format);
      // A field becomes a Qt anchor; its number goes into a custom property because an anchor
      // holds just the target.
      if (run.field) {
        format.setAnchor(true);
        format.setAnchorHref(qs(run.target));
        format.setProperty(kFieldProperty, run.field);
      }
      // Picture numbers start at 1. With 0 or a number past the end the run is written as text.
      if (run.picture > 0 && static_cast<std::size_t>(run.picture) <= pictureNames_.size()) {
        const Picture& picture = source_.pictures[static_cast<std::size_t>(run.picture) - 1];
        QTextImageFormat image;
        // Merging the run's format in keeps a picture's link and character formatting, while the
        // format remains an image format.
        image.merge(format);
        image.setName(pictureNames_[static_cast<std::size_t>(run.picture) - 1]);
        // A size of 0 is left unset, so Qt uses the picture's own size.
        if (picture.width) image.setWidth(pixels(picture.width));
        if (picture.height) image.setHeight(pixels(picture.height));
        cursor.insertImage(image);
        continue;
      }
      QString text = qs(run.text);
      // insertText() would start a new paragraph at a line feed; a line separator breaks the line
      // within the same block.
      text.replace('\n', QChar::LineSeparator);
      cursor.insertText(text, format);
    }
  }

  // Inserts the table at the cursor and leaves the cursor in the block after it, ready for the
  // next paragraph.
  void table(QTextCursor& cursor, const Table& table) {
    const int rows = static_cast<int>(table.rows.size());
    // The first row sets the column count, and the loops below index every row by it, so no row
    // may be shorter.
    const int columns = rows ? static_cast<int>(table.rows[0].size()) : 0;
    if (!rows || !columns) return;
    QTextTableFormat format;
    format.setBorder(table.border);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* inserted = cursor.insertTable(rows, columns, format);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        QTextCursor cell = inserted->cellAt(row, column).firstCursorPosition();
        const auto& paragraphs = table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].paragraphs;
        for (std::size_t p = 0; p < paragraphs.size(); ++p) {
          // A new cell already holds one empty block, so a block is inserted from the second
          // paragraph on.
          if (p) cell.insertBlock();
          paragraph(cell, paragraphs[p]);
        }
      }
    // The last position is still inside the table; one block further on is the text that follows
    // it.
    cursor = inserted->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
  }

 private:
  // Held by reference, so the source must outlive the filler.
  const RichDocument& source_;
  std::vector<QString> pictureNames_;
  std::map<int, QTextList*> lists_;
};

class Reader {
 public:
  explicit Reader(const QTextDocument& document) : document_(document) {}

  // Can be used once per Reader, as the result is moved out at the end.
  RichDocument run() {
    frame(document_.rootFrame(), result_.blocks);
    // A document always ends in an empty block after a table; it is not content.
    if (!result_.blocks.empty()) {
      // Only an empty paragraph directly after a table is dropped: table, empty becomes table,
      // while text, empty keeps both.
      const auto* last = std::get_if<Paragraph>(&result_.blocks.back());
      if (last && last->runs.empty() && result_.blocks.size() > 1 &&
          std::holds_alternative<Table>(result_.blocks[result_.blocks.size() - 2]))
        result_.blocks.pop_back();
    }
    return std::move(result_);
  }

 private:
  // Walks the frame's contents in document order. Frames that are not tables are flattened: their
  // blocks join the same list as the surrounding text.
  void frame(const QTextFrame* frame, std::vector<Block>& blocks) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
      if (const QTextFrame* child = it.currentFrame()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
          blocks.emplace_back(readTable(*table));
        else
          this->frame(child, blocks);
      } else {
        blocks.emplace_back(paragraph(it.currentBlock()));
      }
    }
  }

  // Gives every row the same number of cells, which is the shape Filler::table() relies on.
  Table readTable(const QTextTable& table) {
    Table result;
    result.border = static_cast<int>(std::lround(table.format().border()));
    for (int row = 0; row < table.rows(); ++row) {
      std::vector<TableCell> cells;
      for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        TableCell readCell;
        // Blocks that begin at or before the cell's last position belong to the cell, so an empty
        // cell still yields one empty paragraph.
        for (QTextBlock block = cell.firstCursorPosition().block();
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
          readCell.paragraphs.push_back(paragraph(block));
        cells.push_back(std::move(readCell));
      }
      result.rows.push_back(std::move(cells));
    }
    return result;
  }

  // Turns the block's fragments into runs. Pictures get a run of their own, and neighbouring text
  // with equal formatting is joined.
  Paragraph paragraph(const QTextBlock& block) {
    Paragraph result;
    result.format = paragraphFormatOf(block, lists_);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      CharFormat chars = charFormatOf(format);
      // 0 means no link. An anchor without a field number, such as one that came from elsewhere,
      // counts as field 1.
      const int field = format.isAnchor() ? std::max(1, format.intProperty(kFieldProperty)) : 0;
      const std::string target = field ? format.anchorHref().toStdString() : std::string();
      if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        // Equal images side by side share one fragment with one character per image, so each
        // character becomes its own run.
        for (int i = 0; i < fragment.length(); ++i) {
          Run run = pictureRun(picture(image), chars);
          run.field = field;
          run.target = target;
          // Without a picture the run has nothing to show and is left out.
          if (run.picture) result.runs.push_back(std::move(run));
        }
        continue;
      }
      QString text = fragment.text();
      // Reverses the replacement made in Filler::paragraph().
      text.replace(QChar::LineSeparator, '\n');
      text.replace(QChar::Nbsp, QChar(0xA0));
      Run run = linkRun(text.toStdString(), chars, field, target);
      if (!result.runs.empty()) {
        Run& last = result.runs.back();
        // Qt may split text at differences the designer does not store. Joining "ab" and "cd" with
        // the same format, field and target gives one run "abcd"; picture runs are not joined.
        if (!last.picture && last.format == run.format && last.field == run.field && last.target == run.target) {
          last.text += run.text;
          continue;
        }
      }
      result.runs.push_back(std::move(run));
    }
    return result;
  }

  // The picture of an image format, added to the document's pictures (1-based); 0 when
  // its picture cannot be had.
  int picture(const QTextImageFormat& image) {
    // The image format holds just a name; the picture itself is looked up among the document's
    // resources.
    const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(image.name()));
    Picture picture;
    QByteArray bytes;
    if (resource.userType() == QMetaType::QByteArray) bytes = resource.toByteArray();
    const std::string raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string type = pictureTypeOf(raw);
    // PNG and JPEG bytes are taken over unchanged, so saving again costs no quality. Everything
    // else is decoded and stored as PNG.
    if (type == "png" || type == "jpg") {
      picture.type = type;
      picture.bytes = raw;
    } else {
      QImage decoded;
      if (resource.userType() == QMetaType::QImage)
        decoded = resource.value<QImage>();
      else if (resource.userType() == QMetaType::QPixmap)
        decoded = resource.value<QPixmap>().toImage();
      else if (!bytes.isEmpty())
        decoded.loadFromData(bytes);
      if (decoded.isNull()) return 0;
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      decoded.save(&buffer, "PNG");
      picture.type = "png";
      picture.bytes.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    // Without an explicit size the width and height are not set here, and Filler then leaves the
    // size to Qt.
    if (image.hasProperty(QTextFormat::ImageWidth)) picture.width = twips(image.width());
    if (image.hasProperty(QTextFormat::ImageHeight)) picture.height = twips(image.height());
    result_.pictures.push_back(std::move(picture));
    // The size after the push is the new picture's 1-based number.
    return static_cast<int>(result_.pictures.size());
  }

  const QTextDocument& document_;
  RichDocument result_;
  // Shared by body text and table cells, so list ids are unique across the whole document.
  std::map<const QTextList*, int> lists_;
};

}  // namespace

// Stores the picture's bytes in the document under a new name and returns that name for use in an
// image format. The counter is kept as a property of the document, so later calls continue it:
// picture:1, then picture:2, without replacing a picture already in use.
QString addPictureResource(QTextDocument& document, const Picture& picture) {
  const int serial = document.property("krPictureSerial").toInt() + 1;
  document.setProperty("krPictureSerial", serial);
  const QString name = QString("picture:%1").arg(serial);
  // This QByteArray constructor copies the bytes, so the Picture may go away afterwards.
  document.addResource(QTextDocument::ImageResource, QUrl(name),
                       QByteArray(picture.bytes.data(), static_cast<qsizetype>(picture.bytes.size())));
  return name;
}

// Replaces all of the target's content. When resources is given, pictures are registered and
// numbered there instead, and the image names in the target refer to that document.
void fillTextDocument(QTextDocument& target, const RichDocument& source, QTextDocument* resources) {
  // Clearing comes before the Filler is made, because it also drops resources and the Filler's
  // constructor adds the pictures.
  target.clear();
  // Turning undo off empties the history and keeps the filling out of it, so the user cannot undo
  // back into a half-filled document.
  target.setUndoRedoEnabled(false);
  Filler filler(resources ? *resources : target, source);
  QTextCursor cursor(&target);
  // True while the cursor stands in an empty block that the next paragraph can use: at the start
  // and after a table. For paragraph, paragraph, table, paragraph a block is inserted just before
  // the second paragraph.
  bool atFreshBlock = true;
  for (const Block& block : source.blocks) {
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
      if (!atFreshBlock) cursor.insertBlock();
      filler.paragraph(cursor, *paragraph);
      atFreshBlock = false;
    } else {
      // A table put at the end of a paragraph follows that paragraph.
      filler.table(cursor, std::get<Table>(block));
      atFreshBlock = true;
    }
  }
  target.setUndoRedoEnabled(true);
  // Filling marks the document as modified, so the flag is cleared last.
  target.setModified(false);
}

RichDocument richDocumentOf(const QTextDocument& source) { return Reader(source).run(); }

}  // namespace kr::designer::ui
