#pragma once
// Outside text (a player's name, an address, a file name, a page name) shown in a window is
// shown as it is: a label never reads it as rich text, and a caption that marks shortcuts
// with "&" keeps every "&" of it.
#include <QLabel>
#include <string_view>

namespace kr::platform {

// Every label of the suite: plain text only, so "<b>" in a name is shown, not obeyed.
class TextLabel : public QLabel {
 public:
  explicit TextLabel(QWidget* parent = nullptr);
  explicit TextLabel(const QString& text, QWidget* parent = nullptr);
};

// The caption of a button, check box, tab or menu item that holds outside text: each "&"
// doubled, so that it shows instead of marking the next letter as a shortcut.
QString captionText(std::string_view text);

// A tool tip holding outside text. A tip takes any text that looks like markup as markup:
// such a text is written out as rich text with the text escaped; any other stays as it is.
QString tipText(const QString& text);

}  // namespace kr::platform
