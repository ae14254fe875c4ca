#pragma once
// The grid's own file: everything a grid holds (cells with their texts, looks, tags and
// formulas, rows and columns, spans, sheet and print settings), so that a saved grid loads
// back as it was. The layout of the file is described in GridFile.cpp.
#include <filesystem>
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::platform {

struct GridFileResult {
  bool ok = false;
  std::string message;  // what went wrong, for the user
};

// The most a grid file may ask for; a sheet line asking for more marks the file damaged at
// that line. The defaults are far beyond any report (40,000 lines of 100 columns); readers of
// grids that are always small pass tighter ones, so a small file cannot make them build millions
// of cells.
struct GridFileLimits {
  long maxCols = 4'000;
  long maxCells = 4'000'000;
};

// Writes the grid (through a temporary file, so a failed save leaves the old file).
GridFileResult saveGridFile(const GridModel& grid, const std::filesystem::path& file);
// Reads a grid file into the grid; on any failure the grid stays as it was.
GridFileResult loadGridFile(GridModel& grid, const std::filesystem::path& file, const GridFileLimits& limits = {});

// The same as text, for tests and for grids kept inside other files.
std::string gridToText(const GridModel& grid);
GridFileResult gridFromText(GridModel& grid, const std::string& text, const GridFileLimits& limits = {});

}  // namespace kr::platform
