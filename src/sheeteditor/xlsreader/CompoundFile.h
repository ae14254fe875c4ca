#pragma once
// Streams of a compound document (the container of .xls workbooks): a file of sectors with
// an allocation table, a directory of named streams and a mini stream for small ones.
// Every chain of sectors is followed at most as many steps as the file has sectors, so a
// looping or damaged table ends the read instead of running on.
#include <optional>
#include <string>
#include <string_view>

namespace kr::sheeteditor {

// The bytes of the stream named `name` (compared without regard to case); none when the
// file is no compound document, has no such stream or its chain is damaged.
std::optional<std::string> compoundStream(std::string_view file, std::string_view name);

}  // namespace kr::sheeteditor
