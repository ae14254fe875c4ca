#pragma once
// What a part of a sheet holds when its file is missing or does not read, and the settings
// every part gets after loading.
#include "platform/grid/GridModel.h"

namespace kr::sheeteditor {

// The part's default grid (0 header, 1 title, 2 body, 3 footer). The body is 8 columns of
// 985 by 60 rows of 275 twips in Arial 10, black on white, wrapping.
platform::GridModel defaultSheetPart(int part);

// Letters and numbers shown in headers 250 twips high and 500 wide, with no text of their
// own; nothing frozen.
void applyCommonPartSettings(platform::GridModel& grid);

}  // namespace kr::sheeteditor
