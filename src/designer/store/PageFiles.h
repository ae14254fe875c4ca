#pragma once
// The files of one page in one folder: the regular files whose names begin with the page id,
// compared literally and without regard to case. Never a pattern, a sub-folder or a walk
// into one, and nothing at all for a name that is not a page id.
#include <filesystem>
#include <string_view>
#include <vector>

namespace kr::designer {

// The files of the page in the folder; with `withExtension` only "<id>.<anything>".
std::vector<std::filesystem::path> pageFiles(const std::filesystem::path& folder, std::string_view pageId,
                                             bool withExtension = false);
// Deletes the page's files in the folder (errors ignored); the number deleted.
int removePageFiles(const std::filesystem::path& folder, std::string_view pageId);
// Deletes every regular file of the folder itself (the generated site when it is rebuilt).
int removeFolderFiles(const std::filesystem::path& folder);

}  // namespace kr::designer
