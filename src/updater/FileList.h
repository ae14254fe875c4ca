#pragma once
// A product's file list: one line per file, "digest|source address|file name|destination
// folder|size|build", lines ending in CR LF. The digest is the file's SHA-256 in 64
// hexadecimal digits. Lines with fewer than six fields are passed over.
#include <optional>
#include <string>
#include <vector>

namespace kr::updater {

struct FileListLine {
  std::string digest;
  std::string source;
  std::string name;
  std::string destination;  // folder relative to the program folder, "" or ending in "\"
  std::string size;
  std::string build;

  double sizeBytes() const;
  double buildNumber() const;
  // destination & name, as the installation list names the target.
  std::string target() const { return destination + name; }
};

// The lines of a file list's text, one entry per line: none for a line of fewer fields.
std::vector<std::optional<FileListLine>> parseFileList(const std::string& text);

}  // namespace kr::updater
