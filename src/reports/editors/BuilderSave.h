#pragma once
// What the view and layout builders find when asked to save: ready, refused with a notice,
// or a question to ask before replacing another file.
#include <string>

namespace kr::reports {

struct BuilderSave {
  enum class Outcome { Ready, Refused, AskReplace };
  Outcome outcome = Outcome::Ready;
  std::string name;  // the name to save under
  std::string text;  // the notice or the question
  std::string title;
  bool showColumns = false;  // the notice is about the chosen columns
};

// Opening a builder: ready to edit, a copy of a permanent view or layout (name emptied), or
// a file that could not be loaded (chosen list empty).
enum class BuilderOpening { Ready, PermanentCopy, Unreadable };

}  // namespace kr::reports
