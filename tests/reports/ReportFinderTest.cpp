/*
 * Checks the report finder from its catalogue of groups to the choice handed back to the caller.
 * Standard reports come from the catalogue text, while layout groups are filled by looking through
 * the folder for files that fit the group's extension and report type. Both become FinderRow
 * entries, which can be kept as favourites and are checked against the folder again when loaded.
 * Names that reach the file system are tested with path parts in them, since listing, deleting and
 * opening must stay inside the folder. The folder tests write real layout files first, because the
 * rows are built from their contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "reports/GridClass.h"
#include "reports/finder/FavoriteReports.h"
#include "reports/finder/FinderChoice.h"
#include "reports/finder/ReportCatalogue.h"
#include "reports/finder/ReportFinderRows.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

namespace fs = std::filesystem;

// Four lines come before the groups. A line with text in its first field starts a group, and a
// line whose first field is empty adds a report to the group above it. The code "=" marks a
// heading. Fields are separated by tabs, and the number of trailing tabs varies on purpose.
const char* kCatalogue =
    "heading\r\n2\r\n1\r\nignored\r\n"
    "\"StandardT\"\t\".rt\"\t\"Tournament\"\t\"Results\"\t\"h4\"\t\"h5\"\t\t\t\t\t\t\t\t\t\r\n"
    "\t\"=\"\t\"Before the round\"\t\r\n"
    "\t\"S5\"\t\"Registration Sheet\"\t\"Check-in list\"\r\n"
    "\t\"S99\"\t\"\"\t\"no name: skipped\"\r\n"
    "\t\"S6\"\t\"Score Cards\"\t\"Cards\"\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "\r\n"
    "\"player\"\t\".rt\"\t\"My Player Layouts\"\t\"Own\"\t\"(Tournament Name)\"\t\"(No line)\"\t\t\t\t\t\t\t\t\t\r\n"
    "\"StandardR\"\t\".rm\"\t\"Roster\"\t\"Roster reports\"\r\n"
    "\t\"S3\"\t\"Directory\"\t\"Addresses\"\r\n";

TEST(ReportCatalogueParse, GroupsReportsHeadingsAndMoreGroupsThanCounted) {
  const ReportCatalogue catalogue = parseReportCatalogue(kCatalogue);
  // The counts in the leading lines are not relied on; reading goes on to the end of the text.
  ASSERT_EQ(catalogue.groups.size(), 3u);  // line 2 says 2
  const CatalogueGroup& tournament = catalogue.groups[0];
  EXPECT_EQ(tournament.key, "StandardT");
  EXPECT_EQ(tournament.extension, ".rt");
  EXPECT_EQ(tournament.headerItems[0], "h4");
  // Heading, S5, S99 and S6. The parser keeps the nameless S99, and rowsOfGroup drops it, which is
  // why only three rows follow.
  EXPECT_EQ(tournament.reports.size(), 4u);  // line 3 says 1

  const auto rows = rowsOfGroup(tournament, fs::temp_directory_path());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].heading);
  EXPECT_EQ(rows[0].colour, FinderColour::Heading);
  EXPECT_EQ(rows[1].code(), "S5");
  EXPECT_EQ(rows[1].groupKey(), "StandardT");
  EXPECT_EQ(rows[1].cols[3], "Check-in list");
  EXPECT_EQ(rows[1].colour, FinderColour::LightGreen);
  // Row 0 is a heading and can't be chosen, so the selection starts at 1. An empty list gives -1.
  EXPECT_EQ(firstSelectedRow(rows), 1);
  EXPECT_EQ(rowsOfGroup(catalogue.groups[2], fs::temp_directory_path())[0].colour, FinderColour::Yellow);
  EXPECT_EQ(firstSelectedRow({}), -1);
}

TEST(ReportCatalogueParse, ShippedCatalogueNamesEveryStandardReportOnce) {
  testing::TempFolder folder;
  ASSERT_TRUE(ensureReportCatalogue(folder.path()));
  folder.write("keep.txt", "");
  const auto catalogue = loadReportCatalogue(folder / std::string(kReportCatalogueFile));
  ASSERT_TRUE(catalogue);
  // A multiset keeps repeated codes, so a report listed twice shows up as a count of 2.
  std::multiset<std::string> codes;
  std::set<std::string> keys;
  for (const CatalogueGroup& group : catalogue->groups) {
    keys.insert(group.key);
    for (const CatalogueReport& report : group.reports) {
      if (report.isHeading()) continue;
      codes.insert(report.code);
      EXPECT_FALSE(report.name.empty()) << report.code;
      EXPECT_FALSE(report.description.empty()) << report.code;
    }
  }
  for (int n = 1; n <= 42; ++n) EXPECT_EQ(codes.count("S" + std::to_string(n)), 1u) << n;
  // Together with the loop above this rules out codes other than S1 to S42.
  EXPECT_EQ(codes.size(), 42u);
  // "players" and "player" are two separate groups, for roster and tournament layouts.
  EXPECT_EQ(keys, (std::set<std::string>{"StandardR", "StandardT", "players", "player", "Team", "TeamResults"}));
  // A catalogue already there is left as it is.
  folder.write(std::string(kReportCatalogueFile), "mine");
  ASSERT_TRUE(ensureReportCatalogue(folder.path()));
  EXPECT_EQ(testing::TempFolder::read(folder / std::string(kReportCatalogueFile)), "mine");
}

class ReportFinderFolder : public ::testing::Test {
 protected:
  // Writes a true layout file, such as "Scores.rt1", through GridClass. All columns share one
  // field, since only their number matters to the finder. A failed ASSERT leaves this helper but
  // not the test that called it.
  void layout(const std::string& name, const std::string& extension, const std::string& reportType, int columns) {
    GridClass grid(folder.path());
    grid.SetReportType(reportType);
    grid.GridColProp().AssignColumnProperties(reportType, true);
    const std::string key = grid.GridColProp().GridColumns.Item(1).DataFieldName;
    for (int i = 1; i <= columns; ++i) grid.SetColumnOrder(i, key);
    ASSERT_TRUE(grid.SaveGridReport(name, extension));
  }
  // A team results layout is written by hand: its first line is the quoted description that the
  // finder shows.
  void teamResults(const std::string& name, const std::string& description) {
    folder.write(name + ".rr1", "\"" + description + "\"\r\n");
  }
  CatalogueGroup group(const char* key, const char* extension) const {
    CatalogueGroup g;
    g.key = key;
    g.extension = extension;
    g.headerItems[0] = "(Tournament Name)";
    return g;
  }
  testing::TempFolder folder;
};

TEST_F(ReportFinderFolder, LayoutsAreListedByReportTypeAndSortedByKind) {
  layout("Scores", ".rt", "Player", 3);
  layout("(Standings)", ".rt", "Player", 2);
  layout("Foursomes", ".rt", "Team", 4);
  layout("~Hidden", ".rt", "Player", 1);
  layout(")BuiltIn", ".rt", "Player", 1);
  layout("Members", ".rm", "Players", 5);
  teamResults("Two Best", "Two best balls");

  // Of the five ".rt" layouts, "Foursomes" has another report type, and the names starting with
  // "~" and ")" are not listed. Kind "C" goes before "S", so "Scores" precedes "(Standings)"
  // although a bracket sorts ahead of letters.
  const auto player = layoutRowsOfGroup(group("player", ".rt"), folder.path());
  ASSERT_EQ(player.size(), 2u);
  EXPECT_EQ(player[0].code(), "Scores.rt1");
  EXPECT_EQ(player[0].name(), "Scores");
  EXPECT_EQ(player[0].cols[3], "3 cols");
  EXPECT_EQ(player[0].kind(), "C");
  EXPECT_EQ(player[0].cols[5], "(Tournament Name)");
  EXPECT_EQ(player[0].colour, FinderColour::PaleGreen);
  EXPECT_EQ(player[1].name(), "(Standings)");
  EXPECT_EQ(player[1].kind(), "S");

  // The extension is the same as for the player group; the key decides which report type is
  // wanted.
  const auto team = layoutRowsOfGroup(group("Team", ".rt"), folder.path());
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0].name(), "Foursomes");

  const auto roster = rowsOfGroup(group("players", ".rm"), folder.path());
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_EQ(roster[0].colour, FinderColour::LightYellow);

  const auto results = layoutRowsOfGroup(group("TeamResults", ".rr"), folder.path());
  ASSERT_EQ(results.size(), 1u);
  // These rows show the description from the file where other layouts show their number of
  // columns.
  EXPECT_EQ(results[0].cols[3], "Two best balls");
}

TEST_F(ReportFinderFolder, DeleteRemovesTheFourFilesAndRefusesSystemLayouts) {
  layout("Scores", ".rt", "Player", 3);
  folder.write("Scores.rt3", "x");
  folder.write("Scores.rt4", "x");
  folder.write("Scores.rt5", "keep");
  layout("(Standings)", ".rt", "Player", 2);
  // A name in brackets marks a system layout, which is refused before any file is touched.
  EXPECT_EQ(deleteLayoutFiles(folder.path(), "(Standings)", ".rt"), LayoutDeletion::SystemLayout);
  EXPECT_TRUE(fs::exists(folder / "(Standings).rt1"));
  EXPECT_EQ(deleteLayoutFiles(folder.path(), "../Scores", ".rt"), LayoutDeletion::BadName);
  EXPECT_EQ(deleteLayoutFiles(folder.path(), "", ".rt"), LayoutDeletion::BadName);
  // The name is matched without regard to case. Only the endings 1 to 4 belong to a layout, so the
  // file ending in 5 must survive.
  EXPECT_EQ(deleteLayoutFiles(folder.path(), "scores", ".rt"), LayoutDeletion::Deleted);
  for (const char* part : {"1", "2", "3", "4"})
    EXPECT_FALSE(fs::exists(folder / (std::string("Scores.rt") + part))) << part;
  EXPECT_TRUE(fs::exists(folder / "Scores.rt5"));
}

TEST_F(ReportFinderFolder, FavouritesAddTwiceRevalidateAndSurviveQuotes) {
  layout("Scores", ".rt", "Player", 3);
  teamResults("Two Best", "Two best balls");
  FavoriteReports favourites;
  FinderRow standard;
  // The quotes and the tab test the saved format: fields are separated by tabs, so the tab in the
  // description comes back as a blank while the quotes are kept.
  standard.cols = {"S5", "StandardT", "Registration \"Sheet\"", "Check-in\tlist", ""};
  FinderRow scores = layoutRowsOfGroup(group("player", ".rt"), folder.path())[0];
  FinderRow twoBest = layoutRowsOfGroup(group("TeamResults", ".rr"), folder.path())[0];
  EXPECT_TRUE(favourites.add(scores));
  EXPECT_TRUE(favourites.add(standard));
  EXPECT_FALSE(favourites.add(standard));
  FinderRow sameCode = standard;
  // Codes are compared without regard to case, so "s5" is already present.
  sameCode.cols[0] = "s5";
  EXPECT_FALSE(favourites.add(sameCode));
  EXPECT_TRUE(favourites.add(twoBest));
  ASSERT_EQ(favourites.rows().size(), 3u);
  EXPECT_EQ(favourites.rows()[0].code(), "S5");  // standard reports first
  EXPECT_EQ(favourites.rows()[0].colour, FinderColour::LightGreen);
  ASSERT_TRUE(favourites.save(folder.path()));

  // The layout gains a column and another is deleted outside the finder.
  layout("Scores", ".rt", "Player", 4);
  fs::remove(folder / "Two Best.rr1");
  FavoriteReports read;
  read.load(folder.path());
  // Loading looks each layout up in the folder again. "Two Best" is dropped because its file is
  // gone, and "Scores" shows its new number of columns, not the saved one.
  ASSERT_EQ(read.rows().size(), 2u);
  EXPECT_EQ(read.rows()[0].name(), "Registration \"Sheet\"");
  EXPECT_EQ(read.rows()[0].cols[3], "Check-in list");
  EXPECT_EQ(read.rows()[1].cols[3], "4 cols");
}

TEST_F(ReportFinderFolder, FavouriteFilesOfOlderWritersShortLinesAndBadNames) {
  layout("Scores", ".rt", "Player", 3);
  // Lines may be unquoted and have fewer fields than a full row. The path in "../Scores.rt1" and
  // the ending ".exe" rule those lines out, and the blank line is skipped. The stale "9 cols" is
  // replaced by the count read from the layout.
  folder.write(std::string(kFavoritesFile),
               "S3\tStandardR\tDirectory\tAddresses\r\n"
               "Scores.rt1\tplayer\tScores\t9 cols\tC\r\n"
               "../Scores.rt1\tplayer\tEscape\t\tC\r\n"
               "Scores.exe\tplayer\tWrong kind\t\tC\r\n"
               "\r\n");
  FavoriteReports favourites;
  favourites.load(folder.path());
  ASSERT_EQ(favourites.rows().size(), 2u);
  EXPECT_EQ(favourites.rows()[0].code(), "S3");
  EXPECT_EQ(favourites.rows()[1].cols[3], "3 cols");
}

TEST_F(ReportFinderFolder, DamagedFavouritesAreKeptAside) {
  // Thirteen fields are more than a row can have. One such line makes the whole file count as
  // damaged, so the good S3 line before it isn't loaded either.
  const std::string tooMany = "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\r\n";
  folder.write(std::string(kFavoritesFile), "S3\tStandardR\tDirectory\r\n" + tooMany);
  FavoriteReports favourites;
  favourites.load(folder.path());
  EXPECT_TRUE(favourites.rows().empty());
  EXPECT_FALSE(fs::exists(folder / std::string(kFavoritesFile)));
  int kept = 0;
  // Only the start of the new name is checked, and exactly one such file may exist.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    kept += entry.path().filename().string().starts_with("FavoriteReports.dat.damaged-") ? 1 : 0;
  EXPECT_EQ(kept, 1);
}

TEST(ReportFinderNames, LayoutFileNames) {
  // The ending is accepted in any case but needs a name before it, and only the digit 1 marks the
  // layout itself. Both kinds of slash are refused on every platform.
  const struct {
    const char* name;
    bool layout;
  } cases[] = {{"Scores.rt1", true},  {"Members.RM1", true}, {"Two Best.rr1", true}, {".rt1", false},
               {"Scores.rt2", false}, {"a/b.rt1", false},    {"..\\b.rt1", false},   {"S5", false}};
  for (const auto& c : cases) EXPECT_EQ(isLayoutFileName(c.name), c.layout) << c.name;
  // The extension comes back in lower case and without the digit, the form in which groups hold
  // it.
  EXPECT_EQ(layoutExtensionOf("Members.RM1"), ".rm");
  EXPECT_EQ(layoutNameOf("Two Best.rr1"), "Two Best");
}

}  // namespace
}  // namespace kr::reports

namespace kr::reports {
namespace {

// Follows the finder's result text to the action it stands for, with and without an open
// tournament. S1 and S4 work without one, while S5 and ".rt1" layouts then give NeedsTournament.
// Codes are returned in capitals, and a number outside 1 to 42 or with a sign, as in "S+5", gives
// Nothing.
TEST(FinderChoices, ResultsByKindAndTournament) {
  const struct {
    const char* result;
    bool tournament;
    FinderChoiceKind kind;
    const char* name;
  } cases[] = {
      {"None", true, FinderChoiceKind::Nothing, ""},
      {"", true, FinderChoiceKind::Nothing, ""},
      {"S1", false, FinderChoiceKind::StandardReport, "S1"},
      {"s4", false, FinderChoiceKind::StandardReport, "S4"},
      {"S5", false, FinderChoiceKind::NeedsTournament, "S5"},
      {"S42", true, FinderChoiceKind::StandardReport, "S42"},
      {"S43", true, FinderChoiceKind::Nothing, ""},
      {"S0", true, FinderChoiceKind::Nothing, ""},
      {"S+5", true, FinderChoiceKind::Nothing, ""},
      {"Members.rm1", false, FinderChoiceKind::RosterLayout, "Members"},
      {"Scores.RT1", false, FinderChoiceKind::NeedsTournament, "Scores"},
      {"Scores.rt1", true, FinderChoiceKind::TournamentLayout, "Scores"},
      {"Two Best.rr1", true, FinderChoiceKind::TeamResultsLayout, "Two Best"},
      {"../x.rm1", true, FinderChoiceKind::Nothing, ""},
  };
  for (const auto& c : cases) {
    const FinderChoice choice = finderChoice(c.result, c.tournament);
    EXPECT_EQ(choice.kind, c.kind) << c.result;
    // NeedsTournament can stem from a standard report or from a layout, and only the matching
    // field is filled. Joining the two therefore gives the one name, "S5" or "Scores".
    EXPECT_EQ(choice.kind == FinderChoiceKind::StandardReport || choice.kind == FinderChoiceKind::NeedsTournament
                  ? choice.code + choice.layout
                  : choice.layout,
              c.name)
        << c.result;
  }
}

}  // namespace
}  // namespace kr::reports
