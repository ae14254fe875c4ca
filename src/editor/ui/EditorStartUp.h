#pragma once
// The editor program's start: the command line read first (an empty one ends the program
// without a window), then VNData under the program folder, GlobalMachineConfig.xml alone,
// the font record, the conversion of old page headers, and the window with the sheet the
// command line names, shown maximised.
//
// The old headers are converted before the first sheet loads, so a page opened from the
// command line is never renamed under the open editor.
#include <filesystem>
#include <memory>
#include <string_view>

#include "shared/AllProgramsClass.h"
#include "editor/ui/SpreadSheetEditorForm.h"

namespace kr::editor::ui {

struct EditorStartOptions {
  sheeteditor::SheetDocument::StoreDialog storeDialog;  // empty: the saved-report list window
  std::function<void()> endProgram;                     // empty: the event loop ends
};

std::unique_ptr<SpreadSheetEditorForm> startEditor(const std::filesystem::path& programFolder,
                                                   std::string_view commandLine, shared::AllProgramsClass& fonts,
                                                   EditorStartOptions options = {});

// The editor's data folder, VNData in the program folder, created when missing.
std::filesystem::path editorDataFolder(const std::filesystem::path& programFolder);

}  // namespace kr::editor::ui
