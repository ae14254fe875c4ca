/*
 * Lays the fixed look of a page over a grid that may already hold the page's texts. Each layout
 * turns drawing off, lets start() clear spans, styles and headings, builds its rows from small
 * helpers, and puts drawing back as it found it. Cell texts survive start(), which is how default
 * texts go only into blank cells and section rows find out whether they are filled. Order matters:
 * style() unlocks what it touches, so locks come after it, and looks that depend on links must be
 * redone after a layout.
 */
#include "designer/pages/PageGridLooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "designer/store/PageId.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

using platform::CellSpan;
using platform::CellStyle;
using platform::CellType;
using platform::GridModel;
using platform::GridRange;
using platform::HAlign;
using platform::kGridBlack;
using platform::kGridWhite;

namespace {

constexpr platform::GridColour kSubTitleBack = 0xB48246;
constexpr platform::GridColour kHeadlineGreen = 0xCCFFCC;

struct Look {
  double size = 8;
  bool bold = false;
  platform::GridColour fore = kGridBlack;
  platform::GridColour back = kGridWhite;
  bool multiLine = false;
  HAlign align = HAlign::Left;
};

// Makes the cells editable and unlocked, so cells that must stay closed need a lock() afterwards.
// Multi-line cells take up to 32000 characters, others 255. Font name, button text and combo list
// are left alone.
void style(GridModel& grid, long row, long col1, long col2, const Look& look) {
  grid.applyStyle(GridRange::block(col1, row, col2, row), [&](CellStyle& s) {
    s.type = CellType::Edit;
    s.font.size = look.size;
    s.font.bold = look.bold;
    s.font.underline = false;
    s.foreColour = look.fore;
    s.backColour = look.back;
    s.multiLine = look.multiLine;
    s.maxEditLen = look.multiLine ? 32000 : 255;
    s.hAlign = look.align;
    s.locked = false;
  });
}

void lock(GridModel& grid, long col1, long row1, long col2, long row2, bool locked = true) {
  grid.applyStyle(GridRange::block(col1, row1, col2, row2), [&](CellStyle& s) { s.locked = locked; });
}

void button(GridModel& grid, long col, long row, std::string_view text, bool locked = false) {
  grid.applyStyle(GridRange::cell(col, row), [&](CellStyle& s) {
    s.type = CellType::Button;
    s.buttonText = std::string(text);
    s.locked = locked;
  });
}

void plain(GridModel& grid, long col, long row) {
  grid.applyStyle(GridRange::cell(col, row), [](CellStyle& s) {
    s.type = CellType::Static;
    s.buttonText.clear();
    s.backColour = kGridWhite;
    s.locked = true;
  });
}

// Joins cells of one row; columns 3 to 6 give a span four wide. A single column, as on an
// announcement page, gets none.
void span(GridModel& grid, long row, long col1, long col2) {
  if (col2 > col1) grid.addSpan(CellSpan{col1, row, col2 - col1 + 1, 1});
}

void clearSpans(GridModel& grid) {
  const std::vector<CellSpan> spans = grid.spans();
  for (const CellSpan& s : spans) grid.removeSpan(s);
}

// The rows of every page: heading, size, default font and the whole grid unlocked and shown.
void start(GridModel& grid, long cols, long rows) {
  grid.SetMaxCols(cols);
  grid.SetMaxRows(rows);
  clearSpans(grid);
  grid.applyStyle(GridRange::all(), [](CellStyle& s) {
    // Drops whatever look the loaded grid had, link colours included; the texts are not part of
    // the style.
    s = CellStyle{};
    s.font.name = "Arial";
    s.font.size = 8;
  });
  // A blank heading keeps the row's number from showing in its place.
  for (long row = 0; row <= rows; ++row) {
    // Also brings back rows that fillListGrid hid, which is why a list page has to be filled after
    // its layout, not before.
    grid.SetRowHidden(row, false);
    grid.SetText(0, row, " ");
  }
  for (long col = 1; col <= cols; ++col) grid.SetText(col, 0, " ");
  grid.SetProtect(true);
  grid.SetDisplayRowHeaders(true);
  grid.SetDisplayColHeaders(false);
  grid.SetRowsFrozen(0);
  grid.SetColsFrozen(0);
}

void heading(GridModel& grid, long row, std::string text) { grid.SetText(0, row, std::move(text)); }

void titleRow(GridModel& grid, long row, long col1, long col2) {
  heading(grid, row, "PageTitle");
  style(grid, row, col1, col2, {16, true, kTitleText, kGold});
  grid.SetRowHeight(row, 400);
  span(grid, row, col1, col2);
}

void subTitleRow(GridModel& grid, long row, long col1, long col2) {
  heading(grid, row, "SubTitle");
  style(grid, row, col1, col2, {11, true, kGridWhite, kSubTitleBack});
  grid.SetRowHeight(row, 350);
  span(grid, row, col1, col2);
}

void boxedTextRow(GridModel& grid, long row, long col1, long col2, const char* name, long height) {
  heading(grid, row, name);
  style(grid, row, col1, col2, {11, false, kGridBlack, kPaleGreen, true});
  grid.SetRowHeight(row, height);
  span(grid, row, col1, col2);
}

// Blanks alone count as empty. Column 3 is read for both page types, as TABLE and LIST sections
// begin there.
bool sectionFilled(const GridModel& grid, long row) { return !platform::Trim(grid.Text(kListLinkCol, row)).empty(); }

}  // namespace

