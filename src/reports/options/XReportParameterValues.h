#pragma once
// The display options of a custom team-results report, kept per layout in "<layout>.rr4":
// three sort keys, 254 column widths and the values of 18 controls and the sort summary
// (278 lines). The report viewer reads them; the window XReportParameters edits them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/options/OptionValues.h"

namespace kr::reports {

inline constexpr std::string_view kTeamResultsOptionsExtension = ".rr4";
inline constexpr int kTeamResultsWidths = 254;  // columns 0 to 253

std::span<const OptionControl> teamResultsOptionControls();
std::span<const std::string_view> teamResultsOptionsFileOrder();
// The entries of a list ("Round #1" to "Round #<numRounds>" for From and To).
std::vector<std::string> teamResultsOptionListEntries(std::string_view list, int numRounds);

struct XReportParameterValues {
  struct SortKey {
    std::int16_t column = 0;
    std::int16_t how = 0;  // -1 ascending, 0 descending
  };

  // Rounds fill the From and To lists ("Round #1" ...); the range ends at the active round.
  explicit XReportParameterValues(int numRounds = 1, int activeRound = 1);

  std::array<SortKey, 3> sortKeys{};
  std::array<std::int32_t, kTeamResultsWidths> widths{};
  OptionValues controls;

  // Sort key k = 1..3 (0 outside).
  std::int16_t ColumnSorted(int k) const;
  std::int16_t ColumnSortedHow(int k) const;
  // Width of column i = 0..253 in twips (0 outside); setting outside the range does nothing.
  std::int32_t columnwidth(int i) const;
  void Setcolumnwidth(int i, std::int32_t twips);

  // Drops sort keys on columns the team grid does not have (columns 1..columnCount), widths
  // of columns past it, and widths below 0.
  void fitToGrid(long columnCount);
  // When To is before From, To becomes From.
  void orderRoundRange();
};

// "<folder>/<layout>.rr4"
std::filesystem::path teamResultsOptionsFile(const std::filesystem::path& folder, std::string_view layout);
// Reads the file over the design values: what is missing or does not read keeps its value.
XReportParameterValues loadTeamResultsOptions(const std::filesystem::path& file, int numRounds, int activeRound = 1);
bool saveTeamResultsOptions(const XReportParameterValues& values, const std::filesystem::path& file);

}  // namespace kr::reports
