/*
 * Fills a templates folder with the record and the four part grids of the blank sheet, writing
 * just what is absent. Each file is checked by itself, so a template that is partly there is
 * completed.
 */
#include "sheeteditor/BlankSheetTemplate.h"

#include <string>
#include <system_error>

#include "platform/grid/GridFile.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetPartDefaults.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using reports::OpenSaveWebReports;

namespace {

// A lookup that fails with an error counts as missing too, so the file is then written.
bool missing(const fs::path& folder, const std::string& name) {
  std::error_code ignored;
  return !fs::exists(platform::resolveInFolder(folder, name), ignored);
}

std::string record() {
  return "<?xml version=\"1.0\"?>\r\n<webpage><onweb>N</onweb><file>" + std::string(kBlankSheetTemplate) +
         "</file><fromprogram></fromprogram><name></name><type>" + std::string(OpenSaveWebReports::kTypeSpreadsheet) +
         "</type><comments></comments></webpage>\r\n";
}

}  // namespace

bool layBlankSheetTemplate(const fs::path& templatesFolder) {
  std::error_code ignored;
  fs::create_directories(templatesFolder, ignored);
  const std::string base(kBlankSheetTemplate);
  bool ok = true;
  const std::string recordName = base + std::string(OpenSaveWebReports::kRecordExtension);
  if (missing(templatesFolder, recordName)) ok = platform::writeFileAtomically(templatesFolder / recordName, record());
  for (int part : {kHead, kTitle, kBody, kFoot}) {
    const std::string name = base + std::string(kPartExtensions[part]);
    // The save stands before "&& ok", so the remaining parts are still tried after a failure,
    // while one failure keeps the result false.
    if (missing(templatesFolder, name))
      ok = platform::saveGridFile(defaultSheetPart(part), templatesFolder / name).ok && ok;
  }
  return ok;
}

}  // namespace kr::sheeteditor
