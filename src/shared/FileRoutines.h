#pragma once
// File handling that never fails towards the caller: failures give false, 0 or "".
// GetFilePath, GetFileName and GetFileBaseName split Windows-style texts at "\".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::shared {

// True for an existing regular file, or a "*"/"?" pattern in the file name that matches
// one (case-insensitively). Otherwise false, after the "Important program file is missing!"
// notice when showMessage is not 0.
bool FileExists(const std::filesystem::path& path, int showMessage = 0);
// The regular files of the pattern's folder whose names match its file-name pattern ("*" and
// "?"), compared without regard to case, in directory order.
std::vector<std::filesystem::path> matchingFiles(const std::filesystem::path& pattern);
std::uintmax_t FileLength(const std::filesystem::path& path);
bool RenameFile(const std::filesystem::path& oldPath, const std::filesystem::path& newPath);
bool RemoveDirectory(const std::filesystem::path& path);
// Copies, replacing an existing target.
bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);
// Writes exactly the source's bytes to the target.
bool CopyFileBinary(const std::filesystem::path& source, const std::filesystem::path& target);
// Deletes the file, or every file a pattern in the file name matches; mode 1 first strips
// "*" and "?" so that at most one file goes. Failures are ignored.
void RemoveFile(const std::filesystem::path& path, int mode = 0);
// True when another program holds an exclusive lock on the file. Creates an empty file
// when none exists (the result is then false).
bool FileIsLocked(const std::filesystem::path& path);
// Renames a damaged file to "<name>.damaged-<stamp>" (a number added when that exists); the
// new path, or empty when there was nothing worth keeping (missing or empty) or the rename
// failed.
std::filesystem::path keepDamagedAside(const std::filesystem::path& path);
// Copies a damaged file to the same kind of name and leaves it in place (a file that is
// repaired where it is); the copy's path, or empty on failure.
std::filesystem::path keepDamagedCopy(const std::filesystem::path& path);
// The file's bytes; empty when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

std::string GetFilePath(std::string_view path);      // up to and including the last "\"
std::string GetFileName(std::string_view path);      // after the last "\"
std::string GetFileBaseName(std::string_view path);  // GetFileName without its extension

}  // namespace kr::shared
