/*
 * Builds fixed data for grid tests: a cell style that moves many fields to distinct values, a grid
 * of four columns and four data rows, and a file path in a folder of the running process. The
 * style is not applied to the grid, so a test that needs both must apply it itself.
 */
#pragma once
// A small grid that uses every kind of setting, shared by the file and export tests.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/grid/GridModel.h"

namespace kr::platform::testing {

inline CellStyle everySetting() {
  CellStyle s;
  s.type = CellType::ComboBox;
  s.hAlign = HAlign::Centre;
  s.vAlign = VAlign::Bottom;
  s.font = GridFont{"DejaVu Sans", 10.5, true, true, true, true};
  s.foreColour = 0x215E21;
  s.backColour = 0xC0FFC0;
  s.setBorder(kBorderLeft | kBorderTop, BorderStyle::Solid, 0x808080);
  s.setBorder(kBorderRight, BorderStyle::Dash, 0x0000FF);
  s.setBorder(kBorderBottom, BorderStyle::Dot, 0);
  s.locked = true;
  s.multiLine = true;
  s.maxEditLen = 32767;
  s.dateFormat = 2;
  s.dateCentury = true;
  s.time24Hour = false;
  s.decimals = 1;
  // The tab inside one entry and the backslash ending another collide with common separators and
  // escapes, so a writer must keep them apart from its own.
  s.comboList = {"One", "Two\tTabs", "Three\\"};
  s.buttonText = "Go";
  s.picture = "logo.gif";
  s.pictureStretch = true;
  return s;
}

// Rows: 0 headers, 1..4 data. Columns: 1 name, 2 score (integer), 3 check box, 4 hidden.
inline GridModel sampleGrid() {
  GridModel grid(4, 4);
  grid.SetText(1, 0, "Name");
  grid.SetText(2, 0, "Score");
  grid.SetText(3, 0, "Paid");
  grid.SetText(4, 0, "Secret");
  grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) {
    s.type = CellType::Integer;
    s.hAlign = HAlign::Right;
  });
  grid.applyStyle(GridRange::cols(3, 3), [](CellStyle& s) { s.type = CellType::CheckBox; });
  grid.SetColHidden(4, true);
  // Markup characters, a line break and both kinds of quote: text written without escaping would
  // not come back the same.
  const char* names[] = {"Smith & Sons", "<b>Jones</b>", "Line one\r\nLine two", "O'Neil \"Ace\""};
  // Row 3 has no score, which gives an integer column one cell without a number.
  const char* scores[] = {"72", "68", "", "75"};
  for (long r = 1; r <= 4; ++r) {
    grid.SetText(0, r, "000" + std::to_string(r));
    grid.SetText(1, r, names[r - 1]);
    grid.SetText(2, r, scores[r - 1]);
    grid.SetText(3, r, r % 2 ? "1" : "0");
    grid.SetText(4, r, "hidden");
  }
  grid.SetDisplayRowHeaders(false);
  return grid;
}

// The process id keeps test programs that run side by side out of each other's files. Only the
// folder is created, not the file.
inline std::filesystem::path tempFile(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / ("kr-grid-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder / name;
}

}  // namespace kr::platform::testing
