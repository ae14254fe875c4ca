#pragma once
// Printing a sheet: a grid sheet prints its body with a page header made from the title
// grid; a text sheet prints its text or writes it to a file.
#include <filesystem>
#include <string_view>

#include "platform/print/PageHeader.h"

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

// The page header from columns 1 to 3 (left, centre, right) of every title row: each
// non-empty trimmed text in its cell's font; a text "Page: #" (any letter case) prints
// "Page: " and the page number. A row without such a text adds no line.
platform::PageHeader printHeaderFromTitle(const platform::GridModel& title);

// The copy of the body that is printed or exported: the title's page header, no header
// row or column, cut to the last row holding data.
platform::GridModel bodyForPrinting(const platform::GridModel& body, const platform::GridModel& title);

// Writes the text followed by CR LF, replacing the file whole. False when it was not written.
bool writeTextForPrinting(const std::filesystem::path& file, std::string_view text);

}  // namespace kr::sheeteditor
