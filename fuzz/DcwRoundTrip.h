#pragma once
// A ".dcw" file read as the document editor and the site build read it: the document, its
// HTML page, and the document written back and read again.
#include <filesystem>

#include "designer/document/DcwContainer.h"
#include "designer/document/HtmlExport.h"

namespace kr::fuzz {

inline void readDcwThroughout(const std::filesystem::path& file) {
  using namespace kr::designer;
  const DcwRead read = readDcw(file);
  if (read.status != DcwStatus::Ok) return;
  (void)documentHtmlPage(read.document, "page", [](const Picture& picture) {
    return EncodedPicture{"png", picture.bytes};
  });
  if (writeDcw(file, read.document) == DcwWrite::Ok) (void)readDcw(file);
}

}  // namespace kr::fuzz
