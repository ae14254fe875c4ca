/*
 * Lists the pages of a site from its record files and names new ones. listPages() opens each
 * record through the site object, which then answers for the page opened last, and counts pages by
 * type as it goes. nextPageName() raises such a count to number a new page. The type tables here
 * decide the category and counter of a page, so a new type has to be added to each table that
 * should know it.
 */
#include "designer/window/PageList.h"

#include <algorithm>

#include "designer/store/PageId.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

// Each type in this table also has an entry in pageCounter(), which nextPageName() depends on.
constexpr std::array<NewPageKind, 7> kNewPageKinds{{{"10", "LIST", "Menu List Page"},
                                                    {"11", "LINK", "Link Page"},
                                                    {"12", "ANNOUNCEMENT", "Announcements Page"},
                                                    {"13", "TABLE", "Table Page"},
                                                    {"20", "DOCUMENT", "Document Page"},
                                                    {"30", "SPREADSHEET", "Spreadsheet Page"},
                                                    {"40", "HTML", "HTML (Webpage)"}}};

std::vector<fs::path> recordFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The length test comes first, so substr() never starts before the name and at least one
    // character stands ahead of the ending.
    if (entry.is_regular_file(error) && name.size() > 6 && platform::EqualsText(name.substr(name.size() - 6), "}.webs"))
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the listing the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

const std::array<PageCategory, 8>& pageCategories() {
  static const std::array<PageCategory, 8> kCategories{{{"ANNOUNCEMENT", "Announcement  "},
                                                        {"DOCUMENT", "Documents  "},
                                                        {"HTML", "HTML   "},
                                                        {"LINK", "Link  "},
                                                        {"PROGRAM", "Program  "},
                                                        {"REPORT/VIEW", "Reports/Views  "},
                                                        {"SPREADSHEET", "SpreadSheets  "},
                                                        {"TABLE", "Table   "}}};
  return kCategories;
}

// TEXT pages count as spreadsheets. A type without a category, LIST among them, falls under
// DOCUMENT.
std::string_view pageCategory(std::string_view pageType) {
  if (platform::EqualsText(pageType, "TEXT")) return "SPREADSHEET";
  for (const PageCategory& category : pageCategories())
    if (platform::EqualsText(pageType, category.type)) return category.type;
  return "DOCUMENT";
}

// Types without a counter, such as PROGRAM, give None, which callers must not use as an index.
PageCounter pageCounter(std::string_view pageType) {
  struct Entry {
    std::string_view type;
    PageCounter counter;
  };
  static constexpr std::array<Entry, 8> kCounters{{{"LIST", PageCounter::List},
                                                   {"ANNOUNCEMENT", PageCounter::Announcement},
                                                   {"TABLE", PageCounter::Table},
                                                   {"LINK", PageCounter::Link},
                                                   {"SPREADSHEET", PageCounter::Spreadsheet},
                                                   {"TEXT", PageCounter::Spreadsheet},
                                                   {"DOCUMENT", PageCounter::Document},
                                                   {"HTML", PageCounter::Html}}};
  for (const Entry& entry : kCounters)
    if (platform::EqualsText(pageType, entry.type)) return entry.counter;
  return PageCounter::None;
}

std::string ListedPage::text() const { return menuName.empty() ? name : name + " (" + menuName + ")"; }

PageListing listPages(WebSiteXML& site) {
  PageListing listing;
  for (const fs::path& file : recordFiles(site.DataPath())) {
    const std::string name = file.filename().string();
    // Drops the five characters of ".webs" and keeps the brace, so "{A}.webs" gives "{A}".
    const std::string id = name.substr(0, name.size() - 5);
    if (!site.OpenPage(id)) {
      // A file that does not open is reported only when its name is a page id; others are passed
      // over silently.
      if (isPageId(id)) listing.unreadable.push_back(file);
      continue;
    }
    // The record must name the file it is in, so a copy under another name is neither listed nor
    // counted.
    if (!platform::EqualsText(site.PageFile() + ".webs", name)) continue;
    // Only "N" keeps a page off the web; an empty value counts as published.
    ListedPage page{site.PageFile(), site.PageName(), site.PageMenuname(), site.PageType(), site.PageOnweb() != "N"};
    if (const PageCounter counter = pageCounter(page.type); counter != PageCounter::None)
      ++listing.counters[static_cast<std::size_t>(counter)];
    // LIST pages have been counted by now but are left out of the list. The page is moved from
    // here, so its type must be read before this point.
    if (!platform::EqualsText(page.type, "LIST")) listing.pages.push_back(std::move(page));
  }
  return listing;
}

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown
// result, which callers must check.
const NewPageKind* newPageKind(std::string_view result) {
  for (const NewPageKind& kind : kNewPageKinds)
    if (kind.result == result) return &kind;
  return nullptr;
}

std::string nextPageName(const NewPageKind& kind, std::array<long, kPageCounters>& counters) {
  // A reference, so the raised count stays in the caller's array: with 3 link pages counted, the
  // name is "Link Page 4" and the next call gives 5.
  long& counter = counters[static_cast<std::size_t>(pageCounter(kind.type))];
  ++counter;
  return std::string(kind.baseName) + " " + std::to_string(counter);
}

}  // namespace kr::designer
