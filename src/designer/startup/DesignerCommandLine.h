#pragma once
// The site designer's command line "<product code>:<customer number>:<keystrokes>", and the
// programs it starts from it: the caller again at exit, the online services program for a
// backup and for publishing.
//   "KR:A1234:"  -> product "KR", customer 1234, no keystrokes
//   "KR"         -> product "KR", customer 0
#include <optional>
#include <string>
#include <string_view>

#include "platform/process/ProgramNames.h"

namespace kr::designer {

struct DesignerCommandLine {
  std::string ActiveProgram;  // field 0: the calling product's code
  long CustomerIDNum = 0;     // field 1 without one leading "A"; 0 when empty or no number
  std::string KeyBoardMacro;  // field 2: keystrokes for the window once it is up
  std::string line;           // the whole line as given
  bool operator==(const DesignerCommandLine&) const = default;
};

// Nothing for an empty (or blank) line: the program then ends at once.
std::optional<DesignerCommandLine> readDesignerCommandLine(std::string_view line);

// The customer number as the forum page carries it: five digits, "01234".
std::string customerNumberText(long customer);

// The caller started again at exit, by the first two characters of the trimmed line: "KR"
// the main program, "AV" the handicap product, "PN" the league product (each "X"); any other
// line restarts nothing.
std::optional<platform::ProgramStart> callerRestart(std::string_view line);

// "VELMORATOWEB.EXE <first two characters of the line>:<customer>:backup".
platform::ProgramStart backupStart(const DesignerCommandLine& command);
// "VELMORATOWEB.EXE <product code>:<customer>:vntotz".
platform::ProgramStart publishStart(const DesignerCommandLine& command);

}  // namespace kr::designer
