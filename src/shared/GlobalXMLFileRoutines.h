#pragma once
// The three settings documents every program opens at start, and the helpers the form
// bindings share. Code reads and writes their elements through the table in Settings.h.
#include <filesystem>
#include <string>
#include <string_view>

#include "shared/XMLClass.h"

namespace kr::shared {

// Opens "GlobalMachineConfig.xml" in the program folder and, for a non-empty product code,
// <code>"MachineConfig.xml" in the program folder and <code>"DataConfig.xml" in dataFolder.
// A missing or damaged file is rebuilt empty after a notice; a damaged one is first kept
// aside as "<name>.damaged-<stamp>". When the rebuilt file cannot be written, the notice says
// so and the program goes on with the empty document in memory. All three are opened with
// FileSharing on.
void OpenConfigFiles(std::string_view productCode, const std::filesystem::path& dataFolder);
// Lays down the same documents empty, as an installation does: silently, and only those that
// are not there yet.
void CreateEmptyConfigFiles(std::string_view productCode, const std::filesystem::path& dataFolder);
// True when none of the product's own settings documents is there (with a product code its
// machine and data documents, else the global one): the product was never installed in these
// folders, and its first start lays them down as the installation would.
bool ConfigFilesNeverLaidDown(std::string_view productCode, const std::filesystem::path& dataFolder);
void SaveConfigFiles();
// Saves pending changes and releases the documents.
void CloseConfigFiles();

// The three documents (unbound, empty documents until OpenConfigFiles).
XMLClass& globalMachineConfig();
XMLClass& machineConfig();
XMLClass& dataConfig();

// Check box state text: "y" ticked (1), "b" grayed (2), anything else clear (0).
int TextToCheckBox(std::string_view text);
std::string CheckBoxToText(int checkBoxValue);

// Opens one document as OpenConfigFiles does (notice, kept-aside copy, empty rebuild with
// the given root element); used for each of the three.
void openSettingsDocument(XMLClass& document, const std::filesystem::path& path, std::string_view rootElement);

}  // namespace kr::shared
