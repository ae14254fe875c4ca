// The fuzzer's bytes as a settings document: opened as at start-up (a damaged one is kept
// aside and rebuilt), then read, changed, sorted and saved.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <unistd.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/XMLClass.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = fs::temp_directory_path() / ("kr-fuzz-settings-" + std::to_string(::getpid()));
  // Many runs a second are wanted, so the document is told not to pause between retries.
  kr::shared::XMLClass::SetRetryPauses(false);
  std::error_code ignored;
  // Each run starts in an empty folder, or the damaged documents kept aside by earlier runs would
  // pile up.
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  const fs::path file = folder / "GlobalMachineConfig.xml";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // In place before the document is opened, since a damaged file may already raise a prompt there.
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  kr::shared::XMLClass document;
  kr::shared::openSettingsDocument(document, file, "globalmachineconfig");
  (void)document.data("*", "fontsheet");
  (void)document.dataNumber("*", "backup/files");
  (void)document.dataDate("*", "lastrun");
  (void)document.NumberOfNodes("*", "*");
  (void)document.NumberOfAttributes("*", "*");
  (void)document.NodeName("*", "*");
  (void)document.dataXML("*", "*");
  // From here on the calls change the document: they sort, swap, set, add and delete nodes one
  // after another, so each works on what the last one left.
  document.SortNodes("*/*", "*");
  (void)document.SwapNodes("*", "*", 1);
  (void)document.Setdata("*", "fontlabel", 0, "Tahoma");
  (void)document.Setdata("*/backup/files", "item", 1, "a");
  (void)document.SetdataXML("*", 2, "<added/>");
  (void)document.dataDeleteNode("*", "*");
  (void)document.XMLDocumentAsText();
  // Saving comes last, so that it writes the changed tree and not just the one that was read.
  document.SaveFile();
  return 0;
}
