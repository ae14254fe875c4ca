/*
 * Reads the import request and its sheet name from the command line; text that does not match
 * gives the defaults of a normal start.
 */
#include "main/CommandLine.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::main {

namespace {
constexpr std::string_view kImportSheet = "ImportSheet";
}

CommandLine parseCommandLine(std::string_view text) {
  CommandLine line;
  if (text.size() < kImportSheet.size() ||
      platform::UCase(text.substr(0, kImportSheet.size())) != platform::UCase(kImportSheet))
    return line;
  line.importSheet = true;
  const auto first = text.find(':');
  if (first == std::string_view::npos) return line;
  const auto rest = text.substr(first + 1);
  // "ImportSheet:Spring:7" gives "Spring"; without a second ":" the whole rest is the name.
  line.sheetName = std::string(rest.substr(0, rest.find(':')));
  return line;
}

bool isUsableSheetName(std::string_view sheetName) { return sheetName.empty() || platform::isSafeFileName(sheetName); }

}  // namespace kr::main
