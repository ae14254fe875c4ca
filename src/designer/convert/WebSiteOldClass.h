#pragma once
// The site file of the designer's first format, "websitestucture.fil": a random-access file
// of 1353-byte records whose first 12177 bytes (records 1 to 9) are the header (version,
// site name, logo); page record n is record n + 9. Texts are Windows-1252, blank-padded.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::designer {

class WebSiteOldClass {
 public:
  static constexpr int kHeaderSize = 12177;
  static constexpr int kRecordSize = 1353;
  static constexpr int kHeaderRecords = kHeaderSize / kRecordSize;
  static constexpr std::string_view kFileName = "websitestucture.fil";
  static const platform::RecordLayout& headerLayout();
  static const platform::RecordLayout& pageLayout();

  WebSiteOldClass();

  void SetDataPath(std::filesystem::path dataFolder) { dataPath_ = std::move(dataFolder); }
  std::filesystem::path filePath() const;

  // Opens the file and reads its header. A file of length 0 first gets a new header ("1.00",
  // "My Website", no logo) and two shown top-level pages: "Announcements Page" (ANNOUNCE)
  // and "Menu List Page" (LIST), each with a new id. False when there is no file or it
  // cannot be opened.
  bool OpenWebsiteFile();
  void close() { file_.close(); }

  std::string WebsiteName() const;
  std::string WebsiteLogo() const;
  long RecordsInWebFile() const;

  // Reads page record n (from 1); false past the end.
  bool GetPageRecord(long n);
  bool PageDeleted() const;
  std::string PageDescription() const;
  // "Child" for a sub-item of the top-level item before it, else "Parent".
  std::string PageNode() const;
  std::string PageType() const;
  // The page's id, in lower case.
  std::string PageFileOnDisk() const;
  bool PageDisplayOnMenu() const;

 private:
  bool writeNewFile();

  std::filesystem::path dataPath_;
  platform::RecordFile file_;
  platform::RecordBuffer header_;
  platform::RecordBuffer page_;
};

}  // namespace kr::designer
