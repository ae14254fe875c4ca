/*
 * Turns the reports' numeric style codes into plain look values and puts these on blocks of a
 * grid. Decoding touches no grid, and parts of a look that a code leaves open stay empty, so the
 * apply routines keep what the cells already have. Row looks draw their lines through applyBorder,
 * the one place where side masks become borders. Apart from the codes, a last routine raises
 * default-height rows to fit their text, so it belongs after texts, fonts and column widths are
 * set.
 */
#include "reports/standard/viewer/ReportStyles.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/grid/GridTextMeasure.h"

namespace kr::reports {

using platform::BorderStyle;
using platform::CellStyle;
using platform::GridColour;

namespace {

constexpr int kAllSides =
    platform::kBorderLeft | platform::kBorderRight | platform::kBorderTop | platform::kBorderBottom;

constexpr std::array<std::pair<int, GridColour>, 8> kShadings = {{
    {64, 0xC0FFC0},    // light green
    {128, 0x80FF80},   // green
    {256, 0x00FF00},   // bright green
    {512, 0xC0FFFF},   // light yellow
    {1024, 0x80FFFF},  // yellow
    {2048, 0x00FFFF},  // pure yellow
    {4096, 0x00C0C0},  // olive
    {8192, 0x0000FF},  // red
}};

constexpr int kGreyBand = 32;
constexpr int kSilverBand = 5096;

}  // namespace

TextLook decodeTextStyle(std::int32_t style) {
  // Widening before abs keeps the lowest 32-bit value from overflowing. Short codes are filled
  // with zeros on the left: 10 becomes "0010", left, plain, 10 point. 1612 is right, bold italic,
  // 12 point.
  std::string digits = std::to_string(std::abs(static_cast<long long>(style)));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  TextLook look;
  look.size = std::stoi(digits.substr(digits.size() - 2));
  switch (digits[0]) {
    case '0': look.align = platform::HAlign::Left; break;
    case '1': look.align = platform::HAlign::Right; break;
    case '2': look.align = platform::HAlign::Centre; break;
    // Digits 3 to 9 leave the alignment empty, and applyTextLook then keeps the cell's own.
    default: break;
  }
  // Bold, underline, italic of the emphasis digits 0 to 7.
  constexpr std::array<std::array<bool, 3>, 8> kEmphasis = {{{false, false, false},
                                                             {false, false, true},
                                                             {false, true, false},
                                                             {false, true, true},
                                                             {true, false, false},
                                                             {true, true, false},
                                                             {true, false, true},
                                                             {true, true, true}}};
  const int emphasis = digits[1] - '0';
  if (emphasis <= 7) {
    const auto& [bold, underline, italic] = kEmphasis[static_cast<std::size_t>(emphasis)];
    look.bold = bold;
    look.underline = underline;
    look.italic = italic;
  }
  return look;
}

std::optional<GridColour> borderColourOfIndex(int index) {
  constexpr std::array<GridColour, 4> kColours = {0xE0E0E0, 0xC0C0C0, 0x808080, 0x000000};
  if (index < 1 || index > 4) return std::nullopt;
  return kColours[static_cast<std::size_t>(index - 1)];
}

RowLook decodeRowStyle(int code) {
  // The two bands have to be caught before the side mask is taken. 5096 & 31 is 8, which would
  // draw a bottom line instead of the top one, and 32 & 31 is 0, no line at all.
  if (code == kGreyBand) return RowLook{0xE0E0E0, platform::kBorderTop};
  if (code == kSilverBand) return RowLook{0xC0C0C0, platform::kBorderTop};
  RowLook look;
  // A shading must equal the whole code, so shadings and sides do not combine: 68 (64 + 4) gives a
  // top line without colour.
  for (const auto& [shading, colour] : kShadings)
    if (code == shading) look.background = colour;
  look.sides = code & (kAllSides | kOutlineCells);
  return look;
}

void applyTextLook(platform::GridModel& grid, const platform::GridRange& block, const TextLook& look) {
  grid.applyStyle(block, [&look](CellStyle& s) {
    s.font.size = look.size;
    if (look.align) s.hAlign = *look.align;
    if (look.bold) s.font.bold = *look.bold;
    if (look.underline) s.font.underline = *look.underline;
    if (look.italic) s.font.italic = *look.italic;
  });
}

void applyBorder(platform::GridModel& grid, const platform::GridRange& block, int sides,
                 std::optional<GridColour> colour) {
  // The outline bit stands for all four sides and is then masked away: 16 becomes 15. A mask with
  // no side bits leaves the grid untouched.
  if (sides & kOutlineCells) sides |= kAllSides;
  sides &= kAllSides;
  if (sides == 0) return;
  // Without a colour the chosen sides are set to no line, which is how borders are removed.
  const BorderStyle style = colour ? BorderStyle::Solid : BorderStyle::None;
  const GridColour lineColour = colour.value_or(platform::kGridBlack);
  grid.applyStyle(block, [&](CellStyle& s) { s.setBorder(sides, style, lineColour); });
}

void applyRowLook(platform::GridModel& grid, const platform::GridRange& block, const RowLook& look,
                  GridColour lineColour) {
  // A shaded row also gets black text, replacing any text colour set before.
  if (look.background) {
    grid.applyStyle(block, [&look](CellStyle& s) {
      s.backColour = *look.background;
      s.foreColour = platform::kGridBlack;
    });
  }
  applyBorder(grid, block, look.sides, lineColour);
}

void fitDefaultRowsToText(platform::GridModel& grid) {
  const platform::GridTextMeasure& measure = platform::GridTextMeasure::current();
  std::map<std::tuple<std::string, double, bool, bool>, long> lineHeights;  // of a font, measured once
  // Unwrapped cells need only the height of one line, so a single "X" is measured per font and
  // reused, which saves measuring every cell of a long report.
  auto lineHeight = [&](const platform::GridFont& font) {
    const auto key = std::tuple(font.name, font.size, font.bold, font.italic);
    auto found = lineHeights.find(key);
    if (found == lineHeights.end()) found = lineHeights.emplace(key, measure.measure("X", font, 0).height).first;
    return found->second;
  };
  for (long row = 1; row <= grid.MaxRows(); ++row) {
    // A row counts as unsized only while its height is exactly the default; hidden rows are passed
    // over.
    if (grid.RowHidden(row) || grid.RowHeight(row) != platform::GridModel::kDefaultRowHeight) continue;
    long tallest = 0;
    for (long col = 1; col <= grid.MaxCols(); ++col) {
      const std::string& text = grid.Text(col, row);
      if (text.empty()) continue;
      const platform::CellSpan* span = grid.spanAt(col, row);
      // A cell joined over several rows is left out, since its height does not belong to one row.
      // One joined across columns counts at its first column only.
      if (span != nullptr && (span->rows > 1 || span->col != col)) continue;  // the joined cell counts once
      const CellStyle& style = grid.style(col, row);
      if (!style.multiLine) {
        tallest = std::max(tallest, lineHeight(style.font));
        continue;
      }
      // The wrapping width is the sum of the visible joined columns less the padding on both
      // sides. Hidden columns add nothing, so the sum can drop to zero or below, and the limit of
      // 1 keeps the measured width positive.
      long width = -2 * platform::kCellPaddingTwips;  // a wrapped text keeps inside the padding
      for (long c = col; c < col + (span != nullptr ? span->cols : 1); ++c)
        width += grid.ColHidden(c) ? 0 : grid.ColWidth(c);
      tallest = std::max(tallest, measure.measure(text, style.font, std::max(1L, width)).height);
    }
    if (tallest > grid.RowHeight(row)) grid.SetRowHeight(row, tallest);
  }
}

}  // namespace kr::reports
