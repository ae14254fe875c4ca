#pragma once
// Which fonts the updater's windows take from the font record: entry 1 for grids and lists,
// entry 2 for the other controls, and the default font for the progress bars. A blank entry
// (spaces or zero bytes) stands for the default font; "Internal Font" in entry 1 or 2 keeps
// the fonts the windows were designed with.
#include <optional>
#include <string>

namespace kr::shared {
class AllProgramsClass;
}

namespace kr::updater {

inline constexpr const char* kDefaultFont = "MS Sans Serif";

struct UpdaterFonts {
  std::string listFont;
  std::string labelFont;
  std::string progressFont = kDefaultFont;
};

// The fonts to apply; none when the record keeps the designed fonts.
std::optional<UpdaterFonts> updaterFonts(const shared::AllProgramsClass& record);

}  // namespace kr::updater
