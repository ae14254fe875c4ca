#pragma once
// The elements of the three settings documents that the code reads or writes, each declared
// once: the document, the parent path ("*" is the root element), the element's name, its
// type and the value read when the element is missing or blank. Call sites read and write
// through the table, never through path strings:
//   readSetting(settings::fontsheet)            -> "MS Sans Serif" when not set
//   writeSetting(settings::fontsheet, "DejaVu Sans")
// A new element is one more line in the table, under its document.
#include <string>
#include <string_view>

#include "shared/GlobalXMLFileRoutines.h"

namespace kr::shared {

enum class SettingsDocument { GlobalMachine, Machine, Data };

template <class T>
struct Setting {
  SettingsDocument document;
  std::string_view path;
  std::string_view element;
  T fallback;
};

using TextSetting = Setting<std::string_view>;
using NumberSetting = Setting<double>;
using FlagSetting = Setting<bool>;  // stored as check-box text: "y" set, anything else clear

// The open document (OpenConfigFiles) that holds elements of the given kind.
XMLClass& settingsDocument(SettingsDocument document);

// The element's text without surrounding blanks; blank when missing.
std::string storedSetting(const TextSetting& setting);
// The element's value; the fallback when the element is missing or blank.
std::string readSetting(const TextSetting& setting);
double readSetting(const NumberSetting& setting);
bool readSetting(const FlagSetting& setting);

// Writes the value (FileSharing saves it at once); false when nothing could be written.
bool writeSetting(const TextSetting& setting, std::string_view value);
bool writeSetting(const NumberSetting& setting, double value);
bool writeSetting(const FlagSetting& setting, bool value);
// Deletes the element (FileSharing saves it at once); false when there was none.
bool removeSetting(const TextSetting& setting);

inline constexpr std::string_view kDefaultFontName = "MS Sans Serif";
// A "fontsheet" of this value leaves the grids in the fonts they were designed with.
inline constexpr std::string_view kInternalFont = "Internal Font";

namespace settings {

// GlobalMachineConfig.xml, shared by every program of the suite.
inline constexpr TextSetting fontsheet{SettingsDocument::GlobalMachine, "*", "fontsheet", kDefaultFontName};
inline constexpr TextSetting fontlabel{SettingsDocument::GlobalMachine, "*", "fontlabel", kDefaultFontName};
// What an exporter reports to the program that started it: its status ("OK" at the end,
// absent while it runs), its converted-player count, and the changing time of its heartbeat.
inline constexpr TextSetting krprocess{SettingsDocument::GlobalMachine, "*", "krprocess", ""};
inline constexpr NumberSetting krplayersconverted{SettingsDocument::GlobalMachine, "*", "krplayersconverted", 0};
inline constexpr TextSetting alive{SettingsDocument::GlobalMachine, "*", "alive", ""};
inline constexpr TextSetting avprocess{SettingsDocument::GlobalMachine, "*", "avprocess", ""};
inline constexpr NumberSetting avplayersconverted{SettingsDocument::GlobalMachine, "*", "avplayersconverted", 0};
// The maker's web host: its site, knowledge base, forum and customer web-services page.
inline constexpr TextSetting makersite{SettingsDocument::GlobalMachine, "*", "makersite",
                                       "https://www.kestrun.example"};
// The help page of the list of saved reports, views and sheets.
inline constexpr TextSetting savedreportshelpaddress{SettingsDocument::GlobalMachine, "*", "savedreportshelpaddress",
                                                     "https://www.kestrun.example/help/saved-reports.html"};
// How the suite reaches the internet (the connection dialog repairs bad values on show).
inline constexpr NumberSetting internettimeout{SettingsDocument::GlobalMachine, "*", "internettimeout", 0};
inline constexpr NumberSetting internetconnection{SettingsDocument::GlobalMachine, "*", "internetconnection", 0};
inline constexpr TextSetting ftpproxy{SettingsDocument::GlobalMachine, "*", "ftpproxy", ""};
inline constexpr TextSetting httpproxy{SettingsDocument::GlobalMachine, "*", "httpproxy", ""};
inline constexpr NumberSetting ftpport{SettingsDocument::GlobalMachine, "*", "ftpport", 0};
inline constexpr NumberSetting httpport{SettingsDocument::GlobalMachine, "*", "httpport", 0};
inline constexpr NumberSetting uploadchunk{SettingsDocument::GlobalMachine, "*", "uploadchunk", 0};
// The passwords of the maker's web services; never shown or logged.
inline constexpr TextSetting webservicepassword{SettingsDocument::GlobalMachine, "*", "webservicepassword", "kavro"};
inline constexpr TextSetting secondsitepassword{SettingsDocument::GlobalMachine, "*", "secondsitepassword", "~~pmqa~~"};

// <code>MachineConfig.xml, the program's settings on this computer.
// The suite's customer account number at the maker's web services, five digits.
inline constexpr TextSetting customernumber{SettingsDocument::Machine, "*", "customernumber", "00000"};

// <code>DataConfig.xml, the settings that travel with the data folder.
// The handicap product's ("AVDataConfig.xml"): its default 18-hole and 9-hole courses (course
// record numbers) and the website options the roster files carry as text.
inline constexpr NumberSetting course18{SettingsDocument::Data, "*", "course18", 0};
inline constexpr NumberSetting course9{SettingsDocument::Data, "*", "course9", 0};
inline constexpr TextSetting allow9to18{SettingsDocument::Data, "*", "allow9to18", ""};
inline constexpr TextSetting viewonly{SettingsDocument::Data, "*", "viewonly", ""};
inline constexpr TextSetting enterholes{SettingsDocument::Data, "*", "enterholes", ""};
inline constexpr TextSetting noiflag{SettingsDocument::Data, "*", "noiflag", ""};

}  // namespace settings

}  // namespace kr::shared
