#pragma once
// The routines every page builder shares: the template start, the fill of markers and
// optional blocks, the green box, the grid's row test, and the finish (mail links, squeezed
// blanks) before the built page is written to website/<page id>.htm.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

struct SiteFolders;

// Removes CR LF pairs from the end of the text until it ends with none.
std::string TrimTrailingNewlines(std::string_view text);
// True when a cell of the row, from firstCol to the last column, holds text that trimmed sorts
// after a blank.
bool RowHasText(const platform::GridModel& grid, long firstCol, long row);

// Fills the first `marker` (any case) with the value; escape turns ">" and "<" into entities.
// False, with the text unchanged, when the value is blank.
bool fillMarker(std::string& text, std::string_view marker, std::string value, bool escape);
// Removes the first `marker` (any case).
void removeMarker(std::string& text, std::string_view marker);
// An optional block "<!--Name ... Name-->": with a value that is not blank, both block markers
// go (the block shows) and "<Name>" inside receives the value, escaped.
void fillOptionalBlock(std::string& text, std::string_view name, std::string_view value);
// The escaped text in the green box of header and footer texts.
std::string greenBox(std::string_view escapedText);
// A header or footer cell: its trailing line breaks go (also from the cell); a text that is
// not blank goes escaped, in the green box, into the marker.
void fillBoxedCell(std::string& page, std::string_view marker, platform::GridModel& grid, long col, long row);
// Mail links, then blanks squeezed and line breaks removed.
std::string finishedPage(std::string_view text);

// Copies templates/<templateName> over website/<pageId>.htm and gives its text; nothing when
// the template is missing (with the missing-file notice when `showMissing`) or the copy fails.
std::optional<std::string> startFromTemplate(const SiteFolders& folders, std::string_view templateName,
                                             std::string_view pageId, bool showMissing = false);
// Writes the page text as website/<pageId>.htm; false when it could not be written.
bool writeBuiltPage(const SiteFolders& folders, std::string_view pageId, std::string_view text);
std::filesystem::path builtPagePath(const SiteFolders& folders, std::string_view pageId);

}  // namespace kr::designer
