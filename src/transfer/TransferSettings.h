#pragma once
// The settings file "<window>.DAT" of a transfer window in the main program's data folder:
// one line per saved control, in the window's one ordered list: a whole number for a check
// box, option button or scroll bar (its value) and for a list (its index, -1 none), a quoted
// text for a text box and for each cell of column 2 of a grid's rows 2 to the last.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::transfer {

enum class SettingKind { Value, Text, Index, GridColumn2 };

// One saved control of a window's list: its name and, for a control array, its element.
struct SavedControl {
  std::string_view name;
  SettingKind kind;
  int element = -1;
};

// The saved controls of "AVtoKR", "KRtoAV", "PNtoKR" and "PNtoAV", in file order; empty for
// any other window.
const std::vector<SavedControl>& savedControls(std::string_view window);

// How one line of the file reaches its control. A number binding serves values and indexes,
// a text binding texts and grid cells (a grid is one text binding per row). A setter may
// refuse a value (an index past a list's end): the control then stays as it was.
struct SettingBinding {
  bool isText = false;
  std::function<std::int64_t()> number;
  std::function<void(std::int64_t)> setNumber;
  std::function<std::string()> text;
  std::function<void(const std::string&)> setText;

  static SettingBinding ofNumber(std::function<std::int64_t()> get, std::function<void(std::int64_t)> set);
  static SettingBinding ofText(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

// The file of a window in a folder: "<window>.DAT", found without regard to case.
std::filesystem::path settingsFile(const std::filesystem::path& folder, std::string_view window);

// Writes one line per binding; false when the file cannot be written (the old file, if any,
// stays as it was, and the window closes all the same).
bool SaveSettings(const std::filesystem::path& file, const std::vector<SettingBinding>& bindings);
// Reads one value per binding. A value that is missing or does not read as its kind gives the
// control the last value of that kind read before (0 or empty before the first), so a missing
// file or one of an older layout opens without an error.
void LoadSettings(const std::filesystem::path& file, const std::vector<SettingBinding>& bindings);

}  // namespace kr::transfer
