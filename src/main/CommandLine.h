#pragma once
// The command line of the main program, taken as one text: empty or "X" for a normal start,
// or "ImportSheet:<sheet name>" (the first 11 characters compared without regard to case,
// further ":" fields ignored) for the import of downloaded signups.
#include <string>
#include <string_view>

namespace kr::main {

struct CommandLine {
  bool importSheet = false;
  std::string sheetName;  // the second ":" field; empty when there is none
};

CommandLine parseCommandLine(std::string_view text);

// The sheet name comes from downloaded data and names the file "XML\<sheet>.imp": it may
// be empty (the import then works without a settings file) or a single safe file name.
bool isUsableSheetName(std::string_view sheetName);

}  // namespace kr::main
