/*
 * Lays the designer's own pages into the data folder, each through layPage, which copies the files
 * and then, for the forum page alone, has the customer number filled in.
 */
#include "designer/startup/ProgramPages.h"

#include <filesystem>
#include <string>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "shared/TextRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

void fillCustomer(const fs::path& file, long customer) {
  const auto text = shared::ReadWholeFile(file);
  if (!text) return;
  // The marker includes the "=", so it is put back with the digits: "=#####" becomes "=01234" for
  // customer 1234. A file without the marker is not written again.
  const std::string filled = shared::ReplaceText(*text, kCustomerMarker, "=" + customerNumberText(customer), 2);
  if (filled != *text) platform::writeFileAtomically(file, filled);
}

void layPage(const SiteFolders& folders, std::string_view pageId, const long* customer) {
  const std::string id(pageId);
  const fs::path record = platform::resolveInFolder(folders.data, id + ".webs");
  // An existing record is kept, so what it holds about the page survives a new start. The page
  // copies below are replaced, which brings the marker back and lets a changed customer number in.
  if (!fs::exists(record)) shared::CopyFileBinary(platform::resolveInFolder(folders.templates, id + ".webs"), record);
  for (const char* extension : {".htm", ".html"}) {
    const fs::path copy = platform::resolveInFolder(folders.data, id + extension);
    shared::CopyFileBinary(platform::resolveInFolder(folders.templates, id + extension), copy);
    if (customer && fs::exists(copy)) fillCustomer(copy, *customer);
  }
}

}  // namespace

void refreshProgramPages(const SiteFolders& folders, long customer, bool handicapProductInstalled) {
  layPage(folders, kForumPageId, &customer);
  if (handicapProductInstalled) layPage(folders, kHandicapLoginPageId, nullptr);
}

}  // namespace kr::designer
