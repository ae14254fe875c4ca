/*
 * Builds the finder's rows from two sources: the reports listed in a standard catalogue group, and
 * the layout files found in the data folder for the other groups. Both fill the same columns, so
 * the window and the favourites can treat them alike. The file name helpers at the end define what
 * a layout file is; layoutNameOf and layoutExtensionOf expect a name that isLayoutFileName has
 * accepted.
 */
#include "reports/finder/ReportFinderRows.h"

#include <algorithm>
#include <system_error>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "reports/GridClass.h"
#include "shared/CommaFile.h"

namespace kr::reports {

namespace fs = std::filesystem;
using platform::EqualsText;

namespace {

constexpr std::string_view kTeamResultsExtension = ".rr";

// The kind in column 4 stays empty, which is what puts standard reports ahead of layouts among the
// favourites. The header items stay empty as well.
FinderRow standardRow(const CatalogueGroup& group, const CatalogueReport& report, FinderColour colour) {
  FinderRow row;
  row.cols[0] = report.code;
  row.cols[1] = group.key;
  row.cols[2] = report.name;
  row.cols[3] = report.description;
  row.colour = colour;
  return row;
}

// The report type of a list or team layout (line 5 of its first file); empty when it does
// not read.
std::string layoutReportType(const fs::path& dataFolder, std::string_view name, std::string_view extension) {
  // A report type that comes back empty matches no group with a key, so a layout that does not
  // load is left out of the list.
  GridClass layout(dataFolder);
  return layout.LoadGridReport(name, extension) > 0 ? layout.ReportType() : std::string();
}

}  // namespace

// The comparison must stay strict, with equal rows giving false, because std::stable_sort relies
// on it.
bool finderRowBefore(const FinderRow& a, const FinderRow& b) {
  if (int c = platform::StrCompText(a.kind(), b.kind())) return c < 0;
  return platform::StrCompText(a.name(), b.name()) < 0;
}

FinderColour groupRowColour(int row) {
  switch (row) {
    case 1: return FinderColour::Grey;
    case 2: return FinderColour::Yellow;
    case 3: return FinderColour::LightYellow;
    case 4: return FinderColour::LightGreen;
    default: return FinderColour::PaleGreen;
  }
}

FinderColour favoriteColour(std::string_view groupKey) {
  if (EqualsText(groupKey, "StandardR")) return FinderColour::Yellow;
  if (EqualsText(groupKey, "players")) return FinderColour::LightYellow;
  if (EqualsText(groupKey, "StandardT")) return FinderColour::LightGreen;
  return FinderColour::PaleGreen;
}

// Standard rows keep the order of the catalogue, since headings must stay above the reports they
// introduce; layout rows are sorted instead.
std::vector<FinderRow> rowsOfGroup(const CatalogueGroup& group, const fs::path& dataFolder) {
  std::vector<FinderRow> rows;
  const bool roster = EqualsText(group.key, "StandardR");
  if (!roster && !EqualsText(group.key, "StandardT")) return layoutRowsOfGroup(group, dataFolder);
  for (const CatalogueReport& report : group.reports) {
    if (report.name.empty()) continue;
    FinderRow row = standardRow(group, report, roster ? FinderColour::Yellow : FinderColour::LightGreen);
    // Headings are recognised in the tournament group alone; in the roster group a row with the
    // heading code is an ordinary yellow row.
    if (!roster && report.isHeading()) {
      row.heading = true;
      row.colour = FinderColour::Heading;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<FinderRow> layoutRowsOfGroup(const CatalogueGroup& group, const fs::path& dataFolder) {
  std::vector<FinderRow> rows;
  const bool teamResults = EqualsText(group.extension, kTeamResultsExtension);
  // A layout can have up to four files, numbered 1 to 4. Matching the first, such as ".rt1", lists
  // the layout once.
  const std::string suffix = group.extension + "1";
  std::error_code error;
  // The error code forms keep a missing or unreadable folder from throwing; the scan ends and the
  // rows found so far are returned.
  for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (!EqualsText(platform::Right(file, platform::Len(suffix)), suffix) || !isLayoutFileName(file)) continue;
    if (file.starts_with('~') || file.starts_with(')')) continue;
    const std::string name = layoutNameOf(file);
    // List and team layouts can share an extension, so the type inside the file decides the group.
    // This opens the file, which is why the tests on the name come first.
    if (!teamResults && !EqualsText(layoutReportType(dataFolder, name, group.extension), group.key)) continue;
    const auto description = layoutDescription(dataFolder, file);
    if (!description) continue;
    FinderRow row;
    row.cols[0] = file;
    row.cols[1] = group.key;
    row.cols[2] = name;
    row.cols[3] = *description;
    row.cols[4] = name.starts_with('(') ? "S" : "C";
    for (int h = 0; h < kGroupHeaderItems; ++h)
      row.cols[5 + static_cast<std::size_t>(h)] = group.headerItems[static_cast<std::size_t>(h)];
    row.colour = EqualsText(group.extension, ".rm") ? FinderColour::LightYellow : FinderColour::PaleGreen;
    rows.push_back(std::move(row));
  }
  // A directory is read in no particular order, so the rows need sorting before they are shown.
  std::stable_sort(rows.begin(), rows.end(), finderRowBefore);
  return rows;
}

int firstSelectedRow(const std::vector<FinderRow>& rows) {
  if (rows.empty()) return -1;
  // A heading that is the sole row is still selected, because there is no other row to move to.
  return rows[0].heading && rows.size() > 1 ? 1 : 0;
}

bool isLayoutFileName(std::string_view fileName) {
  // The length test refuses a bare extension such as ".rt1", which would leave an empty layout
  // name.
  if (!platform::isSafeFileName(fileName) || platform::Len(fileName) <= 4) return false;
  const std::string extension = platform::Right(fileName, 4);
  return EqualsText(extension, ".rt1") || EqualsText(extension, ".rm1") || EqualsText(extension, ".rr1");
}

std::string layoutExtensionOf(std::string_view fileName) {
  // "Club.RT1" gives ".RT1", then ".RT", then ".rt"; the part number is dropped.
  return platform::LCase(platform::Left(platform::Right(fileName, 4), 3));
}

// The name keeps its upper and lower case. The file name must have at least four characters, or
// the length passed to Left turns negative.
std::string layoutNameOf(std::string_view fileName) { return platform::Left(fileName, platform::Len(fileName) - 4); }

std::optional<std::string> layoutDescription(const fs::path& dataFolder, std::string_view fileName) {
  if (!isLayoutFileName(fileName)) return std::nullopt;
  const fs::path file = platform::resolveInFolder(dataFolder, fileName);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  auto reader = shared::CommaFileReader::Open(file);
  if (!reader) return std::nullopt;
  // A first item that cannot be read counts as empty text, so the layout still gets a description.
  // A list layout whose first item is 6 reads "6 cols"; a team-results layout shows the item
  // unchanged.
  std::string first = reader->Text().value_or("");
  if (!EqualsText(layoutExtensionOf(fileName), kTeamResultsExtension)) first += " cols";
  return first;
}

LayoutDeletion deleteLayoutFiles(const fs::path& dataFolder, std::string_view name, std::string_view extension) {
  const std::string trimmed = platform::Trim(name);
  // The test comes after trimming, so leading blanks cannot hide the "(" of a system layout.
  if (trimmed.starts_with('(')) return LayoutDeletion::SystemLayout;
  // The name is checked with part 1 alone, which covers the other parts because they differ just
  // in the last digit. It must pass before any path is built from it.
  if (trimmed.empty() || !isLayoutFileName(trimmed + std::string(extension) + "1")) return LayoutDeletion::BadName;
  for (int part = 1; part <= 4; ++part) {
    std::error_code ignored;
    // The error code form does not throw, so a missing part does not stop the removal of the later
    // ones.
    fs::remove(platform::resolveInFolder(dataFolder, trimmed + std::string(extension) + std::to_string(part)), ignored);
  }
  return LayoutDeletion::Deleted;
}

}  // namespace kr::reports