// The code closes the text, so index 1 ends in _top. An index outside 0 to 2 throws from at(), a
// negative one too, since the cast makes it huge.
std::string linkTargetChoice(int index) {
  static const std::array<std::pair<const char*, const char*>, 3> choices{{
      {"Browser's window on the right (keep menu on the left)", "main"},
      {"Browser's full window (NO menu on the left)", "_top"},
      {"NEW browser window (keep current window)", "_blank"},
  }};
  const auto& [description, code] = choices.at(static_cast<std::size_t>(index));
  return std::string(description) + std::string(30, ' ') + code;
}

void layoutAnnouncementGrid(GridModel& grid) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  start(grid, 1, kAnnouncementRows);
  grid.SetColWidth(0, 1200);
  grid.SetColWidth(1, 7000);
  titleRow(grid, 1, 1, 1);
  subTitleRow(grid, 2, 1, 1);
  for (long i = 0; i < 30; ++i) {
    // Rows go in threes from row 3: the first group takes rows 3 to 5, the thirtieth 90 to 92. Row
    // 93 keeps the plain look from start().
    const long separator = 3 * i + 3, headline = separator + 1, text = separator + 2;
    grid.SetRowHeight(separator, 75);
    lock(grid, 1, separator, 1, separator);
    heading(grid, headline, i == 0 ? "Annoucement" : "Headline" + std::to_string(i));
    style(grid, headline, 1, 1,
          {11, true, kGridBlack, i == 0 ? kPaleGreen : kHeadlineGreen, false, i == 0 ? HAlign::Centre : HAlign::Left});
    grid.SetRowHeight(headline, 350);
    heading(grid, text, "Text" + (i == 0 ? std::string() : std::to_string(i)));
    style(grid, text, 1, 1, {9, false, kGridBlack, i == 0 ? kPaleGreen : kGridWhite, true});
    fitRowToText(grid, text, 1000, 0);
  }
  grid.SetActiveCell(1, 1);
  grid.SetReDraw(redraw);
}

void startNewAnnouncement(GridModel& grid) {
  grid.SetText(1, 1, "Page title goes here");
  grid.SetText(1, 2, "Sub title here");
}

// Has to run again when a heading is filled or emptied, since the look is chosen from the text at
// the time of the call. On a TABLE page the row is styled up to the grid's current last column, so
// the column count must be set first.
void styleSectionRow(GridModel& grid, long row, bool listPage) {
  const long last = listPage ? kListCols : grid.MaxCols();
  if (sectionFilled(grid, row)) {
    style(grid, row, kListLinkCol, last, {13, false, kGridWhite, kSectionGreen});
    grid.SetRowHeight(row, 400);
    button(grid, 1, row, kMoveDownText);
    button(grid, 2, row, kMoveUpText);
  } else {
    style(grid, row, kListLinkCol, last, {8, false, kGridWhite, kGridWhite});
    grid.SetRowHeight(row, 200);
    plain(grid, 1, row);
    plain(grid, 2, row);
  }
}

