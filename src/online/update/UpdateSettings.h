#pragma once
// The elements of a product's machine file that the program update reads and writes.
#include "shared/Settings.h"

namespace kr::online::settings {

inline constexpr shared::TextSetting updatecheckeddate{shared::SettingsDocument::Machine, "*", "updatecheckeddate", ""};
inline constexpr shared::TextSetting release{shared::SettingsDocument::Machine, "*", "release", ""};
inline constexpr shared::TextSetting updatelocalfiles{shared::SettingsDocument::Machine, "*", "updatelocalfiles", ""};

}  // namespace kr::online::settings
