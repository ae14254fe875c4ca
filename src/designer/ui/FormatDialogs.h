#pragma once
// The editor's own small format dialogs: picture size, paragraph, tab positions, named
// styles, find and replace, table lines. Each answers nothing when cancelled.
#include <QTextFormat>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "designer/document/RichDocument.h"

class QTextCursor;
class QTextEdit;
class QWidget;

namespace kr::designer::ui {

// Width and height of a picture in pixels of the document.
std::optional<std::pair<double, double>> imageSizeDialog(QWidget* parent, double width, double height);
// "Paragraph": alignment, indents and spacing in inches.
std::optional<QTextBlockFormat> paragraphFormatDialog(QWidget* parent, const QTextBlockFormat& current);
// "Tabs": tab positions in inches, one per line.
std::optional<QList<QTextOption::Tab>> tabPositionsDialog(QWidget* parent, const QList<QTextOption::Tab>& current);
// "Styles": the named styles of the document (made from the paragraph at the cursor,
// deleted) and the one to apply: its paragraph and character formats.
std::optional<std::pair<QTextBlockFormat, QTextCharFormat>> namedStylesDialog(QWidget* parent,
                                                                              std::vector<NamedStyle>& styles,
                                                                              const QTextCursor& cursor);
// "Find" / "Replace" over the text area; replacements run between before() and after().
void findReplaceDialog(QWidget* parent, QTextEdit& text, bool replace, const std::function<void()>& before,
                       const std::function<void()>& after);
// "Table Properties": the width of the table's lines in points (0: none).
std::optional<int> tableBorderDialog(QWidget* parent, int border);

}  // namespace kr::designer::ui