// A cell counts as linked when its note has a tag. layoutTableGrid makes the item cells black and
// not underlined, so linked rows need this call after a layout. Size, boldness and background stay
// as they are.
void colourLinkedCells(GridModel& grid, long row) {
  for (long col = kTableFirstDataCol; col <= grid.MaxCols(); ++col) {
    const bool linked = !grid.note(col, row).tag.empty();
    grid.applyStyle(GridRange::cell(col, row), [&](CellStyle& s) {
      s.foreColour = linked ? kTitleText : kGridBlack;
      s.font.underline = linked;
    });
  }
}

void fitRowToText(GridModel& grid, long row, long minimum, long limit) {
  // The limit is applied last and wins over the minimum: a text height of 300 with minimum 1000
  // gives 1000, but with a limit of 800 it gives 800.
  long height = std::max(grid.tallestText(row), minimum);
  if (limit > 0) height = std::min(height, limit);
  grid.SetRowHeight(row, height);
}

void layoutTableGrid(GridModel& grid) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  // Read before start(), which sets the column count. A grid with three columns or fewer is taken
  // as new and gets six.
  const long cols = grid.MaxCols() > kTableFirstDataCol ? grid.MaxCols() : kTableNewCols;
  start(grid, cols, kTableRows);
  grid.SetColWidth(0, 1200);
  grid.SetColWidth(1, 225);
  grid.SetColWidth(2, 225);
  grid.SetDisplayColHeaders(true);
  grid.SetRowHeight(0, 250);
  // Data columns count from 1: column 3 is headed 1, so six columns give 1 to 4. This comes after
  // start(), which blanks the headings.
  for (long col = kTableFirstDataCol; col <= cols; ++col) grid.SetText(col, 0, std::to_string(col - 2));

  titleRow(grid, 1, kTableFirstDataCol, cols);
  subTitleRow(grid, 2, kTableFirstDataCol, cols);
  boxedTextRow(grid, 3, kTableFirstDataCol, cols, "Page Header", 900);
  lock(grid, 1, 1, 2, 4);
  heading(grid, 4, "Table Header");
  style(grid, 4, kTableFirstDataCol, cols, {12, true, kTitleText, kGold});
  grid.SetRowHeight(4, 350);
  for (long k = 1; k <= 100; ++k) {
    const long section = 2 * k + 3, item = section + 1;
    heading(grid, section, "Section header");
    span(grid, section, kTableFirstDataCol, cols);
    styleSectionRow(grid, section, false);
    heading(grid, item, "Table Item " + std::to_string(k));
    style(grid, item, kTableFirstDataCol, cols, {10});
    grid.SetRowHeight(item, 400);
    button(grid, 1, item, kMoveDownText);
    // The first item has none above it to change places with, so its up button is locked.
    button(grid, 2, item, kMoveUpText, k == 1);
  }
  boxedTextRow(grid, kTableRows, kTableFirstDataCol, cols, "Footer text", 1800);
  lock(grid, 1, kTableRows, 2, kTableRows);
  grid.SetReDraw(redraw);
}

// Lays out all hundred groups, shown and with their buttons, whatever the menu holds; fillListGrid
// then hides the unused ones and restyles the section rows in use.
void layoutListGrid(GridModel& grid) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  start(grid, kListCols, kListRows);
  const std::array<long, 7> widths{1200, 225, 225, 1300, 225, 1300, 3800};
  for (long col = 0; col <= kListCols; ++col) grid.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
  titleRow(grid, 1, 1, kListCols);
  subTitleRow(grid, 2, 1, kListCols);
  boxedTextRow(grid, 3, 1, kListCols, "Header text", 900);
  heading(grid, 4, "Add new link");
  grid.SetRowHeight(4, 600);
  lock(grid, 1, 4, 1, 4);
  span(grid, 4, 2, kListCols);
  button(grid, 2, 4, "CLICK me to insert link to another page");
  for (long n = 1; n <= 100; ++n) {
    // Group 1 is rows 5 to 7 and group 100 rows 302 to 304, which leaves 305 for the footer.
    const long section = 3 * n + 2, page = section + 1, buttons = section + 2;
    heading(grid, section, "Section header");
    span(grid, section, kListLinkCol, kListCols);
    styleSectionRow(grid, section, true);
    heading(grid, page, "Page");
    span(grid, page, kListLinkCol, kListCols);
    style(grid, page, kListLinkCol, kListCols, {10, true});
    lock(grid, 1, page, 2, page);
    grid.SetRowHeight(buttons, 250);
    button(grid, 1, buttons, kMoveDownText);
    button(grid, 2, buttons, kMoveUpText, n == 1);
    button(grid, 3, buttons, "Edit Page");
    button(grid, 5, buttons, "Remove Link ");
    lock(grid, 4, buttons, 4, buttons);
    lock(grid, 6, buttons, 6, buttons);
  }
  boxedTextRow(grid, kListRows, 1, kListCols, "Footer text", 1800);
  grid.SetReDraw(redraw);
}

