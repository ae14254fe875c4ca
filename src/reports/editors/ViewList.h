#pragma once
// The saved views of one kind as the "Views" window lists them: one row per view file
// "<name><ext>1" of the data folder, the user's views first, each part in name order; the
// list grows with the folder. Files that cannot be read are named apart, for the window to
// offer their removal.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::reports {

struct ViewRow {
  std::string columns;  // the stored column count and " cols"
  std::string name;     // the file name less its last 4 characters
  std::string style;    // "C" a view of the user's, "S" a permanent system view
};

struct ViewListing {
  std::vector<ViewRow> rows;
  std::vector<std::string> unreadable;  // names of view files whose count cannot be read
};

// Views whose name begins with "~" or ")" are hidden.
ViewListing listViews(const std::filesystem::path& dataFolder, std::string_view extension);

// A name beginning with "(" is a permanent system view.
bool isPermanentName(std::string_view name);

// Whether "<name><ext>1" exists in the data folder (found without regard to case).
bool viewFileExists(const std::filesystem::path& dataFolder, std::string_view name, std::string_view extension);

// Removes "<name><ext>1"; false when the name is not a plain file name or the file stays.
bool removeViewFile(const std::filesystem::path& dataFolder, std::string_view name, std::string_view extension);

}  // namespace kr::reports
