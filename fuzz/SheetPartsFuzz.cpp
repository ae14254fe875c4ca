// The fuzzer's bytes as one file of a saved sheet (the first byte picks which: the record or a
// part grid or the text body), loaded by the sheet editor and stored again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "sheeteditor/SheetDocument.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using kr::sheeteditor::SheetDocument;

constexpr const char* kExtensions[] = {".webs", ".ssh", ".sst", ".ssb", ".ssf", ".txt"};

// The files of a sheet of the part defaults, stored as "Fuzz": extension -> bytes.
std::map<std::string, std::string> defaultSheetFiles(const fs::path& folder) {
  kr::fuzz::emptyFolder(folder);
  SheetDocument document(kr::platform::prompter(), {});
  document.LoadSpreadSheet(folder, "");
  document.storeCopy(folder / "Fuzz");
  std::map<std::string, std::string> files;
  for (const char* extension : kExtensions) {
    std::ifstream in(folder / (std::string("Fuzz") + extension), std::ios::binary);
    files[extension] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kr::testing::TempFolder folder;
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  static const std::map<std::string, std::string> sheet = defaultSheetFiles(folder / "made");
  const fs::path run = folder / "run";
  kr::fuzz::emptyFolder(run);
  const kr::fuzz::ChosenInput input = kr::fuzz::chooseInput(data, size, std::size(kExtensions));
  for (const auto& [extension, bytes] : sheet) kr::fuzz::writeBytes(run / ("Fuzz" + extension), bytes);
  kr::fuzz::writeBytes(run / (std::string("Fuzz") + kExtensions[input.choice]), input.content);

  SheetDocument document(prompter, {});
  document.LoadSpreadSheet(run, "Fuzz");
  document.storeCopy(run / "Copy");
  return 0;
}
