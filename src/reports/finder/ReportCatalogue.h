#pragma once
// The catalogue of reports "ReportFinder.dat" in the data folder: groups of standard reports
// and of custom layouts, each with its key, layout extension, title, description and ten
// default header items, and the report lines of the standard groups.
//
// File (Windows-1252): lines 1 to 4 a heading, the group count and the largest group size,
// which the reader does not rely on; then one line per entry with 15 fields separated by
// tabs, a leading and a trailing double quote of each field removed. A line with field 0
// starts a group (key, extension, title, description, header items 4..13); the lines after
// it with an empty field 0 are its reports (code, "=" for a heading; name; description).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::reports {

inline constexpr std::string_view kReportCatalogueFile = "ReportFinder.dat";
inline constexpr int kGroupHeaderItems = 10;
inline constexpr std::string_view kHeadingCode = "=";

struct CatalogueReport {
  std::string code;
  std::string name;
  std::string description;
  bool isHeading() const { return code == kHeadingCode; }
};

struct CatalogueGroup {
  std::string key;        // "StandardR", "StandardT", "players", "player", "Team", "TeamResults"
  std::string extension;  // ".rm", ".rt" or ".rr"
  std::string title;
  std::string description;
  std::array<std::string, kGroupHeaderItems> headerItems;
  std::vector<CatalogueReport> reports;
  bool isStandard() const;
};

struct ReportCatalogue {
  std::vector<CatalogueGroup> groups;
};

ReportCatalogue parseReportCatalogue(std::string_view text);
// Empty when the file does not exist or cannot be read.
std::optional<ReportCatalogue> loadReportCatalogue(const std::filesystem::path& file);

// The catalogue the program comes with, as file text.
std::string_view shippedReportCatalogue();
// Writes the shipped catalogue into the data folder when it has none; false when it could
// not be written.
bool ensureReportCatalogue(const std::filesystem::path& dataFolder);

// The tab-separated fields of one line as they stand, and each without a leading and a
// trailing quote.
std::vector<std::string_view> tabFields(std::string_view line);
std::vector<std::string> splitCatalogueLine(std::string_view line);
// The lines of a text, without their line ends.
std::vector<std::string> textLines(std::string_view text);

}  // namespace kr::reports
