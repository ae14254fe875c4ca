#pragma once
// The captions of the Undo and Redo commands by the kind of the action they would undo or
// redo, and the kinds of the actions on the editor's undo stack.
//   undoCaption(28) "Undo character formatting", redoCaption(28) "Redo character formatting",
//   undoCaption(1) "Undo insert text", redoCaption(1) "" (typing is redone as kind 10).
#include <string>
#include <vector>

namespace kr::designer {

enum UndoKind : int {
  kNothing = 0,
  kInsertText = 1,
  kDeleteText = 2,
  kFormatText = 3,
  kRedoInsertText = 10,
  kRedoDeleteText = 11,
  kRedoFormatText = 12,
  kInsertStyle = 15,
  kStyleAttributes = 17,
  kStyle = 18,
  kInsertImages = 19,
  kImageAttributes = 21,
  kTableAttributes = 22,
  kInsertTable = 23,
  kDeleteTableColumn = 24,
  kInsertTableColumn = 25,
  kDeleteTableRows = 26,
  kInsertTableRows = 27,
  kCharacterFormatting = 28,
  kParagraphFormatting = 29,
  kBulletsAndNumbering = 30,
  kTextFieldAttributes = 31,
  kInsertTextField = 32,
  kDeleteTextField = 33,
  kReplace = 34,
};

// Empty for a code without a caption.
std::string undoCaption(int code);
std::string redoCaption(int code);

// The kinds of the editor's undo steps, kept beside the text document's own undo stack:
// each step the document records is pushed with its kind; undo moves it to the redo side.
class UndoKinds {
 public:
  void pushed(int kind);  // a new step; clears the redo side
  void undone();
  void redone();
  void clear();
  // The code of the next undo (the step's kind) and of the next redo (10, 11, 12 for the
  // text kinds 1, 2, 3); 0 when there is none.
  int nextUndo() const;
  int nextRedo() const;

 private:
  std::vector<int> undo_;
  std::vector<int> redo_;
};

}  // namespace kr::designer
