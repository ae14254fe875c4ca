/*
 * Reads the saved-item records of a folder into a filtered, sorted list, and removes the files of
 * one item. Each directory entry has to pass the name test before its record is opened, and the
 * type read from the record then decides whether the mode shows it. Names are looked up in a list
 * already read, not on disk, while the delete works on the folder itself. Nothing is cached, so a
 * list read before a save or delete does not show the change.
 */
#include "reports/savedreports/SavedReportList.h"

#include <algorithm>
#include <system_error>

#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "shared/WebAddress.h"
#include "shared/XMLClass.h"

namespace kr::reports {

namespace fs = std::filesystem;
using platform::EqualsText;
using platform::StrCompText;

namespace {

constexpr long kGuidRecordNameLength = 43;  // a braced GUID (38) and ".webs"
constexpr std::string_view kListedSuffix = "}.webs";

// The brace in the suffix and the length work together: "working.webs" has 12 characters and no
// brace, while 38 for the GUID and 5 for the extension give exactly 43.
bool isGuidRecordName(const std::string& fileName) {
  return platform::Len(fileName) >= kGuidRecordNameLength &&
         EqualsText(platform::Right(fileName, static_cast<long>(kListedSuffix.size())), kListedSuffix);
}

// Inserting a page takes every type, because site pages carry types of their own besides these
// three.
bool isListedType(int mode, std::string_view type) {
  if (mode == kListInsertPage) return true;
  return EqualsText(type, OpenSaveWebReports::kTypeReportView) ||
         EqualsText(type, OpenSaveWebReports::kTypeSpreadsheet) || EqualsText(type, OpenSaveWebReports::kTypeText);
}

// A record that does not open gives no item, so one damaged file drops out without stopping the
// list. If the file date cannot be read, the item stays and its date is empty.
std::optional<SavedReportItem> readItem(const fs::path& record, std::string_view datePattern) {
  shared::XMLClass document;
  if (!document.OpenFile(record)) return std::nullopt;
  SavedReportItem item;
  item.base = record.stem().string();
  item.name = platform::Trim(document.data("*", "name"));
  item.type = platform::Trim(document.data("*", "type"));
  item.comments = platform::Trim(document.data("*", "comments"));
  item.program = platform::Trim(document.data("*", "fromprogram"));
  if (const auto written = platform::FileDateTime(record)) item.date = platform::FormatDate(*written, datePattern);
  return item;
}

// Removes the files "<base>.*" of one folder.
void removeItemFiles(const fs::path& folder, std::string_view base) {
  // The dot closes the base, so "{a}" matches "{a}.webs" and "{a}.ssh" but not "{a}2.webs".
  const std::string prefix = std::string(base) + ".";
  const long prefixLength = platform::Len(prefix);
  // Paths are collected first and removed after the loop, since it is unspecified whether a
  // running directory_iterator notices removed entries. A folder that does not exist sets error
  // and skips the loop.
  std::vector<fs::path> doomed;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(error) && EqualsText(platform::Left(name, prefixLength), prefix))
      doomed.push_back(it->path());
  }
  for (const fs::path& file : doomed) fs::remove(file, error);
}

}  // namespace

std::vector<SavedReportItem> listSavedReports(const fs::path& folder, int mode, std::string_view dialogType,
                                              std::string_view datePattern) {
  std::vector<SavedReportItem> items;
  // Any other mode, 3 included, gives an empty list without touching the folder.
  if (mode != kListOpen && mode != kListSave && mode != kListSaveNoCancel && mode != kListInsertPage) return items;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!isGuidRecordName(it->path().filename().string())) continue;
    auto item = readItem(it->path(), datePattern);
    if (item && isListedType(mode, item->type)) items.push_back(std::move(*item));
  }
  // Ascending puts "REPORT/VIEW" before "SPREADSHEET" before "TEXT"; otherwise the order of types
  // is reversed, while programs and names still ascend.
  const bool typeAscending = EqualsText(dialogType, OpenSaveWebReports::kTypeReportView) || mode == kListInsertPage;
  std::stable_sort(items.begin(), items.end(), [typeAscending](const SavedReportItem& a, const SavedReportItem& b) {
    // A nonzero comparison settles the order; on a tie the next key decides.
    if (int c = StrCompText(a.program, b.program)) return c < 0;
    if (int c = StrCompText(a.type, b.type)) return typeAscending ? c < 0 : c > 0;
    return StrCompText(a.name, b.name) < 0;
  });
  return items;
}

// The pointer leads into items and dies with it or when it is changed. Of several items with the
// same name, the first in list order is found.
const SavedReportItem* findSavedReportByName(const std::vector<SavedReportItem>& items, std::string_view name) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [name](const SavedReportItem& item) { return EqualsText(item.name, name); });
  return found == items.end() ? nullptr : &*found;
}

// True means that the base was accepted, not that files were found or removed.
bool deleteSavedReport(const fs::path& folder, std::string_view base) {
  if (platform::Trim(base).empty() || !platform::isSafeFileName(base)) return false;
  removeItemFiles(folder, base);
  removeItemFiles(folder / "website", base);
  return true;
}

SavedReportListMode savedReportListMode(int mode, std::string_view type) {
  SavedReportListMode look;
  const std::string typeText(type);
  switch (mode) {
    case kListOpen:
      look.caption = "Open report, view, or sheet";
      look.defaultButtonCaption = "&Open";
      look.openShown = look.listsItems = look.selectFirstRow = true;
      look.typingNotice = "Select report, view, or sheet to open from list above";
      break;
    case kListSave:
    // Both save modes share this look, and only kListSave keeps Cancel. No typing notice is set,
    // because the user may type a new name here.
    case kListSaveNoCancel:
      look.caption = "Save " + typeText;
      look.defaultButtonCaption = "&Save";
      look.saveShown = look.listsItems = true;
      look.cancelShown = mode == kListSave;
      break;
    case kListInsertPage:
      look.caption = "Insert Page";
      look.defaultButtonCaption = "Insert Page";
      look.openShown = look.listsItems = look.selectFirstRow = true;
      look.nameLabel = "Page name:";
      look.pathLabel = "Pages in:";
      look.typingNotice = "Select page to insert from list above";
      break;
    // An unknown mode keeps the defaults: no new caption, no list, and only Cancel shown.
    default: break;
  }
  return look;
}

std::optional<std::string> savedReportsHelpAddress(std::string_view configured) {
  return shared::webAddress(configured);
}

}  // namespace kr::reports
