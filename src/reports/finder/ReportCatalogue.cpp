/*
 * Reads the catalogue text into groups with their reports and writes the shipped catalogue when
 * the folder has none. Text passes through textLines, then tabFields and splitCatalogueLine, and
 * parseReportCatalogue assembles the fields by position. The parser works on UTF-8, so the file
 * functions convert from and to Windows-1252 around it. The line and field splitters also serve
 * the favourites file.
 */
#include "reports/finder/ReportCatalogue.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::reports {

namespace {
constexpr std::size_t kHeadingLines = 4;

// A line may stop early; the fields it lacks read as empty.
std::string field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}
}  // namespace

bool CatalogueGroup::isStandard() const { return platform::EqualsText(platform::Left(key, 8), "Standard"); }

// Blank lines are kept, so positions in the result match those in the file, but a final line end
// adds no extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// The fields are views into the line, so the line must outlive them. There is one field more than
// there are tabs, and an empty line gives one empty field.
std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::vector<std::string> splitCatalogueLine(std::string_view line) {
  std::vector<std::string> fields;
  for (std::string_view item : tabFields(line)) {
    if (!item.empty() && item.front() == '"') item.remove_prefix(1);
    // The field is tested for emptiness again because a lone quote has already been used up by the
    // line before. Doubled quotes inside a field stay doubled here.
    if (!item.empty() && item.back() == '"') item.remove_suffix(1);
    fields.emplace_back(item);
  }
  return fields;
}

ReportCatalogue parseReportCatalogue(std::string_view text) {
  ReportCatalogue catalogue;
  const std::vector<std::string> lines = textLines(text);
  // The heading is skipped by position, blank lines included; a text of four lines or fewer gives
  // a catalogue without groups.
  for (std::size_t i = kHeadingLines; i < lines.size(); ++i) {
    if (platform::Trim(lines[i]).empty()) continue;
    const std::vector<std::string> fields = splitCatalogueLine(lines[i]);
    if (!field(fields, 0).empty()) {
      CatalogueGroup group{field(fields, 0), field(fields, 1), field(fields, 2), field(fields, 3), {}, {}};
      for (int h = 0; h < kGroupHeaderItems; ++h)
        group.headerItems[static_cast<std::size_t>(h)] = field(fields, 4 + static_cast<std::size_t>(h));
      catalogue.groups.push_back(std::move(group));
    } else if (!catalogue.groups.empty()) {
      catalogue.groups.back().reports.push_back({field(fields, 1), field(fields, 2), field(fields, 3)});
    }
  }
  return catalogue;
}

std::optional<ReportCatalogue> loadReportCatalogue(const std::filesystem::path& file) {
  const auto bytes = shared::ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return parseReportCatalogue(platform::Cp1252ToUtf8(*bytes));
}

bool ensureReportCatalogue(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = platform::resolveInFolder(dataFolder, kReportCatalogueFile);
  std::error_code error;
  // An existing file is left as it is, whatever it contains.
  if (std::filesystem::exists(file, error)) return true;
  return platform::writeFileAtomically(file, platform::Utf8ToCp1252(shippedReportCatalogue()));
}

}  // namespace kr::reports
