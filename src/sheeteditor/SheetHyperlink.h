#pragma once
// Links in cells: a linked cell keeps the link in its tag, a URL expression of the address
// and the text in its formula, and shows dark green and underlined. The Insert Hyperlink
// dialog (ui/WebLink) lists the site's pages from their records "<page id>.webs" and takes
// its rules from here.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridTypes.h"

namespace kr::sheeteditor {

class SheetDocument;

inline constexpr platform::GridColour kLinkColour = 0x215e21;

// A page of the site the dialog lists: its record file's name, the braced page id (the
// file name without ".webs"), the type in proper case and the name with " (menuname)".
struct WebLinkPage {
  std::string file;
  std::string key;
  std::string type;
  std::string description;
  bool operator==(const WebLinkPage&) const = default;
};

// The page records of the folder: names ending in "}.webs" (any letter case) longer than 42
// characters that read as XML, sorted by type and then description.
std::vector<WebLinkPage> webLinkPages(const std::filesystem::path& dataPath);
// The index of the page whose key is the first 38 characters of the link (without regard
// to case); -1 when none.
int pageOfLink(const std::vector<WebLinkPage>& pages, std::string_view link);

// A typed address, trimmed, with "http://" put in front when it starts with "www.".
std::string internetAddress(std::string_view typed);
// The link of a page: its key, " - " and its description.
std::string pageLink(const WebLinkPage& page);

// Sets onweb to "Y" in the page's record, so the site puts the linked page on the web.
// False when the record did not read or could not be written.
bool markPageOnWeb(const std::filesystem::path& dataPath, const WebLinkPage& page);

// The formula of a linked cell: URL("<address>","<text>"), where the address of a page
// link is its braced id with ".htm"; a double quote inside is written twice.
std::string urlFormula(std::string_view link, std::string_view text);

enum class LinkAction { Ok, Remove, Cancel };
// Puts the dialog's outcome into the current cell of the grid in use and records
// "Hyperlink": OK sets text, tag and formula, Remove keeps the text and empties tag and
// formula, Cancel changes neither. In every case a cell with a tag shows dark green and
// underlined, one without black and not underlined.
void applyHyperlink(SheetDocument& document, LinkAction action, const std::string& text, const std::string& link);

// The body grid's tip over a linked cell: the tag's text after its first "}" (the whole tag
// when it has none) after the hint to press Ctrl+K; "" for a cell without a tag.
std::string linkTip(std::string_view tag);

}  // namespace kr::sheeteditor
