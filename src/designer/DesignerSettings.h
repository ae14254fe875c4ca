#pragma once
// The elements of the settings documents that only the site designer reads.
#include "shared/Settings.h"

namespace kr::designer::settings {

// The maker's page about the designer, opened from the notice shown at start.
inline constexpr shared::TextSetting vantorinfopage{shared::SettingsDocument::GlobalMachine, "*", "vantorinfopage",
                                                    "https://www.kestrun.example/vantor"};

}  // namespace kr::designer::settings
