/*
 * Feeds catalogue texts to readCatalogue and checks its two results, the product grid and the list
 * of downloads; the returned text is empty on success and the error otherwise. A group in the
 * catalogue is a kind, a program file, a name and a description, followed by version lines of five
 * fields parted by bars. A lookup passed in by the test says which version of a file is installed,
 * and that decides whether the product goes to the installed rows or to the other products. A
 * product takes a name row with its message in the row below.
 */
#include "updater/UpdateCatalogue.h"

#include <gtest/gtest.h>

#include <map>

#include "updater/ProductGrid.h"

namespace kr::updater {
namespace {

using platform::GridModel;

// Installed version texts by program file; files not named are not installed.
struct Catalogue {
  std::map<std::string, std::string> installed;
  GridModel grid;
  std::vector<DownloadEntry> downloads;

  std::string read(const std::string& text) {
    return readCatalogue(
        text,
        [this](const std::string& file, std::string&) {
          const auto found = installed.find(file);
          // An empty text means not installed and lets the reading go on. The refusal test returns
          // nullopt instead, which ends it.
          return std::optional<std::string>(found == installed.end() ? "" : found->second);
        },
        grid, downloads);
  }
  std::string message(long row) const { return grid.Text(kNameCol, row); }
};

// The four lines before a group's versions. The tests append the version lines themselves, because
// the line break at the very end decides whether the last one is read.
const std::string kKestrun = "PROGRAM\r\nKR.EXE\r\nKestrun\r\nRuns golf tournaments.\r\n";

TEST(UpdateCatalogueTest, InstalledProgramsGetTheirMessages) {
  struct Case {
    const char* name;
    std::string installed;
    std::string versions;
    std::string message;
    platform::GridColour colour;
    // An entry pairs the file list address, the third field of the chosen version line, with the
    // installed build in two digits. Build 105 therefore gives 05 and is outdated by 2012.06 but
    // not by 2012.05.
    std::vector<DownloadEntry> downloads;
    std::string button;
  };
  const Case cases[] = {
      {"a higher build of the same major",
       " 2012.0.05",
       "2012.04|Mar 2012|h/kr/old.txt|w|i\r\n2012.06|May 2012|h/kr/files.txt|w|i\r\n",
       "A new minor version (2012.06 released May 2012) is available. Click NEXT to download.",
       kNewVersionText,
       {{"h/kr/files.txt", "05"}},
       ""},
      {"no newer build",
       " 2012.0.05",
       "2012.05|Apr 2012|h/kr/files.txt|w|i\r\n2011.09|Sep 2011|h/x|w|i\r\n",
       "Kestrun 2012 is up to date. No download is required.",
       kUpToDateText,
       {},
       ""},
      {"only a higher major",
       " 2012.0.05",
       "2013.01|Jan 2013|h/kr13/files.txt|h/new13|i\r\n",
       "Kestrun 2012 is up to date, however a new major upgrade (2013 released  Jan 2013) is available.",
       platform::kGridBlack,
       {},
       "Click me see what's new in 2013"},
      {"two higher majors: the last",
       " 2012.0.05",
       "2013.01|Jan 2013|f|h/new13|i\r\n2014.02|Feb 2014|f|h/new14|i\r\n",
       "Kestrun 2012 is up to date, however a new major upgrade (2014 released  Feb 2014) is available.",
       platform::kGridBlack,
       {},
       "Click me see what's new in 2014"},
      {"build 105 counts as 5",
       " 2012.0.105",
       "2012.05|Apr 2012|h/a|w|i\r\n2012.06|May 2012|h/b|w|i\r\n",
       "A new minor version (2012.06 released May 2012) is available. Click NEXT to download.",
       kNewVersionText,
       {{"h/b", "05"}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue catalogue;
    catalogue.installed["KR.EXE"] = c.installed;
    ASSERT_EQ(catalogue.read(kKestrun + c.versions + "\r\n"), "");
    const GridModel& grid = catalogue.grid;
    EXPECT_EQ(grid.Text(kNameCol, 2), "Kestrun");
    // An installed major keeps the leading blank of its version text; a product that is not
    // installed shows its major without one.
    EXPECT_EQ(grid.Text(kMajorCol, 2), " 2012");
    EXPECT_EQ(grid.Text(kMinorCol, 2), c.installed);
    EXPECT_TRUE(grid.style(kNameCol, 2).font.bold);
    EXPECT_EQ(grid.style(kMarginCol, 2).backColour, kProductBack);
    EXPECT_EQ(catalogue.message(3), c.message);
    EXPECT_EQ(grid.style(kNameCol, 3).foreColour, c.colour);
    EXPECT_EQ(catalogue.downloads, c.downloads);
    EXPECT_EQ(grid.style(kInfoCol, 2).buttonText, c.button);
    if (!c.button.empty()) {
      EXPECT_EQ(grid.cellType(kInfoCol, 2), platform::CellType::Button);
      // Column 0 holds the address behind the button. The final digit of the button text tells the
      // cases apart: 2013 leads to h/new13 and 2014 to h/new14, the later of two higher majors.
      EXPECT_EQ(grid.Text(0, 2), c.button.back() == '3' ? "h/new13" : "h/new14");
    }
  }
}

TEST(UpdateCatalogueTest, ProductsNotInstalledAreOfferedAndComponentsLeftOut) {
  Catalogue catalogue;
  catalogue.installed["KR.EXE"] = " 2012.0.05";
  catalogue.installed["avcomp.dll"] = " 2012.0.03";
  // missing.dll is a utility that is not installed and must not be offered. avcomp.dll is
  // installed with build 3 and gets a row because 2012.04 is newer. The kind is written in both
  // cases to show that either is accepted.
  const std::string text =
      kKestrun + "2012.05|Apr 2012|f|w|i\r\n" +
      "UTILITY\r\nmissing.dll\r\nMissing part\r\nnot shown\r\n2012.09|x|f|w|i\r\n" +
      "PROGRAM\r\nPN.EXE\r\nLeague\r\nRuns leagues.\r\n2011.02|x|f|w|old\r\n2012.01|x|f|w|h/pn/info\r\n" +
      "utility\r\navcomp.dll\r\nComponent\r\nd\r\n2012.03|x|f|w|i\r\n2012.04|Jun 2012|h/c.txt|w|i\r\n" +
      "PROGRAM\r\nARV.EXE\r\nHandicaps\r\nKeeps handicaps.\r\n2013.00|x|f|w|h/arv/info\r\n";
  ASSERT_EQ(catalogue.read(text), "");
  const GridModel& grid = catalogue.grid;
  EXPECT_EQ(grid.Text(kMarginCol, 1), "Products you have purchased and installed");
  EXPECT_EQ(grid.style(kMarginCol, 1).backColour, 0x00D7FFu);
  EXPECT_EQ(grid.Text(kNameCol, 2), "Kestrun");
  // The component with a newer build is listed as the second installed pair.
  EXPECT_EQ(grid.Text(kNameCol, 5), "Component");
  EXPECT_EQ(catalogue.message(6), "A new version (2012.04 released Jun 2012) is available. Click NEXT to download.");
  EXPECT_EQ(catalogue.downloads, (std::vector<DownloadEntry>{{"h/c.txt", "03"}}));
  EXPECT_EQ(grid.Text(kMarginCol, kOtherBandRow), "Other Velmora products you may be interested in");
  EXPECT_EQ(grid.Text(kNameCol, 103), "League");
  EXPECT_EQ(grid.Text(kMajorCol, 103), "2012");
  // League has two version lines. Its major and information address come from the later one,
  // 2012.01, and not from 2011.02 with its address "old".
  EXPECT_EQ(grid.Text(0, 103), "h/pn/info");
  EXPECT_EQ(grid.style(kInfoCol, 103).buttonText, "Click me for info about League");
  EXPECT_EQ(catalogue.message(104), "Runs leagues.");
  EXPECT_EQ(grid.Text(kNameCol, 106), "Handicaps");
  EXPECT_EQ(grid.Text(kMajorCol, 106), "2013");
  for (long row = 1; row <= grid.MaxRows(); ++row) EXPECT_NE(grid.Text(kNameCol, row), "Missing part");
  // The unused installed rows are hidden and the grid ends below its last text.
  EXPECT_FALSE(grid.RowHidden(7));
  // Row 7 is the gap after the second installed product and stays visible; the hidden stretch
  // begins right after it.
  EXPECT_TRUE(grid.RowHidden(8));
  EXPECT_TRUE(grid.RowHidden(100));
  EXPECT_FALSE(grid.RowHidden(101));
  // The last message stands in row 107, and one more row is kept below it.
  EXPECT_EQ(grid.MaxRows(), 108);
}

TEST(UpdateCatalogueTest, WithoutAFinalLineBreakTheLastVersionLineIsNotRead) {
  Catalogue catalogue;
  catalogue.installed["KR.EXE"] = " 2012.0.05";
  // The text stops right after the line for 2012.06, so that line is passed over and the installed
  // build 5 counts as current.
  ASSERT_EQ(catalogue.read(kKestrun + "2012.05|Apr 2012|f|w|i\r\n2012.06|May 2012|h/kr/files.txt|w|i"), "");
  EXPECT_EQ(catalogue.message(3), "Kestrun 2012 is up to date. No download is required.");
  EXPECT_TRUE(catalogue.downloads.empty());

  Catalogue onlyLine;  // a group's first version line is read even when it ends the text
  onlyLine.installed["KR.EXE"] = " 2012.0.05";
  ASSERT_EQ(onlyLine.read(kKestrun + "2012.06|May 2012|h/kr/files.txt|w|i"), "");
  EXPECT_EQ(onlyLine.downloads.size(), 1u);
}

TEST(UpdateCatalogueTest, ACatalogueOfFourLinesIsNoCatalogue) {
  Catalogue catalogue;
  // The group is complete up to its description but has no version line, which makes the whole
  // text invalid.
  EXPECT_EQ(catalogue.read("PROGRAM\r\nKR.EXE\r\nKestrun\r\nRuns golf tournaments."),
            "Cannot find a valid update file");
  EXPECT_EQ(catalogue.read("PROGRAM\r\nKR.EXE\r\n"), "Cannot find a valid update file");
  // The heading is there even after a failed read, so the grid has its layout before the text is
  // judged.
  EXPECT_EQ(catalogue.grid.Text(kMarginCol, 1), "Products you have purchased and installed");
}

TEST(UpdateCatalogueTest, ARefusedProgramFileFailsTheCheckNamingIt) {
  GridModel grid;
  std::vector<DownloadEntry> downloads;
  const std::string error = readCatalogue(
      "PROGRAM\r\n..\\..\\etc\\passwd\r\nX\r\nd\r\n2012.01|x|f|w|i\r\n",
      [](const std::string&, std::string& refusal) {
        // The reason given here becomes the end of the error, after the catalogue line it belongs
        // to.
        refusal = "It leads out.";
        return std::optional<std::string>();
      },
      grid, downloads);
  EXPECT_EQ(error, "The update catalogue's line \"..\\..\\etc\\passwd\" is refused. It leads out.");
}

}  // namespace
}  // namespace kr::updater
