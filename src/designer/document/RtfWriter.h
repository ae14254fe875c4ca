#pragma once
// Writes a document as Rich Text Format that RtfReader reads back and word processors
// open: page size and margins, fonts, colours, named styles, character and paragraph
// formats, frames as paragraph borders, lists, tables, hyperlink fields and the PNG and
// JPEG pictures. Text outside ASCII goes out as "\u" with a "?" for older readers.
#include <string>

#include "designer/document/RichDocument.h"

namespace kr::designer {

std::string writeRtf(const RichDocument& document);

}  // namespace kr::designer
