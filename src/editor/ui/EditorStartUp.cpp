/*
 * Turns a command line into a shown editor window. The product code and customer number go to the
 * upload caller, the sheet name and again the product code to the load. The returned pointer owns
 * the window, so the caller has to hold it while the event loop runs.
 */
#include "editor/ui/EditorStartUp.h"

#include <system_error>

#include "designer/convert/OldPageHeaders.h"
#include "editor/EditorCommandLine.h"
#include "platform/runtime/ProgramFolder.h"
#include "sheeteditor/BlankSheetTemplate.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::editor::ui {

std::filesystem::path editorDataFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = platform::resolveInFolder(programFolder, "VNData");
  std::error_code ignored;
  // A failure is dropped here and the path is returned all the same.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

std::unique_ptr<SpreadSheetEditorForm> startEditor(const std::filesystem::path& programFolder,
                                                   std::string_view commandLine, shared::AllProgramsClass& fonts,
                                                   EditorStartOptions options) {
  const std::optional<EditorCommandLine> command = readEditorCommandLine(commandLine);
  // Leaves before any folder is created or settings document opened.
  if (!command) return nullptr;
  const std::filesystem::path dataFolder = editorDataFolder(programFolder);
  shared::OpenConfigFiles("", dataFolder);
  fonts.GetMasterRecord();
  designer::convertOldPageHeaders(dataFolder);
  sheeteditor::layBlankSheetTemplate(dataFolder / "templates");

  auto window =
      std::make_unique<SpreadSheetEditorForm>(sheeteditor::UploadCaller{command->productCode, command->customerNumber},
                                              std::move(options.storeDialog), std::move(options.endProgram));
  // An empty sheet name is passed on as it is and stands for a new sheet.
  window->LoadSpreadSheet(dataFolder, command->sheet, command->productCode);
  window->showMaximized();
  return window;
}

}  // namespace kr::editor::ui
