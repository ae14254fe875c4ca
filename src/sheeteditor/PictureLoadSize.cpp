/*
 * Lets the user pick a picture, checks its size, copies it if asked and names it in a grid cell;
 * also converts the picture names of a whole grid between whole and folder-relative paths.
 * PictureLoadInToGrid gives up with "X" at the first step that fails, so the cell is changed last.
 * picturesRelativeTo and picturesInFolder undo each other for files inside the folder; both pass
 * their rule to renamePictures, which walks the cells.
 */
#include "sheeteditor/PictureLoadSize.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

namespace {

bool sameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // A size that can't be read comes back as the largest uintmax_t, which differs from a real size;
  // if both fail, error is still set. Either way the files count as different.
  if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// Gives every picture cell the name `rename` makes of its file.
template <class Rename>
void renamePictures(platform::GridModel& grid, Rename rename) {
  for (long row = 1; row <= grid.MaxRows(); ++row)
    for (long col = 1; col <= grid.MaxCols(); ++col) {
      const platform::CellStyle& style = grid.style(col, row);
      if (style.type != platform::CellType::Picture || style.picture.empty()) continue;
      const std::string renamed = rename(fs::path(style.picture)).string();
      if (renamed != style.picture)
        grid.applyStyle(platform::GridRange::cell(col, row), [&](platform::CellStyle& s) { s.picture = renamed; });
    }
}

}  // namespace

void picturesRelativeTo(platform::GridModel& grid, const fs::path& folder) {
  std::error_code error;
  const fs::path base = fs::absolute(folder, error).lexically_normal();
  renamePictures(grid, [&](const fs::path& picture) {
    if (picture.is_relative()) return picture;
    const fs::path inside = picture.lexically_normal().lexically_relative(base);
    // For the folder /data, /data/pics/a.gif becomes pics/a.gif, while /other/a.gif would become
    // ../other/a.gif and so keeps its whole path. The result is empty when the roots differ, as
    // with two drives.
    if (inside.empty() || *inside.begin() == "..") return picture;
    return inside;
  });
}

void picturesInFolder(platform::GridModel& grid, const fs::path& folder) {
  std::error_code error;
  const fs::path base = fs::absolute(folder, error).lexically_normal();
  renamePictures(grid, [&](const fs::path& picture) {
    return picture.is_relative() ? (base / picture).lexically_normal() : picture;
  });
}

// Dividing as double keeps the fraction for CLng to round; an integer division would cut 1,536
// bytes (1.5 KB) to 1 instead of 2.
long pictureKilobytes(std::uintmax_t bytes) { return platform::CLng(static_cast<double>(bytes) / 1024.0); }

std::string pictureTooBigMessage(long kilobytes, long maxKilobytes) {
  return "This picture (" + std::to_string(kilobytes) +
         "KB in size) is too big to load. Picture must be smaller than " + std::to_string(maxKilobytes) +
         "KB to load. The picture is probably in a high resolution format for printing to paper. You need to save it "
         "in a format (lower resolution) for displaying on a web page.";
}

fs::path copyPictureInto(const fs::path& picture, const fs::path& folder) {
  std::error_code error;
  const std::string stem = picture.stem().string();
  const std::string extension = picture.extension().string();
  // The names tried are logo.gif, then logo-2.gif up to logo-999.gif; when all are taken by
  // different files the result is empty.
  for (int n = 1; n < 1000; ++n) {
    const fs::path target =
        folder / (n == 1 ? picture.filename().string() : stem + "-" + std::to_string(n) + extension);
    if (fs::exists(target, error)) {
      if (fs::equivalent(picture, target, error) || sameBytes(picture, target)) return target;
      continue;
    }
    if (!fs::copy_file(picture, target, error)) return {};
    return target;
  }
  return {};
}

std::string PictureLoadInToGrid(platform::GridModel& workingGrid, const fs::path& dataPath, long maxFileSize,
                                bool copyFileFlag, platform::Prompter& prompter) {
  platform::FileDialogRequest request;
  request.title = "Insert Picture";
  request.filter = "Insert Picture|*.gif;*.jpg;*.jpeg|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg;*.jpeg";
  const std::optional<std::string> answer = prompter.chooseFile(request);
  if (!answer || answer->empty()) return "X";
  fs::path file = *answer;
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(file, error);
  if (error) return "X";
  const long kilobytes = pictureKilobytes(bytes);
  // The rounded size is compared: with a limit of 150, 154,112 bytes (150.5 KB) round to 150 and
  // pass, while 154,113 bytes round to 151 and are refused.
  if (kilobytes > maxFileSize) {
    platform::MessageRequest tooBig;
    tooBig.text = pictureTooBigMessage(kilobytes, maxFileSize);
    tooBig.title = "Picture too big";
    tooBig.icon = platform::MessageIcon::Information;
    prompter.message(tooBig);
    return "X";
  }
  if (copyFileFlag) {
    file = copyPictureInto(file, dataPath);
    if (file.empty()) return "X";
  }
  const platform::GridRange block = selectedBlock(workingGrid);
  workingGrid.applyStyle(platform::GridRange::cell(block.col1, block.row1), [&](platform::CellStyle& s) {
    s.type = platform::CellType::Picture;
    // The name is made whole, as picturesInFolder leaves the names in memory; picturesRelativeTo
    // shortens it for saving.
    s.picture = fs::absolute(file, error).string();
    s.pictureStretch = false;
  });
  return file.filename().string();
}

}  // namespace kr::sheeteditor
