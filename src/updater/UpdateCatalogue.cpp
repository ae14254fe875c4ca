/*
 * Parses the catalogue group by group and compares each product's installed version with the
 * releases listed for it. readCatalogue lays out the grid, splits the text into lines, asks the
 * callback for the installed version and hands each group to a CatalogueReader, which writes the
 * grid rows and appends downloads. The reader counts the rows for installed and other products
 * separately, so both sections grow independently. The grid is finished only after all groups have
 * been read.
 */
#include "updater/UpdateCatalogue.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "updater/SplitText.h"
#include "updater/ProductGrid.h"

namespace kr::updater {

namespace {

using platform::GridModel;

constexpr std::size_t kVersionField = 0, kDateField = 1, kFileListField = 2, kWhatsNewField = 3, kInfoField = 4;

bool isKindLine(const std::string& line) {
  return platform::EqualsText(line, "PROGRAM") || platform::EqualsText(line, "UTILITY");
}

// A version line's fields, padded so that every field can be read.
struct VersionLine {
  std::vector<std::string> fields;
  // Five fields are guaranteed, so a short or empty line reads as empty texts and its version
  // numbers as 0.
  explicit VersionLine(const std::string& line) : fields(splitText(line, "|")) { fields.resize(5); }
  const std::string& field(std::size_t i) const { return fields[i]; }
  std::string version() const { return platform::Left(field(kVersionField), 7); }
  std::string majorText() const { return platform::Left(field(kVersionField), 4); }
  double major() const { return platform::Val(majorText()); }
  // Mid counts from 1, so "2012.07" gives "07" and a build of 7.
  double build() const { return platform::Val(platform::Mid(field(kVersionField), 6, 2)); }
};

// The version lines of the group whose kind line is at `kind`: up to the next kind line;
// the text's last line is not read unless it is the group's first version line.
std::vector<VersionLine> versionLines(const std::vector<std::string>& lines, std::size_t kind) {
  std::vector<VersionLine> found;
  for (std::size_t i = kind + 4; i < lines.size() && !isKindLine(lines[i]); ++i) {
    // A text that ends in CR LF splits into a last empty piece, which must not pass for a release.
    if (i + 1 == lines.size() && i != kind + 4) break;
    found.emplace_back(lines[i]);
  }
  return found;
}

struct Group {
  std::string kind, programFile, name, description;
};

class CatalogueReader {
 public:
  CatalogueReader(GridModel& grid, std::vector<DownloadEntry>& downloads) : grid_(grid), downloads_(downloads) {}

  // An installed program gets a row in any case, an installed utility only when a newer build
  // exists; of products not installed, only programs are listed.
  void add(const Group& group, const std::string& installed, const std::vector<VersionLine>& versions) {
    const bool program = platform::EqualsText(group.kind, "PROGRAM");
    if (installed.empty()) {
      if (program) addOther(group, versions);
      return;
    }
    // For " 2012.0.05" this is " 2012" with its leading space, which separates the name from the
    // year in the messages; the build compared is 5.
    const std::string installedMajor = installed.substr(0, installed.find('.'));
    const double major = platform::Val(installedMajor);
    const std::string installedBuild = platform::Right(installed, 2);
    const double build = platform::Val(installedBuild);
    if (program) {
      const long row = nextInstalledRow();
      setProductRow(grid_, row, group.name, installedMajor, installed);
      setMessage(grid_, row + 1, group.name + installedMajor + " is up to date. No download is required.",
                 kUpToDateText);
      // The first newer build of the installed major version wins and ends the search. Newer major
      // versions do not end it, so a later one replaces the message and button of an earlier one.
      // With " 2012.0.05" installed, "2013.01" sets a button, and a following "2012.07" still
      // replaces the message and adds the download.
      for (const VersionLine& line : versions) {
        if (line.major() == major && line.build() > build) {
          setMessage(grid_, row + 1, newVersionText("A new minor version (", line), kNewVersionText);
          downloads_.push_back({line.field(kFileListField), installedBuild});
          break;
        }
        if (line.major() > major) {
          setMessage(grid_, row + 1,
                     group.name + installedMajor + " is up to date, however a new major upgrade (" + line.majorText() +
                         " released  " + line.field(kDateField) + ") is available.",
                     platform::kGridBlack);
          setButton(grid_, row, "Click me see what's new in " + line.majorText(), line.field(kWhatsNewField));
        }
      }
      return;
    }
    for (const VersionLine& line : versions) {
      // A newer major version alone is passed over here, so it gives a utility no row.
      if (line.major() != major || line.build() <= build) continue;
      const long row = nextInstalledRow();
      setProductRow(grid_, row, group.name, installedMajor, installed);
      setMessage(grid_, row + 1, newVersionText("A new version (", line), kNewVersionText);
      downloads_.push_back({line.field(kFileListField), installedBuild});
      return;
    }
  }

  long lastInstalledRow() const { return lastInstalled_; }

 private:
  static std::string newVersionText(const std::string& opening, const VersionLine& line) {
    return opening + line.version() + " released " + line.field(kDateField) + ") is available. Click NEXT to download.";
  }

  long nextInstalledRow() {
    // Zero means that no row is taken yet; the rows then run 2, 5, 8 and so on.
    lastInstalled_ = lastInstalled_ == 0 ? kFirstInstalledRow : lastInstalled_ + kPairStep;
    return lastInstalled_;
  }

  void addOther(const Group& group, const std::vector<VersionLine>& versions) {
    const long row = lastOther_ == 0 ? kFirstOtherRow : lastOther_ + kPairStep;
    lastOther_ = row;
    // The last version line supplies the major version and the info address; without any, an empty
    // line stands in and both are blank.
    const VersionLine last = versions.empty() ? VersionLine("") : versions.back();
    setProductRow(grid_, row, group.name, last.majorText(), "");
    setButton(grid_, row, "Click me for info about " + group.name, last.field(kInfoField));
    setMessage(grid_, row + 1, group.description, platform::kGridBlack);
  }

  GridModel& grid_;
  std::vector<DownloadEntry>& downloads_;
  long lastInstalled_ = 0;
  long lastOther_ = 0;
};

}  // namespace

std::string readCatalogue(const std::string& text, const InstalledVersionReader& installedVersion, GridModel& grid,
                          std::vector<DownloadEntry>& downloads) {
  layOutProductGrid(grid);
  const std::vector<std::string> lines = splitText(text, "\r\n");
  // Four lines hold a group's heading only, so a fifth is the least that can name a release. The
  // grid has already been emptied by then.
  if (lines.size() <= 4) return "Cannot find a valid update file";
  CatalogueReader reader(grid, downloads);
  for (std::size_t kind = 0; kind < lines.size();) {
    // A group cut short at the end of the text reads its absent lines as empty.
    auto line = [&](std::size_t offset) { return kind + offset < lines.size() ? lines[kind + offset] : std::string(); };
    const Group group{line(0), line(1), line(2), line(3)};
    std::string refusal;
    const std::optional<std::string> installed = installedVersion(group.programFile, refusal);
    // Reading stops at once here: rows and downloads of earlier groups stay, and finishProductGrid
    // is not run.
    if (!installed) return "The update catalogue's line \"" + group.programFile + "\" is refused. " + refusal;
    reader.add(group, *installed, versionLines(lines, kind));
    // Stepping at least once leaves the current kind line behind; otherwise the loop would stay on
    // the same group for good.
    do ++kind;
    while (kind < lines.size() && !isKindLine(lines[kind]));
  }
  finishProductGrid(grid, reader.lastInstalledRow());
  return {};
}

}  // namespace kr::updater
