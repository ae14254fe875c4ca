/*
 * Finds menu captions by number and keeps two stacks of step kinds, one for undo and one for redo.
 * The codes from nextUndo and nextRedo are the ones the caption functions take. The stacks know
 * nothing of the document itself, so the caller must report each new step, undo and redo as it
 * happens, or the captions will name the wrong action.
 */
#include "designer/document/UndoCaptions.h"

#include <map>

namespace kr::designer {

namespace {

struct Captions {
  const char* undo;
  const char* redo;
};

// Built at the first call and kept from then on. An empty text marks a code that is used on the
// other side only.
const std::map<int, Captions>& captions() {
  static const std::map<int, Captions> table{
      {0, {"Nothing to undo", "Nothing to redo"}},
      {1, {"Undo insert text", ""}},
      {2, {"Undo delete text", ""}},
      {3, {"Undo format text", ""}},
      {10, {"", "Redo insert text"}},
      {11, {"", "Redo delete text"}},
      {12, {"", "Redo format text"}},
      {15, {"Undo insert style", "Redo insert style"}},
      {16, {"Undo delete style", "Redo delete style"}},
      {17, {"Undo style attributes", "Redo style attributes"}},
      {18, {"Undo style", "Redo style"}},
      {19, {"Undo insert images", "Redo insert images"}},
      {20, {"Undo delete images", "Redo delete images"}},
      {21, {"Undo image attributes", "Redo image attributes"}},
      {22, {"Undo table attributes", "Redo table attributes"}},
      {23, {"Undo insert table", "Redo insert table"}},
      {24, {"Undo delete table column", "Redo delete table column"}},
      {25, {"Undo insert table column", "Redo insert table column"}},
      {26, {"Undo delete table rows", "Redo delete table rows"}},
      {27, {"Undo insert table rows", "Redo insert table rows"}},
      {28, {"Undo character formatting", "Redo character formatting"}},
      {29, {"Undo paragraph formatting", "Redo paragraph formatting"}},
      {30, {"Undo bullets and numbering", "Redo bullets and numbering"}},
      {31, {"Undo text field attributes", "Redo text field attributes"}},
      {32, {"Undo insert text field", "Redo insert text field"}},
      {33, {"Undo delete text field", "Redo delete text field"}},
      {34, {"Undo replace", "Redo replace"}},
  };
  return table;
}

}  // namespace

std::string undoCaption(int code) {
  const auto found = captions().find(code);
  return found == captions().end() ? "" : found->second.undo;
}

std::string redoCaption(int code) {
  const auto found = captions().find(code);
  return found == captions().end() ? "" : found->second.redo;
}

void UndoKinds::pushed(int kind) {
  undo_.push_back(kind);
  redo_.clear();
}

void UndoKinds::undone() {
  // back() on an empty vector is undefined, so an undo without a step is ignored.
  if (undo_.empty()) return;
  // The kind moves over unchanged; nextRedo alone turns it into a redo code. A redo can therefore
  // push it back as it was.
  redo_.push_back(undo_.back());
  undo_.pop_back();
}

void UndoKinds::redone() {
  if (redo_.empty()) return;
  undo_.push_back(redo_.back());
  redo_.pop_back();
}

void UndoKinds::clear() {
  undo_.clear();
  redo_.clear();
}

// With no step left this gives 0, whose caption is "Nothing to undo".
int UndoKinds::nextUndo() const { return undo_.empty() ? kNothing : undo_.back(); }

int UndoKinds::nextRedo() const {
  if (redo_.empty()) return kNothing;
  const int kind = redo_.back();
  // The text kinds have redo codes of their own, 9 higher: kind 2 gives 11. Other kinds use one
  // code for both directions, so 28 stays 28.
  return kind >= kInsertText && kind <= kFormatText ? kind + 9 : kind;
}

}  // namespace kr::designer
