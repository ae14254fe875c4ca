/*
 * Links a cell to a page of the site or to a typed address. The pages come from scanning the
 * records in the data folder; the chosen one becomes a link text that starts with its key, and the
 * first 38 characters of that text later find the page again and give the formula its address. The
 * cell's tag decides the rest: colour, underline and tip are derived from it.
 */
#include "sheeteditor/SheetHyperlink.h"

#include <algorithm>
#include <system_error>

#include "platform/runtime/BasicText.h"
#include "shared/XMLClass.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetUndo.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using platform::EqualsText;

namespace {

constexpr std::size_t kPageIdLength = 38;
// The 38 characters of the page id plus the 5 of ".webs"; the closing brace in the ending below
// already belongs to the id.
constexpr std::size_t kShortestRecordName = 43;
constexpr std::string_view kRecordEnding = "}.webs";

// A link that starts with a brace is a page link: what follows the id, such as " - Home", is
// dropped. Other links pass unchanged.
std::string pageAddress(std::string_view link) {
  if (!link.starts_with("{")) return std::string(link);
  return std::string(link.substr(0, kPageIdLength)) + ".htm";
}

std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

}  // namespace

std::vector<WebLinkPage> webLinkPages(const fs::path& dataPath) {
  std::vector<WebLinkPage> pages;
  std::error_code error;
  // With the error code a missing or unreadable folder does not throw: the loop ends and the pages
  // read so far are returned.
  for (fs::directory_iterator it(dataPath, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() < kShortestRecordName ||
        !EqualsText(std::string_view(name).substr(name.size() - kRecordEnding.size()), kRecordEnding))
      continue;
    shared::XMLClass record;
    if (!record.OpenFile(it->path())) continue;
    WebLinkPage page;
    page.file = name;
    page.key = name.substr(0, name.size() - 5);
    page.type = platform::ProperCase(record.data("*", "type"));
    page.description = record.data("*", "name");
    const std::string menu = record.data("*", "menuname");
    if (!menu.empty()) page.description += " (" + menu + ")";
    record.SaveFileCANCELAutoSave();
    pages.push_back(std::move(page));
  }
  std::stable_sort(pages.begin(), pages.end(), [](const WebLinkPage& a, const WebLinkPage& b) {
    if (const int byType = platform::StrCompText(a.type, b.type)) return byType < 0;
    return platform::StrCompText(a.description, b.description) < 0;
  });
  return pages;
}

int pageOfLink(const std::vector<WebLinkPage>& pages, std::string_view link) {
  // A link shorter than 38 characters is compared whole and so matches no key from webLinkPages,
  // as those have at least 38.
  const std::string_view id = link.substr(0, std::min(link.size(), kPageIdLength));
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (EqualsText(pages[i].key, id)) return static_cast<int>(i);
  return -1;
}

std::string internetAddress(std::string_view typed) {
  std::string address = platform::Trim(typed);
  if (EqualsText(platform::Left(address, 4), "www.")) address = "http://" + address;
  return address;
}

std::string pageLink(const WebLinkPage& page) { return page.key + " - " + page.description; }

bool markPageOnWeb(const fs::path& dataPath, const WebLinkPage& page) {
  shared::XMLClass record;
  if (!record.OpenFile(dataPath / page.file)) return false;
  return record.Setdata("*", "onweb", 0, "Y") && record.SaveFile();
}

std::string urlFormula(std::string_view link, std::string_view text) {
  return "URL(" + inQuotes(pageAddress(link)) + "," + inQuotes(text) + ")";
}

void applyHyperlink(SheetDocument& document, LinkAction action, const std::string& text, const std::string& link) {
  platform::GridModel& grid = document.activeGridModel();
  const long col = grid.ActiveCol();
  const long row = grid.ActiveRow();
  if (action == LinkAction::Ok) {
    grid.SetText(col, row, text);
    grid.setNote(col, row, {link, urlFormula(link, text)});
  } else if (action == LinkAction::Remove) {
    grid.SetText(col, row, text);
    grid.setNote(col, row, {});
  }
  // Read back from the cell rather than taken from the action: Cancel on a linked cell keeps the
  // link look, and OK with an empty link leaves the cell plain.
  const bool linked = !grid.note(col, row).tag.empty();
  grid.applyStyle(platform::GridRange::cell(col, row), [linked](platform::CellStyle& style) {
    style.foreColour = linked ? kLinkColour : platform::kGridBlack;
    style.font.underline = linked;
  });
  document.UndoStep(SheetUndo::kRecord, "Hyperlink");
}

std::string linkTip(std::string_view tag) {
  if (tag.empty()) return {};
  const std::size_t brace = tag.find('}');
  // The tag "{id} - Home" gives " - Home", so the tip leaves out the id.
  const std::string_view target = brace == std::string_view::npos ? tag : tag.substr(brace + 1);
  return " Press CTRL+K to change or remove link to --> " + std::string(target) + "\r";
}

}  // namespace kr::sheeteditor
