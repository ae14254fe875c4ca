#pragma once
// The pages of a designer site as the publishing sees them: one row per page record
// ("<record>.webs" in the designer's data folder that reads as XML; its children name,
// menuname and type), in the order of the file names.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

struct DesignerPage {
  std::string recordName;   // the record's file name without ".webs"
  std::string builderName;  // the name the page has at the builder (below)
  bool published = false;   // a page of the built site links to it and it is no "PROGRAM"
  std::string menuText;
  std::string type;
  bool operator==(const DesignerPage&) const = default;
};

// The builder name is the record's name with every character a file name cannot hold made
// "_" (GoodFileName); "menu" and "index" (any case), which would overwrite the site's frame
// files, and a name an earlier row has (any case) get "(" + row number + ")" after them:
// two pages named Results in rows 2 and 7 are "Results" and "Results(7)".
std::vector<DesignerPage> readDesignerPages(const std::filesystem::path& dataPath);

// False for "index.html" and "menu.html" (any case); else true when a published row's
// builder name + ".html" is the file name (any case).
bool PublishThisPage(std::string_view fileName, const std::vector<DesignerPage>& pages);

}  // namespace kr::online
