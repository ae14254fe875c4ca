/*
 * Keeps the three settings documents of the running program in one shared set and opens, saves and
 * closes them together. settingsDocuments pairs each document with its path and root element, and
 * opening, creating and the check for earlier files all walk that list. Opening reads a file or,
 * when that fails, moves it aside and starts an empty document, so the program has something to
 * work with either way. The accessors return references into the set, which must not be kept
 * across CloseConfigFiles.
 */
#include "shared/GlobalXMLFileRoutines.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::shared {

namespace fs = std::filesystem;

namespace {

// Each pointer starts with a fresh document and is not null, so the accessors can be called even
// before OpenConfigFiles.
struct ConfigFiles {
  std::unique_ptr<XMLClass> global = std::make_unique<XMLClass>();
  std::unique_ptr<XMLClass> machine = std::make_unique<XMLClass>();
  std::unique_ptr<XMLClass> data = std::make_unique<XMLClass>();
};

// Built on first use, so it does not depend on the order in which other static objects are set up.
ConfigFiles& configFiles() {
  static ConfigFiles files;
  return files;
}

// Opens the file; an existing file that does not read is tried again for a moment, in case
// a program that does not replace it whole is just writing it.
bool openWithRetries(XMLClass& document, const fs::path& path) {
  // With pauses on, five attempts have four waits of 40 ms between them, at most 160 ms in sleep;
  // with pauses off there is one attempt and no wait.
  const int attempts = XMLClass::RetryPauses() ? 5 : 1;
  for (int attempt = 1;; ++attempt) {
    if (document.OpenFile(path)) return true;
    std::error_code error;
    // A missing file ends the loop at once, since waiting is meant for a file that is there but
    // does not read yet.
    if (attempt == attempts || !fs::exists(path, error)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
}

// Starts the document empty, with only its root element, and writes it; false when the file
// could not be written.
bool writeEmptyDocument(XMLClass& document, const fs::path& path, std::string_view rootElement) {
  std::error_code error;
  // The folder may not exist yet on a first start, and the save below would then fail. An error
  // here is not reported separately; it shows in the result of SaveFile.
  fs::create_directories(path.parent_path(), error);
  document.NewFile(path, "<" + std::string(rootElement) + "/>");
  return document.SaveFile();
}

std::string whyNotWritten(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return "a folder of that name is in the way";
  return "the folder " + path.parent_path().string() + " cannot be written";
}

// The document pointer is borrowed from the shared set and is valid until CloseConfigFiles
// replaces that set. The root element is a view of a string literal and needs no owner.
struct SettingsDocument {
  XMLClass* document;
  fs::path path;
  std::string_view rootElement;
};

// The documents of a product: the global one, and for a product code its machine and data
// documents.
std::vector<SettingsDocument> settingsDocuments(std::string_view productCode, const fs::path& dataFolder) {
  ConfigFiles& files = configFiles();
  const fs::path programFolder = platform::programFolder();
  // The global document has to stay first: ConfigFilesNeverLaidDown skips the first entry to reach
  // the product's own.
  std::vector<SettingsDocument> documents{
      {files.global.get(), programFolder / "GlobalMachineConfig.xml", "globalmachineconfig"}};
  if (productCode.empty()) return documents;
  const std::string code(productCode);
  // Code "XY" gives XYMachineConfig.xml in the program folder; its companion XYDataConfig.xml goes
  // to the data folder.
  documents.push_back({files.machine.get(), programFolder / (code + "MachineConfig.xml"), "memachineconfig"});
  documents.push_back({files.data.get(), dataFolder / (code + "DataConfig.xml"), "medataconfig"});
  return documents;
}

}  // namespace

void openSettingsDocument(XMLClass& document, const fs::path& path, std::string_view rootElement) {
  if (!openWithRetries(document, path)) {
    // Must come before the empty document is written, which goes to the same path and would
    // replace the damaged content. For a missing file the result is empty and the notice mentions
    // no kept copy.
    const fs::path kept = keepDamagedAside(path);
    std::string notice = "Important data file (" + path.string() + ") is missing or corrupt!  ";
    if (writeEmptyDocument(document, path, rootElement))
      notice += "The software rebuilt an empty file to work with.";
    else
      notice += "The software could not rebuild it (" + whyNotWritten(path) +
                "); it works with empty settings, and settings changed now are not kept.";
    if (!kept.empty()) notice += "  The damaged file was kept as " + kept.string() + ".";
    platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
  document.SetFileSharing(true);
}

void OpenConfigFiles(std::string_view productCode, const fs::path& dataFolder) {
  for (const SettingsDocument& settings : settingsDocuments(productCode, dataFolder))
    openSettingsDocument(*settings.document, settings.path, settings.rootElement);
}

void CreateEmptyConfigFiles(std::string_view productCode, const fs::path& dataFolder) {
  for (const SettingsDocument& settings : settingsDocuments(productCode, dataFolder)) {
    std::error_code error;
    // An existing file is left untouched, and so is one whose existence cannot be determined.
    if (fs::exists(settings.path, error) || error) continue;
    // A separate document is used for writing, so the ones in the shared set keep their contents.
    XMLClass empty;
    writeEmptyDocument(empty, settings.path, settings.rootElement);
  }
}

bool ConfigFilesNeverLaidDown(std::string_view productCode, const fs::path& dataFolder) {
  const std::vector<SettingsDocument> documents = settingsDocuments(productCode, dataFolder);
  // The global document is shared by the programs of the suite; a product's own are its trace.
  const auto own = productCode.empty() ? documents.begin() : documents.begin() + 1;
  // A path that cannot be checked counts as present, so the answer is true only when each file
  // looked at is surely missing. With an empty product code that is the global file itself.
  return std::none_of(own, documents.end(), [](const SettingsDocument& settings) {
    std::error_code error;
    return fs::exists(settings.path, error) || error;
  });
}

void SaveConfigFiles() {
  ConfigFiles& files = configFiles();
  files.global->SaveFile();
  files.machine->SaveFile();
  files.data->SaveFile();
}

// The old documents are destroyed and fresh ones take their place. No SaveFile is called here, so
// SaveConfigFiles has to come first when changes are to be kept.
void CloseConfigFiles() { configFiles() = ConfigFiles(); }

XMLClass& globalMachineConfig() { return *configFiles().global; }
XMLClass& machineConfig() { return *configFiles().machine; }
XMLClass& dataConfig() { return *configFiles().data; }

// The comparison is exact: "Y", an empty text and anything else unknown give 0, the unchecked
// state.
int TextToCheckBox(std::string_view text) {
  if (text == "y") return 1;
  if (text == "b") return 2;
  return 0;
}

// Values other than 1 and 2 become "n", so 0, 1 and 2 survive the way to text and back, while a 7
// returns as 0.
std::string CheckBoxToText(int checkBoxValue) {
  if (checkBoxValue == 1) return "y";
  if (checkBoxValue == 2) return "b";
  return "n";
}

}  // namespace kr::shared