void layoutLinkGrid(GridModel& grid) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  start(grid, kLinkCols, kLinkRows);
  const std::array<long, 4> widths{1500, 100, 5500, 1000};
  for (long col = 0; col <= kLinkCols; ++col) grid.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
  // For rows of fixed text: written on each layout, replacing what a loaded page had there, and
  // locked after style(), which would open them again.
  const auto note = [&](long row, const char* text, long height) {
    grid.SetText(1, row, text);
    style(grid, row, 1, kLinkCols, {10, false, kGridBlack, kGridWhite, true});
    lock(grid, 1, row, kLinkCols, row);
    span(grid, row, 1, kLinkCols);
    grid.SetRowHeight(row, height);
  };
  note(1, "Provides a 'Page' that links directly to any page in your website or any website page on the internet.",
       650);
  heading(grid, 2, "Link to");
  style(grid, 2, 1, kLinkCols, {10, true, kGridBlack, kGridWhite, false, HAlign::Centre});
  lock(grid, 1, 2, kLinkCols, 2);
  span(grid, 2, 1, kLinkCols);
  // Only a blank row gets the default, so the link text of a loaded page stays.
  if (platform::Trim(grid.Text(1, 2)).empty()) grid.SetText(1, 2, "Nothing.  Click button below to set link.");
  for (long row : {3L, 5L, 7L}) lock(grid, 1, row, kLinkCols, row);
  grid.SetRowHeight(3, 50);
  grid.SetRowHeight(5, 200);
  grid.SetRowHeight(7, 200);
  grid.SetRowHeight(4, 400);
  lock(grid, 1, 4, 1, 4);
  lock(grid, 3, 4, 3, 4);
  button(grid, 2, 4, "Change the page or internet address to hyperlink to");
  heading(grid, 6, "Target link to");
  grid.applyStyle(GridRange::cell(2, 6), [](CellStyle& s) {
    s.type = CellType::ComboBox;
    s.font.size = 10;
    s.comboList = {linkTargetChoice(0), linkTargetChoice(1), linkTargetChoice(2)};
  });
  if (platform::Trim(grid.Text(2, 6)).empty()) grid.SetText(2, 6, linkTargetChoice(0));
  note(8,
       "Tip: To integrate your website with another, set a direct menu link to the other website. Then it will "
       "appear that this other website is a seamless part of your website.",
       1450);
  heading(grid, 9, "Comment");
  span(grid, 9, 1, kLinkCols);
  grid.SetRowHeight(9, 300);
  grid.SetActiveCell(2, 4);
  grid.SetReDraw(redraw);
}

void setLinkPageLink(GridModel& grid, std::string_view link) {
  const bool pageLink = !link.empty() && link.front() == '{';
  // In a page link the name follows the 38-character id, so an id followed by Home shows Home. The
  // min keeps substr from throwing on a shorter link, which then shows nothing.
  grid.SetText(1, 2, std::string(pageLink ? link.substr(std::min(link.size(), kPageIdLength)) : link));
  grid.setNote(1, 2, platform::CellNote{std::string(link), ""});
}

std::string linkTip(std::string_view link) {
  if (link.empty()) return {};
  std::string_view shown = link;
  if (isPageId(link.substr(0, kPageIdLength))) {
    const std::size_t brace = link.find('}');
    // If no brace were found, npos + 1 would wrap to 0 and the whole link would be shown.
    shown = link.substr(brace + 1);
  }
  return " Press CTRL+K to change or remove link to --> " + std::string(shown) + "\r";
}

}  // namespace kr::designer
