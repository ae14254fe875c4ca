/*
 * Cleans up around the export of a document page and copies the files of ready-made HTML pages.
 * For a document page the first step must run before the export, since it deletes pictures that
 * the export may have made, and the second after it, since it works on the exported files.
 */
#include "designer/pages/DocumentPage.h"

#include <string>

#include "designer/build/DocumentHtml.h"
#include "designer/store/PageFiles.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

bool hasExtension(const fs::path& file, std::string_view extension) {
  return platform::EqualsText(file.extension().string(), extension);
}

}  // namespace

void prepareDocumentBuild(const SiteFolders& folders, std::string_view pageId) {
  std::error_code ignored;
  for (const fs::path& old : pageFiles(folders.website, pageId))
    if (hasExtension(old, ".png")) fs::remove(old, ignored);
}

bool finishDocumentBuild(const SiteFolders& folders, std::string_view pageId) {
  // The id becomes part of paths that are overwritten and removed below, so anything else is
  // turned away first.
  if (!isPageId(pageId)) return false;
  std::error_code error;
  const fs::path images = folders.website / (std::string(pageId) + "_Images");
  // A page without pictures may have no such folder; its HTML is still tidied.
  if (fs::is_directory(images, error)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(images, error)) {
      if (!entry.is_regular_file(error)) continue;
      if (shared::CopyFileBinary(entry.path(), folders.website / entry.path().filename()))
        fs::remove(entry.path(), error);
    }
    fs::remove_all(images, error);
  }
  const fs::path page = folders.website / (std::string(pageId) + ".htm");
  std::optional<std::string> html = shared::ReadWholeFile(page);
  if (!html) return false;
  tidyDocumentHtml(*html);
  return platform::writeFileAtomically(page, *html);
}

int copyHtmlPageFiles(const SiteFolders& folders, std::string_view pageId) {
  int copied = 0;
  const std::vector<fs::path> files = pageFiles(folders.data, pageId);
  // The outer loop sets the order: with 7.png and 7.htm in the list, the .htm file is copied
  // first. A failed copy is not counted, and the rest go on.
  for (std::string_view extension : {".htm", ".jpg", ".jpeg", ".gif", ".png"})
    for (const fs::path& file : files)
      if (hasExtension(file, extension) && shared::CopyFileBinary(file, folders.website / file.filename())) ++copied;
  return copied;
}

}  // namespace kr::designer
