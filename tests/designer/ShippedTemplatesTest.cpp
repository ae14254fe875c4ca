#include <gtest/gtest.h>

#include "designer/build/HtmlText.h"
#include "designer/build/TemplateMarkers.h"
#include "support/TempFolder.h"

namespace kr::designer {

TEST(ShippedTemplates, CarryEveryMarkerTheirBuilderFills) {
  const std::filesystem::path folder = std::filesystem::path(KR_SOURCE_DIR) / "src/designer/templates";
  for (const TemplateMarkers& entry : templateMarkers()) {
    const std::filesystem::path file = folder / entry.templateName;
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string text = testing::TempFolder::read(file);
    for (std::string_view marker : entry.markers)
      EXPECT_NE(findNoCase(text, marker), std::string::npos) << entry.templateName << " lacks " << marker;
  }
}

}  // namespace kr::designer
