#pragma once
// Replacing a file's content so that a reader sees either the old or the new content whole.
#include <filesystem>
#include <string_view>

namespace kr::platform {

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames
// it over the target. False (target untouched, temporary removed) on any failure. The file
// keeps the permissions of the one it replaces; with ownerOnly it is readable and writable
// by its owner alone from the first byte on (for files that hold passwords).
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool ownerOnly = false);

}  // namespace kr::platform
