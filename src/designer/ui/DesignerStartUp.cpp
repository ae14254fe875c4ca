/*
 * Builds the running designer in a fixed order and hands its two owned parts back to the caller.
 * Both early returns come before the site folders are checked and before a window exists, so they
 * leave nothing to undo there.
 */
#include "designer/ui/DesignerStartUp.h"

#include "designer/ui/SitePages.h"

#include "designer/store/SiteFolders.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/SingleInstance.h"
#include "shared/FileRoutines.h"
#include "shared/ui/RepairFilesWindow.h"

namespace kr::designer::ui {

namespace {

constexpr const char* kInstanceTitle = "Vantor";

}  // namespace

std::optional<DesignerProgram> startDesigner(const std::filesystem::path& programFolder, std::string_view commandLine) {
  DesignerProgram program;
  // The instance object goes into program at once: an early return destroys it with the struct,
  // and on success it lives as long as the caller keeps the result.
  program.instance = std::make_unique<platform::SingleInstance>(kInstanceTitle);
  if (program.instance->otherCopyRunning()) {
    platform::showMessage("You are already running the Vantor", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    program.instance->activateOtherCopy();
    return std::nullopt;
  }
  // Tested before the unclean-exit check, which would leave its markers behind otherwise.
  const std::optional<DesignerCommandLine> command = readDesignerCommandLine(commandLine);
  if (!command) return std::nullopt;
  const SiteFolders folders = siteFolders(programFolder);
  shared::RepairFilesWindow::RepairCheckToSeeIfNeeded("VN", folders.data);
  shared::RepairFilesWindow::RepairCheckToSeeIfNeeded("VN", folders.website);
  const bool handicapInstalled = shared::FileExists(platform::resolveInFolder(programFolder, "ARV.exe"));

  program.window = std::make_unique<WebDesign>();
  program.window->setCommandLine(*command);
  program.window->SetDataPath(programFolder);
  program.window->setHandicapProductInstalled(handicapInstalled);
  plugSitePages(*program.window);
  program.instance->listen(program.window.get());
  // The command line, data folder and pages are handed over first, so they are already in place
  // when loadWindow runs.
  program.window->loadWindow();
  program.window->showMaximized();
  return program;
}

}  // namespace kr::designer::ui
