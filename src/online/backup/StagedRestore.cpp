/*
 * Keeps a restore apart from the live data: the constructor derives two sibling paths, prepare
 * fills the staging one, and swapIn exchanges it with the data folder by renaming. Call swapIn
 * only after prepare returned true and the unpacking succeeded.
 */
#include "online/backup/StagedRestore.h"

#include <system_error>

namespace kr::online {

namespace fs = std::filesystem;

namespace {

// A linked data folder is followed to its target; otherwise the renames would move the link and
// leave the real folder behind.
fs::path realFolder(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_symlink(folder, error)) return folder;
  const fs::path target = fs::canonical(folder, error);
  return error ? folder : target;
}

fs::path beside(const fs::path& folder, const char* ending) {
  return folder.parent_path() / (folder.filename().string() + ending);
}

}  // namespace

StagedRestore::StagedRestore(fs::path dataFolder)
    : data_(realFolder(dataFolder)), staging_(beside(data_, ".restoring")), replaced_(beside(data_, ".replaced")) {}

StagedRestore::~StagedRestore() {
  // After a successful swapIn the staging path no longer exists, so this removes nothing.
  std::error_code ignored;
  fs::remove_all(staging_, ignored);
}

bool StagedRestore::prepare() {
  std::error_code error;
  fs::remove_all(staging_, error);
  if (error) return false;
  if (!fs::exists(data_, error)) return fs::create_directories(staging_, error) && !error;
  // Linked files are safe to share: extraction replaces a file by renaming a new one over
  // it, never by writing into it.
  fs::copy(data_, staging_, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
  if (!error) return true;
  // A half-made linked tree goes before the plain copy, which would otherwise fail on files
  // already there.
  fs::remove_all(staging_, error);
  fs::copy(data_, staging_, fs::copy_options::recursive, error);
  return !error;
}

bool StagedRestore::swapIn() {
  std::error_code error;
  fs::remove_all(replaced_, error);
  const bool hadData = fs::exists(data_, error);
  if (hadData) {
    fs::rename(data_, replaced_, error);
    if (error) return false;
  }
  fs::rename(staging_, data_, error);
  if (error) {
    std::error_code ignored;
    // Undoes the first rename, so the old data is back under its own name.
    if (hadData) fs::rename(replaced_, data_, ignored);
    return false;
  }
  fs::remove_all(replaced_, error);
  return true;
}

}  // namespace kr::online
