#pragma once
// The editor's QTextDocument and the page's RichDocument, each made from the other. What
// the text document cannot hold itself travels in user properties of its formats: a
// hyperlink's field number, a paragraph's named style and frame. Pictures are resources of
// the document under "picture:<n>" holding the picture file's bytes.
#include <QTextFormat>

#include "designer/document/RichDocument.h"

class QTextCursor;
class QTextDocument;

namespace kr::designer::ui {

inline constexpr int kFieldProperty = QTextFormat::UserProperty + 1;
inline constexpr int kStyleProperty = QTextFormat::UserProperty + 2;
inline constexpr int kFrameStyleProperty = QTextFormat::UserProperty + 3;
inline constexpr int kFrameWidthProperty = QTextFormat::UserProperty + 4;
inline constexpr int kFrameDistanceProperty = QTextFormat::UserProperty + 5;
// The room of the frame lines that the top and bottom margins hold besides the paragraph's own
// spacing (pixels).
inline constexpr int kFrameRoomTopProperty = QTextFormat::UserProperty + 6;
inline constexpr int kFrameRoomBottomProperty = QTextFormat::UserProperty + 7;

// The document's lengths are pixels of 15 twips (96 to the inch).
inline constexpr double kTwipsPerPixel = 15.0;
inline double pixels(long twips) { return twips / kTwipsPerPixel; }

// Replaces the content of the text document (its undo history is cleared). The pictures
// become resources of `resources` (the target itself when none is given), so a document
// made to be inserted into another can give its pictures to that one.
void fillTextDocument(QTextDocument& target, const RichDocument& source, QTextDocument* resources = nullptr);
// The content of the text document; page and named styles are left empty for the caller.
RichDocument richDocumentOf(const QTextDocument& source);

// Formats one way and the other; the paragraph's list is not part of a block format.
QTextCharFormat textCharFormat(const CharFormat& format);
CharFormat charFormatOf(const QTextCharFormat& format);
QTextBlockFormat textBlockFormat(const ParagraphFormat& format);
ParagraphFormat paragraphFormatOf(const QTextBlockFormat& format);
// Makes the top and bottom margins the paragraph's own spacing plus the room its frame lines
// take now.
void fitFrameRoom(QTextBlockFormat& format);
// Merges a paragraph format into the blocks of the cursor's selection, then fits each
// block's frame room.
void mergeParagraphFormat(QTextCursor& cursor, const QTextBlockFormat& format);

// Adds the picture bytes as a resource and answers its name.
QString addPictureResource(QTextDocument& document, const Picture& picture);

}  // namespace kr::designer::ui
