#pragma once
// The elements of the settings documents that the online services program reads and writes,
// declared as the suite's other settings are (shared/Settings.h): backup and restore, and the
// handicap website synchronisation. Those other programs share are in services/OnlineSettings.h.
#include "shared/Settings.h"

namespace kr::online::settings {

// Backup and restore: the stamp of the last backup run, "TZ" to leave the site designer's
// data out, and the options of the backup window (under "backup").
inline constexpr shared::TextSetting lastbackup{shared::SettingsDocument::GlobalMachine, "*", "lastbackup", ""};
inline constexpr shared::TextSetting websitetool{shared::SettingsDocument::GlobalMachine, "*", "websitetool", ""};
inline constexpr shared::TextSetting backupTo{shared::SettingsDocument::GlobalMachine, "*/backup", "to", ""};
inline constexpr shared::TextSetting backupLocation{shared::SettingsDocument::GlobalMachine, "*/backup", "location",
                                                    ""};
inline constexpr shared::FlagSetting pncheck{shared::SettingsDocument::GlobalMachine, "*/backup", "pncheck", false};
inline constexpr shared::FlagSetting avcheck{shared::SettingsDocument::GlobalMachine, "*/backup", "avcheck", false};
inline constexpr shared::FlagSetting krcheck{shared::SettingsDocument::GlobalMachine, "*/backup", "krcheck", false};
inline constexpr shared::FlagSetting vncheck{shared::SettingsDocument::GlobalMachine, "*/backup", "vncheck", false};
inline constexpr shared::TextSetting restoreto{shared::SettingsDocument::GlobalMachine, "*/backup", "restoreto", ""};
inline constexpr shared::TextSetting restoreFrom{shared::SettingsDocument::GlobalMachine, "*/backup", "from", ""};
inline constexpr shared::TextSetting restorelocation{shared::SettingsDocument::GlobalMachine, "*/backup",
                                                     "restorelocation", ""};
// The handicap website synchronisation. In the handicap product's data settings: the website's
// host as the last login gave it, the recalculation option and the time of the last complete
// run ("mm/dd/yyyy hh:mm am/pm"). In its machine settings: the next step of the run (1 to 8)
// and this computer's copies of the site password and site key (never shown or logged).
inline constexpr shared::TextSetting website{shared::SettingsDocument::Data, "*", "website", ""};
inline constexpr shared::TextSetting calculatehandicaps{shared::SettingsDocument::Data, "*", "calculatehandicaps", ""};
inline constexpr shared::TextSetting lastsynch{shared::SettingsDocument::Data, "*", "lastsynch", ""};
inline constexpr shared::NumberSetting processnumber{shared::SettingsDocument::Machine, "*", "processnumber", 1};
inline constexpr shared::TextSetting avpassword{shared::SettingsDocument::Machine, "*", "avpassword", ""};
inline constexpr shared::TextSetting avkey{shared::SettingsDocument::Machine, "*", "avkey", ""};

}  // namespace kr::online::settings
