/*
 * Reads the first format's site file through fixed record layouts. Opening fills the header
 * buffer; reading a page then replaces the single page buffer, and the page getters decode
 * whatever record it holds at that moment. A caller therefore opens the file, asks for the count,
 * and takes what it needs from one page before reading the next. A file of length 0 is first
 * filled with a starting header and two pages, then read like any other.
 */
#include "designer/convert/WebSiteOldClass.h"

#include <span>
#include <system_error>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"

namespace kr::designer {

namespace fs = std::filesystem;
using platform::FieldType;

namespace {

// Each text field gives its byte offset and its length. The three fields end at 84 + 200 = 284,
// where the reserved tail starts, and 284 + 11893 = 12177 is the whole header.
const platform::FieldDef kVersion = platform::textField("version", 0, 4);
const platform::FieldDef kSiteName = platform::textField("siteName", 4, 80);
const platform::FieldDef kLogo = platform::textField("logo", 84, 200);

// These offsets are the layout on disk, with no gaps: an Integer takes 2 bytes and a Long 4, so
// node at 84 is followed by type at 88, fileOnDisk at 100 and displayOnMenu at 150. The reserved
// part starts at 154, and 154 + 1199 = 1353, one record.
const platform::FieldDef kDeleted = platform::field("deleted", FieldType::Integer, 0);
const platform::FieldDef kUpToDate = platform::field("upToDate", FieldType::Integer, 2);
const platform::FieldDef kDescription = platform::textField("description", 4, 80);
const platform::FieldDef kNode = platform::field("node", FieldType::Long, 84);
const platform::FieldDef kType = platform::textField("type", 88, 12);
const platform::FieldDef kFileOnDisk = platform::textField("fileOnDisk", 100, 50);
const platform::FieldDef kDisplayOnMenu = platform::field("displayOnMenu", FieldType::Long, 150);

// The header spans several records of the file; each is read or written in turn.
std::span<std::uint8_t> headerPart(platform::RecordBuffer& header, int i) {
  // Parts count from 0, so part 2 starts at byte 2706. The span refers to the buffer itself, so a
  // read into it fills the header in place.
  return header.bytes().subspan(static_cast<std::size_t>(i) * WebSiteOldClass::kRecordSize,
                                WebSiteOldClass::kRecordSize);
}

}  // namespace

const platform::RecordLayout& WebSiteOldClass::headerLayout() {
  static const platform::RecordLayout table(
      "OldWebsiteHeader", kHeaderSize, {kVersion, kSiteName, kLogo, platform::reservedField("reserved", 284, 11893)});
  return table;
}

const platform::RecordLayout& WebSiteOldClass::pageLayout() {
  static const platform::RecordLayout table("OldWebsitePage", kRecordSize,
                                            {kDeleted, kUpToDate, kDescription, kNode, kType, kFileOnDisk,
                                             kDisplayOnMenu, platform::reservedField("reserved", 154, 1199)});
  return table;
}

WebSiteOldClass::WebSiteOldClass() : header_(headerLayout()), page_(pageLayout()) {}

fs::path WebSiteOldClass::filePath() const { return platform::resolveInFolder(dataPath_, kFileName); }

bool WebSiteOldClass::OpenWebsiteFile() {
  // Lets one object be opened again, for instance after SetDataPath named another folder.
  file_.close();
  const fs::path path = filePath();
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  // A size that cannot be determined does not count as empty, so the starting pages are not
  // written into such a file.
  const bool empty = fs::file_size(path, error) == 0 && !error;
  if (!file_.open(path, kRecordSize)) return false;
  if (empty && !writeNewFile()) return false;
  // Blanked first, so that a part the reads do not fill holds nothing from an earlier site.
  header_.blank();
  for (int i = 0; i < kHeaderRecords; ++i) file_.read(i + 1, headerPart(header_, i));
  return true;
}

bool WebSiteOldClass::writeNewFile() {
  header_.blank();
  header_.setText(kVersion, "1.00");
  header_.setText(kSiteName, "My Website");
  bool written = true;
  // The write stands to the left of &&, so each part is still tried after one has failed, while
  // the result stays false.
  for (int i = 0; i < kHeaderRecords; ++i) written = file_.write(i + 1, headerPart(header_, i)) && written;
  struct Start {
    std::string_view description, type;
  };
  static constexpr Start kStartingPages[] = {{"Announcements Page", "ANNOUNCE"}, {"Menu List Page", "LIST"}};
  // Incremented before each write, so the two starting pages become records 10 and 11.
  long record = kHeaderRecords;
  for (const Start& start : kStartingPages) {
    page_.blank();
    page_.setText(kDescription, start.description);
    page_.setText(kType, start.type);
    page_.setText(kFileOnDisk, shared::NewGuid());
    page_.setLong(kDisplayOnMenu, 1);
    written = file_.write(++record, page_.bytes()) && written;
  }
  return written;
}

std::string WebSiteOldClass::WebsiteName() const { return platform::Trim(header_.text(kSiteName)); }
std::string WebSiteOldClass::WebsiteLogo() const { return platform::Trim(header_.text(kLogo)); }

long WebSiteOldClass::RecordsInWebFile() const {
  const long count = file_.isOpen() ? file_.recordCount() - kHeaderRecords : 0;
  // A file shorter than its header has no pages: 12 records give 3 pages, 5 records give 0 and not
  // -4.
  return count > 0 ? count : 0;
}

bool WebSiteOldClass::GetPageRecord(long n) {
  // Blanked even when n is out of range, so that after a failure the getters do not return the
  // previous page.
  page_.blank();
  if (n < 1 || n > RecordsInWebFile()) return false;
  // A record cut short at the end of the file counts as a failure.
  return file_.read(n + kHeaderRecords, page_.bytes()) == static_cast<std::size_t>(kRecordSize);
}

bool WebSiteOldClass::PageDeleted() const { return page_.integer(kDeleted) != 0; }
std::string WebSiteOldClass::PageDescription() const { return platform::Trim(page_.text(kDescription)); }
std::string WebSiteOldClass::PageNode() const { return page_.longValue(kNode) == 1 ? "Child" : "Parent"; }
std::string WebSiteOldClass::PageType() const { return platform::Trim(page_.text(kType)); }
std::string WebSiteOldClass::PageFileOnDisk() const { return platform::LCase(platform::Trim(page_.text(kFileOnDisk))); }
// Tests the lowest bit, so both 1 and -1 (the Basic value for true) mean shown.
bool WebSiteOldClass::PageDisplayOnMenu() const { return (page_.longValue(kDisplayOnMenu) & 1) != 0; }

}  // namespace kr::designer
