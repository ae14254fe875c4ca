#pragma once
// Measures a picture file: its size in pixels and its length in kilobytes (rounded, halves
// to even). False, with the out values 0, when the file is no picture that reads.
#include <filesystem>

namespace kr::sheeteditor::ui {

bool PictureGetXYSize(const std::filesystem::path& picturefile, long& X, long& Y, long& filelength);

}  // namespace kr::sheeteditor::ui
