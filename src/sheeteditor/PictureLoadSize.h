#pragma once
// Puts a picture the user picks into a grid cell. The cell names its picture file; the
// sheet keeps a copy of the picture in its data folder, so that moving or deleting the
// original leaves the cell showing. Measuring a picture needs the image reader of the
// windows (ui/PictureSize).
#include <cstdint>
#include <filesystem>
#include <string>

namespace kr::platform {
class GridModel;
class Prompter;
}  // namespace kr::platform

namespace kr::sheeteditor {

// The file's length in kilobytes, rounded with halves to even (153,600 bytes: 150; 154,112
// bytes, 150.5 KB: 150).
long pictureKilobytes(std::uintmax_t bytes);
std::string pictureTooBigMessage(long kilobytes, long maxKilobytes);

// Copies the picture into the folder under its own name, or under a free name
// ("logo-2.gif") when a different file of that name is there; a file of the same name and
// the same bytes is used as it is. The path of the copy, or empty when it could not be made.
std::filesystem::path copyPictureInto(const std::filesystem::path& picture, const std::filesystem::path& folder);

// Picture cells are stored naming their file relative to the folder of the sheet's files
// when it lies inside that folder ("logo.gif" for a copy in the data folder), so a data
// folder moved or restored keeps its pictures; in memory they name the whole path.
void picturesRelativeTo(platform::GridModel& grid, const std::filesystem::path& folder);
void picturesInFolder(platform::GridModel& grid, const std::filesystem::path& folder);

// Asks for a gif or jpeg file; refuses one larger than maxKilobytes (after rounding) with a
// notice; with copyFile copies it into dataPath; makes the first cell of the grid's
// selection a picture cell of it, in proportion. Returns the file name (of the copy when
// one was made) without folder, or "X" when nothing was loaded.
std::string PictureLoadInToGrid(platform::GridModel& workingGrid, const std::filesystem::path& dataPath,
                                long maxFileSize, bool copyFileFlag, platform::Prompter& prompter);

}  // namespace kr::sheeteditor
