/*
 * Checks that the files shipped with the designer match what the code expects of them. The first
 * two tests read the templates straight from the source tree, found through KR_SOURCE_DIR, and
 * look for the markers and style rules listed for them. The last one installs the shipped site
 * files into an empty temporary program folder that already holds one style sheet of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "designer/build/HtmlText.h"
#include "designer/build/TemplateMarkers.h"
#include "designer/store/ShippedSiteFiles.h"
#include "designer/store/SiteFolders.h"
#include "support/TempFolder.h"

namespace kr::designer {

TEST(ShippedTemplates, CarryEveryMarkerTheirBuilderFills) {
  const std::filesystem::path folder = std::filesystem::path(KR_SOURCE_DIR) / "src/designer/templates";
  for (const TemplateMarkers& entry : templateMarkers()) {
    const std::filesystem::path file = folder / entry.templateName;
    // Stops the test at the first file that is not there, since each marker of an unread template
    // would otherwise be reported as lacking too.
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string text = testing::TempFolder::read(file);
    for (std::string_view marker : entry.markers)
      EXPECT_NE(findNoCase(text, marker), std::string::npos) << entry.templateName << " lacks " << marker;
  }
}

TEST(ShippedTemplates, DefineTheClassesTheirPagesUse) {
  const std::filesystem::path folder = std::filesystem::path(KR_SOURCE_DIR) / "src/designer/templates";
  const std::pair<const char*, std::vector<std::string_view>> cases[] = {
      {"announce.wtp", {".H2LightGreenLongBckgrd", ".GreenPastelBackground"}},
      {"table.wtp", {".GreenPastelBackground", "td.a", "td.b", "td.c", "td.d"}},
      {"reportlist.wtp", {".H3GreenLongBckgrd", ".GreenPastelBackground"}},
  };
  for (const auto& [name, classes] : cases) {
    const std::string text = testing::TempFolder::read(folder / name);
    // Unlike the marker search above, this one is case-sensitive, so a rule must be spelled
    // exactly as listed.
    for (std::string_view rule : classes) EXPECT_NE(text.find(rule), std::string::npos) << name << " lacks " << rule;
  }
}

TEST(ShippedSiteFiles, AreLaidIntoTheDataFolderWithoutReplacingOnesThere) {
  testing::TempFolder program;
  const SiteFolders folders = siteFolders(program.path());
  std::filesystem::create_directories(folders.data / "CSS");
  std::ofstream(folders.data / "CSS/StyleSheet.css") << "mine";
  EXPECT_TRUE(installShippedSiteFiles(folders));
  EXPECT_EQ(testing::TempFolder::read(folders.data / "CSS/StyleSheet.css"), "mine");
  // The existing folder is spelled "CSS". A second folder "css" beside it would mean the install
  // missed it. The check needs a file system that tells the two spellings apart.
  EXPECT_FALSE(std::filesystem::exists(folders.data / "css"));
  // FF D8 FF opens every JPEG file, so the picture arrived as binary data and not as an empty
  // file.
  EXPECT_EQ(testing::TempFolder::read(folders.data / "images/header-gold-fad.jpg").substr(0, 3), "\xFF\xD8\xFF");
}

}  // namespace kr::designer
