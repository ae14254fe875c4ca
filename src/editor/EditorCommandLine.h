#pragma once
// The editor program's command line "<product code>:<customer number>:<sheet>", as the main
// program writes it: "KR:01234:working" opens the item it has just handed over in VNData,
// "KR:01234:" a new sheet. The code and the customer number go on to the upload hand-over.
#include <optional>
#include <string>
#include <string_view>

namespace kr::editor {

struct EditorCommandLine {
  std::string productCode;
  std::string customerNumber;  // without one leading "A" (either case)
  std::string sheet;           // base name of the item in VNData; "" for a new sheet
  bool operator==(const EditorCommandLine&) const = default;
};

// Splits the line at ":"; missing fields read as empty ("KR" alone gives a new sheet).
// Nothing for an empty line: the program then ends at once.
std::optional<EditorCommandLine> readEditorCommandLine(std::string_view line);

}  // namespace kr::editor
