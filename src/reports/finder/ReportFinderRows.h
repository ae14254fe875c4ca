#pragma once
// The rows the report finder shows: the reports of a catalogue group, the custom layouts of
// the data folder for a layout group, and the favourites; with their colours, the row the
// finder selects first and the deletion of a layout.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/finder/ReportCatalogue.h"

namespace kr::reports {

enum class FinderColour { Grey, Yellow, LightYellow, LightGreen, PaleGreen, Heading };

inline constexpr int kFinderColumns = 14;

// One row of the report grid: column 0 the row header (report code or layout file name),
// 1 group key, 2 name, 3 description, 4 kind ("C", "S" or empty), 5 to 14 header items.
struct FinderRow {
  std::array<std::string, kFinderColumns + 1> cols;
  FinderColour colour = FinderColour::Yellow;
  bool heading = false;  // a locked heading row of the standard tournament group

  const std::string& code() const { return cols[0]; }
  const std::string& groupKey() const { return cols[1]; }
  const std::string& name() const { return cols[2]; }
  const std::string& kind() const { return cols[4]; }
};

// Order of layouts and favourites: by kind ("" standard, "C", "S"), then name.
bool finderRowBefore(const FinderRow& a, const FinderRow& b);

// The favourites group shown as row 1 of the group list.
inline constexpr std::string_view kFavoritesTitle = "My Favorite Reports";
inline constexpr std::string_view kFavoritesDescription = "List of your favorite reports";
inline constexpr std::string_view kFavoritesKey = "StandardR";

// Colour of group row 1..7 of the group list (row 1 the favourites); pale green beyond.
FinderColour groupRowColour(int row);
// Colour of a favourite, by its group key.
FinderColour favoriteColour(std::string_view groupKey);

// The rows of a catalogue group: its reports for a standard group, else the custom layouts
// of the data folder.
std::vector<FinderRow> rowsOfGroup(const CatalogueGroup& group, const std::filesystem::path& dataFolder);
// Layout rows of a layout group: files "*<ext>1" not beginning with "~" or ")", for list and
// team groups only those whose report type is the group key; sorted by kind, then name.
std::vector<FinderRow> layoutRowsOfGroup(const CatalogueGroup& group, const std::filesystem::path& dataFolder);

// Index of the row selected first: 0, or 1 when row 0 is a heading and there is a second;
// -1 without rows.
int firstSelectedRow(const std::vector<FinderRow>& rows);

// A layout file name as the finder hands it on: a single file name ending in ".rt1",
// ".rm1" or ".rr1" after a non-empty name.
bool isLayoutFileName(std::string_view fileName);
// ".rt", ".rm" or ".rr" of a layout file name.
std::string layoutExtensionOf(std::string_view fileName);
// The layout name of a file name (without its four-character extension).
std::string layoutNameOf(std::string_view fileName);
// The description of a layout file: its first item, with " cols" after it unless it is a
// team-results layout; empty when the file is gone or unsafe.
std::optional<std::string> layoutDescription(const std::filesystem::path& dataFolder, std::string_view fileName);

enum class LayoutDeletion { Deleted, SystemLayout, BadName };
// Deletes the files name + extension + "1" to "4" (missing ones ignored); a name beginning
// with "(" is a permanent system layout and is refused.
LayoutDeletion deleteLayoutFiles(const std::filesystem::path& dataFolder, std::string_view name,
                                 std::string_view extension);

}  // namespace kr::reports
