#include <gtest/gtest.h>

#include "designer/window/HtmlPageRules.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(HtmlPageRules, APageWithoutItsFileShowsTheBlankPage) {
  TempFolder data;
  const std::string page = "{11111111-2222-3333-4444-555555555555}";
  const fs::path blank = data / "templates/blankhtml.html";
  EXPECT_EQ(htmlPageFile(data.path(), page, true), blank);
  data.write(page + ".html", "<p>program page</p>");
  EXPECT_EQ(htmlPageFile(data.path(), page, true), data / (page + ".html"));
  EXPECT_EQ(htmlPageFile(data.path(), page, false), blank);
}

TEST(HtmlPageRules, AddressesGoWhereTheyBelong) {
  TempFolder data;
  struct Case {
    std::string address;
    bool local;
    fs::path path;
    HtmlAddress kind;
  };
  const Case cases[] = {
      {"file://" + (data / "a.htm").string() + "#top", true, data / "a.htm", HtmlAddress::Cancelled},
      {"https://example.org/#news", false, {}, HtmlAddress::Cancelled},
      {"file://" + (data / "a.htm").string(), true, data / "a.htm", HtmlAddress::InControl},
      {"file://" + (data / "templates/x.html").string(), true, data / "templates/x.html", HtmlAddress::InControl},
      {"file:///etc/passwd", true, "/etc/passwd", HtmlAddress::Outside},
      {"file://" + (data / "../a.htm").string(), true, data / "../a.htm", HtmlAddress::Outside},
      {"https://example.org/", false, {}, HtmlAddress::Outside},
  };
  for (const Case& c : cases) EXPECT_EQ(htmlAddressKind(c.address, c.local, c.path, data.path()), c.kind) << c.address;
}

TEST(HtmlPageRules, TheWrittenPageEndsWithALineBreak) {
  EXPECT_EQ(importedPageText("<html></html>"), "<html></html>\n");
}

}  // namespace kr::designer
