/*
 * Splits a product's file list into records by position: a line with too few fields still yields
 * an empty entry, so entry n stays line n.
 */
#include "updater/FileList.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "updater/SplitText.h"

namespace kr::updater {

double FileListLine::sizeBytes() const { return platform::Val(size); }
double FileListLine::buildNumber() const { return platform::Val(build); }

std::vector<std::optional<FileListLine>> parseFileList(const std::string& text) {
  std::vector<std::optional<FileListLine>> lines;
  for (const std::string& line : splitText(text, "\r\n")) {
    const std::vector<std::string> fields = splitText(line, "|");
    // Fields after the sixth are ignored, and only the digest is trimmed.
    if (fields.size() < 6)
      lines.emplace_back();
    else
      lines.push_back(FileListLine{platform::Trim(fields[0]), fields[1], fields[2], fields[3], fields[4], fields[5]});
  }
  return lines;
}

}  // namespace kr::updater
