#pragma once
// Width of the screen in twips, which bounds the column widths of views and layouts. The
// windows set it from the primary screen at start; without a display it stays at a
// 1920-pixel screen.
namespace kr::reports {

long screenWidthTwips();
void setScreenWidthTwips(long twips);

}  // namespace kr::reports
