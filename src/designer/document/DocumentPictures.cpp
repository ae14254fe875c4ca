/*
 * Checks the size of a picture to be inserted and finds a free file name for its copy.
 */
#include "designer/document/DocumentPictures.h"

#include "sheeteditor/PictureLoadSize.h"

namespace kr::designer {

namespace fs = std::filesystem;

std::optional<std::string> pictureTooBig(std::uintmax_t bytes) {
  const long kilobytes = sheeteditor::pictureKilobytes(bytes);
  if (kilobytes <= kMaxPictureKilobytes) return std::nullopt;
  return sheeteditor::pictureTooBigMessage(kilobytes, kMaxPictureKilobytes);
}

fs::path freePictureFile(const fs::path& folder, const std::string& pageFile, const std::string& extension) {
  for (int n = 1; n <= 1000; ++n) {
    fs::path file = folder / (pageFile + "_img" + std::to_string(n) + extension);
    std::error_code error;
    // A file whose existence cannot be determined does not count as free. Its number is passed
    // over, so a folder that gives an error for each name ends in the empty path.
    if (!fs::exists(file, error) && !error) return file;
  }
  return {};
}

}  // namespace kr::designer
