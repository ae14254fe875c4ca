#pragma once
// Replacing a file's content so that a reader sees either the old or the new content whole.
#include <filesystem>
#include <string_view>

namespace kr::platform {

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames
// it over the target. False (target untouched, temporary removed) on any failure.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace kr::platform
