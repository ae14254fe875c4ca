#pragma once
// The two files of a team-results layout in the data folder: "<name><ext>1" with the
// description, the rules and the column-header and body fonts, and "<name><ext>2" with the
// report header. Comma-separated lines, texts in double quotes, numbers bare.
#include <filesystem>
#include <string>
#include <string_view>

#include "model/teamresults/TeamResultsLayout.h"

namespace kr::model::teamresults {

inline constexpr std::size_t kLayoutNameLength = 40;
inline constexpr std::string_view kLayoutExtension = ".rr";

// The name a typed text stands for: its first 40 characters, trimmed.
std::string layoutNameFromText(std::string_view text);
// True when the name can become the layout's file names: a single file name (no path
// separators, no characters the file system refuses), no "..", not ending in a dot.
bool isSafeLayoutName(std::string_view name);
// A name beginning with "(" is a permanent system layout.
bool isSystemLayoutName(std::string_view name);

// "<name><extension><part>" in the folder, matched without regard to case.
std::filesystem::path layoutFilePath(const std::filesystem::path& folder, std::string_view name,
                                     std::string_view extension, int part);
bool layoutExists(const std::filesystem::path& folder, std::string_view name, std::string_view extension);

// Reads both files into the layout; what a missing or short file does not hold keeps the
// layout's value, and codes no choice carries become the first choice.
void loadLayout(const std::filesystem::path& folder, std::string_view name, std::string_view extension,
                TeamResultsLayout& layout);
// Writes both files, replacing existing ones; false on a write error or an unsafe name.
bool saveLayout(const std::filesystem::path& folder, std::string_view name, std::string_view extension,
                const TeamResultsLayout& layout);

}  // namespace kr::model::teamresults
