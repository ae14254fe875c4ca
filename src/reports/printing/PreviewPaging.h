#pragma once
// The paging and zoom choices of the print preview.
#include <array>
#include <string>

namespace kr::reports {

// "Page n of m".
std::string previewPageLabel(long page, long pageCount);
// Previous and Next move by the pages on screen; Next is off when no page follows those
// on screen.
bool canPreviewPrevious(long page);
bool canPreviewNext(long page, int pagesShown, long pageCount);

struct PreviewZoom {
  const char* caption;
  enum Kind { Percent, PageWidth, PageHeight, Pages } kind;
  int percent = 0;           // Percent
  int across = 1, down = 1;  // Pages
};
inline constexpr std::array<PreviewZoom, 13> kPreviewZooms = {{
    {"200%", PreviewZoom::Percent, 200},
    {"150%", PreviewZoom::Percent, 150},
    {"100%", PreviewZoom::Percent, 100},
    {"75%", PreviewZoom::Percent, 75},
    {"50%", PreviewZoom::Percent, 50},
    {"25%", PreviewZoom::Percent, 25},
    {"Page Width", PreviewZoom::PageWidth},
    {"Page Height", PreviewZoom::PageHeight},
    {"One Page", PreviewZoom::Pages, 0, 1, 1},
    {"Two Pages", PreviewZoom::Pages, 0, 2, 1},
    {"Three Pages", PreviewZoom::Pages, 0, 3, 1},
    {"Four Pages", PreviewZoom::Pages, 0, 2, 2},
    {"Six Pages", PreviewZoom::Pages, 0, 3, 2},
}};
// The zoom chosen when the preview opens: "One Page".
inline constexpr int kPreviewOpeningZoom = 8;

}  // namespace kr::reports
