#pragma once
// The type-ahead box of a grid (MSearchText, TSearchText): it shows what was typed so far of the
// search and hands the keys typed into it to the grid's key handlers. It sits in the name
// column's header cell, right of the caption; the caption is left-aligned there so that both
// can be read.
#include <QLineEdit>
#include <string>

namespace kr::platform {
class GridView;
}

namespace kr::main {

class TypeAheadBox : public QLineEdit {
  Q_OBJECT

 public:
  TypeAheadBox(const char* name, QWidget* parent);

  const std::string& searchText() const { return searchText_; }
  // Adds a typed character to the search; a key that cannot extend it empties the search and
  // gives false.
  bool extend(int keyAscii);
  void clearSearch();
  // In the header cell of column nameCol, or hidden when the column does not show (hidden,
  // scrolled away, no such column, or the grid not shown within `frame`).
  void place(platform::GridView& view, long nameCol, const QWidget& frame);

 signals:
  // Every key typed into the search, which lapses 3 seconds after the last one.
  void keyTyped();
  // A key pressed in the box: keyDown first, then, unless swallowed, keyPress with its character.
  void keyDown(int key, bool* swallow);
  void keyPress(int keyAscii, bool* swallow);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string searchText_;
};

}  // namespace kr::main
