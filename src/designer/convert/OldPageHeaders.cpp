#include "designer/convert/OldPageHeaders.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include "designer/store/PageId.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "sheeteditor/SheetHandOver.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeaderExtension = ".web";
// The files of an old page that follow its header to the padded name.
constexpr std::array<std::string_view, 7> kPageExtensions{".web", ".ssb", ".ssf", ".ssh", ".sst", ".htm", ".txt"};

// Renames without ever replacing an existing file.
bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a hard link fails on an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
}

std::optional<fs::path> existingPageFile(const fs::path& folder, std::string_view stem, std::string_view extension) {
  const fs::path file = platform::resolveInFolder(folder, std::string(stem) + std::string(extension));
  std::error_code error;
  if (fs::is_regular_file(file, error)) return file;
  return std::nullopt;
}

// Moves the page's files from the old stem to the new; false (nothing moved) when the new name
// already has a record or the header itself cannot move.
bool movePageFiles(const fs::path& folder, const fs::path& header, std::string_view oldStem, std::string_view newStem) {
  if (existingPageFile(folder, newStem, ".webs")) return false;
  if (!moveWithoutReplacing(header, folder / (std::string(newStem) + std::string(kHeaderExtension)))) return false;
  for (std::string_view extension : kPageExtensions) {
    if (extension == kHeaderExtension) continue;
    if (const std::optional<fs::path> file = existingPageFile(folder, oldStem, extension))
      moveWithoutReplacing(*file, folder / (std::string(newStem) + std::string(extension)));
  }
  return true;
}

bool convertHeader(const fs::path& folder, fs::path header) {
  const std::string name = header.filename().string();
  const std::string oldStem = name.substr(0, name.size() - kHeaderExtension.size());
  const std::string stem = paddedPageId(oldStem);
  if (stem != oldStem) {
    if (!movePageFiles(folder, header, oldStem, stem)) return false;
    header = folder / (stem + std::string(kHeaderExtension));
  }
  const std::optional<sheeteditor::OldPageHeader> values = sheeteditor::readOldPageHeader(header);
  if (!values) return false;
  if (platform::EqualsText((*values)[3], "HTML")) {
    if (const std::optional<fs::path> page = existingPageFile(folder, stem, ".HTML"))
      shared::CopyFile(*page, folder / (stem + ".HTM"));
  }
  if (!sheeteditor::writeRecordOfOldHeader(folder / (stem + ".webs"), stem, *values)) return false;
  std::error_code ignored;
  fs::remove(header, ignored);
  return true;
}

}  // namespace

std::string paddedPageId(std::string_view id) {
  std::string padded(id);
  if (padded.size() < kPageIdLength && padded.ends_with('}'))
    padded.insert(padded.size() - 1, kPageIdLength - padded.size(), 'X');
  return padded;
}

int convertOldPageHeaders(const fs::path& dataFolder, const ConversionProgress& progress) {
  const std::vector<fs::path> headers = shared::matchingFiles(dataFolder / "*}.web");
  int converted = 0;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (progress) progress(static_cast<long>(i + 1), static_cast<long>(headers.size()));
    if (convertHeader(dataFolder, headers[i])) ++converted;
  }
  return converted;
}

}  // namespace kr::designer
