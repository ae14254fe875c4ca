/*
 * Lists a folder's regular files through one filter and deletes from such a list. The list is
 * complete before the first delete, so the folder is not changed while it is being read.
 */
#include "designer/store/PageFiles.h"

#include <system_error>

#include "designer/store/PageId.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

bool beginsWithId(const std::string& name, std::string_view pageId, bool withExtension) {
  if (name.size() < pageId.size() || !platform::EqualsText(std::string_view(name).substr(0, pageId.size()), pageId))
    return false;
  // With an extension asked for, "<id>.webs" passes and the picture "<id>01.jpg" does not; a name
  // that is just the id passes too.
  return !withExtension || name.size() == pageId.size() || name[pageId.size()] == '.';
}

template <class Keep>
std::vector<fs::path> regularFiles(const fs::path& folder, Keep keep) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // A separate error code lets an entry whose type cannot be read be skipped; an error of the
    // walk itself ends it with the files found so far.
    std::error_code typeError;
    if (it->is_regular_file(typeError) && keep(it->path().filename().string())) found.push_back(it->path());
  }
  return found;
}

int removeAll(const std::vector<fs::path>& files) {
  int removed = 0;
  for (const fs::path& file : files) {
    std::error_code ignored;
    if (fs::remove(file, ignored)) ++removed;
  }
  return removed;
}

}  // namespace

std::vector<fs::path> pageFiles(const fs::path& folder, std::string_view pageId, bool withExtension) {
  // Without this check an empty id would match every file, and removePageFiles would empty the
  // folder.
  if (!isPageId(pageId)) return {};
  return regularFiles(folder, [&](const std::string& name) { return beginsWithId(name, pageId, withExtension); });
}

int removePageFiles(const fs::path& folder, std::string_view pageId) { return removeAll(pageFiles(folder, pageId)); }

int removeFolderFiles(const fs::path& folder) {
  return removeAll(regularFiles(folder, [](const std::string&) { return true; }));
}

}  // namespace kr::designer
