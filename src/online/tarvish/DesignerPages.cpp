/*
 * Reads the page records of a data folder into rows, gives each a name for the builder, and tells
 * by file name whether a page is to be published. The rows come back with published still false,
 * so the caller must set it before PublishThisPage can return true.
 */
#include "online/tarvish/DesignerPages.h"

#include <algorithm>
#include <pugixml.hpp>

#include "online/tarvish/PageNames.h"
#include "platform/runtime/BasicText.h"

namespace kr::online {

namespace fs = std::filesystem;

std::vector<DesignerPage> readDesignerPages(const fs::path& dataPath) {
  std::vector<fs::path> records;
  // With the error code, a folder that cannot be opened gives no rows instead of an exception.
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(dataPath, missing)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && platform::LCase(platform::Right(name, 5)) == ".webs")
      records.push_back(entry.path());
  }
  // A directory is listed in no defined order; sorting makes the row numbers, and so the numbered
  // names, repeatable.
  std::sort(records.begin(), records.end(), [](const fs::path& a, const fs::path& b) {
    return platform::StrCompText(a.filename().string(), b.filename().string()) < 0;
  });
  std::vector<DesignerPage> pages;
  for (const fs::path& record : records) {
    pugi::xml_document document;
    // A skipped record takes no row number, so the next readable one gets it.
    if (!document.load_file(record.c_str())) continue;
    const pugi::xml_node root = document.document_element();
    DesignerPage page;
    const std::string file = record.filename().string();
    page.recordName = file.substr(0, file.size() - 5);
    page.menuText = root.child_value("menuname");
    page.type = root.child_value("type");
    page.builderName = GoodFileName(root.child_value("name"));
    // The number the row will have once added, counted from 1: "Index" as the third row becomes
    // "index(3)". Unlike these reserved names, a duplicate keeps its upper and lower case.
    const std::string row = "(" + std::to_string(pages.size() + 1) + ")";
    if (platform::EqualsText(page.builderName, "menu") || platform::EqualsText(page.builderName, "index")) {
      page.builderName = platform::LCase(page.builderName) + row;
    } else if (std::any_of(pages.begin(), pages.end(), [&](const DesignerPage& earlier) {
                 return platform::EqualsText(earlier.builderName, page.builderName);
               })) {
      page.builderName += row;
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

bool PublishThisPage(std::string_view fileName, const std::vector<DesignerPage>& pages) {
  if (platform::EqualsText(fileName, "index.html") || platform::EqualsText(fileName, "menu.html")) return false;
  return std::any_of(pages.begin(), pages.end(), [&](const DesignerPage& page) {
    return page.published && platform::EqualsText(page.builderName + ".html", fileName);
  });
}

}  // namespace kr::online
