#pragma once
// SPREADSHEET, REPORT/VIEW and TEXT pages: the four saved parts of the page (".ssh" header,
// ".sst" title, ".ssb" body or ".txt" text body, ".ssf" footer) are each converted to compact
// HTML and joined into website/<page id>.htm, with their pictures beside it.
//
// One style counter and one picture counter run through the four parts, so class names never
// repeat on the page and the pictures of every part keep their own numbers
// (<id>01.jpg, <id>02.jpg ... across the parts).
#include <string>
#include <string_view>

#include "services/htmlpage/TarvishPage.h"

namespace kr::designer {

struct SiteFolders;
class WebSiteXML;

// The body kind the sheet editor tells for the page it loaded.
enum class SheetBody { Grid = 0, Text = 1, GridWithoutStyleSheet = 2 };

struct SheetPageBuild {
  bool bodyBuilt = false;  // a body part went into the page
  bool written = false;    // the page was written
};

// Builds the page; `show` shows the conversion of each part under the caption
// "Building page <name>". A grid-body page whose conversion fails after a part was read is
// not written.
SheetPageBuild buildSheetPage(const SiteFolders& folders, std::string_view pageId, SheetBody body,
                              std::string_view pageName, const services::PartShow& show = {});

// Action 2 for the page whose record is open: builds it and marks it built ("upload" N) only
// when the page was written, so a page that could not be written is built again next time.
// True when a body part went into the page.
bool buildSheetPageOfRecord(WebSiteXML& site, std::string_view pageId, SheetBody body,
                            const services::PartShow& show = {});

}  // namespace kr::designer
