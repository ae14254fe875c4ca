#pragma once
// The designer window's list of pages: every page record "*}.webs" of the data folder whose
// `file` names it, grouped by type under eight categories, and the counts per type from which
// new pages are numbered. LIST pages are counted but not listed (the menu reaches them).
//
// A record that cannot be read is left as it is and reported by the listing, so the window
// can name it rather than drop the page from sight.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::designer {

class WebSiteXML;

// The eight categories in list order: key (page type) and text.
struct PageCategory {
  std::string_view type;
  std::string_view text;
};
const std::array<PageCategory, 8>& pageCategories();
// The category a page type stands under: TEXT under SPREADSHEET, any unknown type under
// DOCUMENT.
std::string_view pageCategory(std::string_view pageType);

// The seven counters, in this order.
enum class PageCounter { List, Announcement, Table, Link, Spreadsheet, Document, Html, None };
inline constexpr int kPageCounters = 7;
// The counter a type counts under (SPREADSHEET and TEXT share one); None for the others.
PageCounter pageCounter(std::string_view pageType);

struct ListedPage {
  std::string id;
  std::string name;
  std::string menuName;
  std::string type;
  bool published = true;  // `onweb` is not "N"
  // The item's text: the name, followed by " (" menu name ")" when there is one.
  std::string text() const;
};

struct PageListing {
  std::vector<ListedPage> pages;  // LIST pages left out
  std::array<long, kPageCounters> counters{};
  std::vector<std::filesystem::path> unreadable;
};

// Opens each record of the data folder in turn (the store's open record moves with it).
PageListing listPages(WebSiteXML& site);

// What a new page made from the chooser's answer is: its type, and the name its number is put
// behind ("Table Page" -> "Table Page 3").
struct NewPageKind {
  std::string_view result;
  std::string_view type;
  std::string_view baseName;
};
// The kind for the chooser's answers "10" to "40"; nothing for any other answer.
const NewPageKind* newPageKind(std::string_view result);
// The name of the next page of the kind: the counter, raised by one, behind the base name.
std::string nextPageName(const NewPageKind& kind, std::array<long, kPageCounters>& counters);

}  // namespace kr::designer
