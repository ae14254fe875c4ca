/*
 * Holds the options of the team results report: three sort keys, a row of column widths and the
 * named controls. Construction fits the round lists to the tournament, and loading then reads the
 * file over those values in the order saving writes them: sort keys, widths, controls. Loading
 * limits numbers to their types but does not know the grid, so fitToGrid has to follow once the
 * column count is known. The round range is likewise put in order by a separate call.
 */
#include "reports/options/XReportParameterValues.h"

#include <algorithm>

#include "platform/runtime/ProgramFolder.h"
#include "shared/CommaFile.h"

namespace kr::reports {

namespace {

using Kind = OptionKind;

// The two round lists have no size here because it depends on the tournament; the constructor sets
// it. The sizes of lists 2 to 5 must equal the number of texts teamResultsOptionListEntries
// returns, as file indexes are checked against them.
constexpr OptionControl kControls[] = {
    {"T1List(0)", Kind::List, "From"},
    {"T1List(1)", Kind::List, "To"},
    {"T1Check(6)", Kind::Check, "Display Team/Player names for each round"},
    {"T1Check(0)", Kind::Check, "Display course PARS on report header"},
    {"T1Check(1)", Kind::Check, "Display course hole HANDICAPS on report header"},
    {"T1Option1(0)", Kind::Option, "Display TOTALS only", -1, 0, -1},
    {"T1Option1(1)", Kind::Option, "Display HOLE-BY-HOLE information"},
    {"T1Check(5)", Kind::Check, "Display Team FLIGHTS"},
    {"T1Check(7)", Kind::Check, "Display player's last name as team's name"},
    {"T1List(2)", Kind::List, {}, -1, 4},
    {"T1Check(2)", Kind::Check, "Display Players on each Team"},
    {"T1Check(3)", Kind::Check, "Display each player's SCORES"},
    {"T1List(3)", Kind::List, {}, -1, 3},
    {"T1Check(8)", Kind::Check, "Display Player's Handicap"},
    {"T1List(4)", Kind::List, {}, -1, 3},
    {"T1Check(9)", Kind::Check, "Highlight player's scores being used for team's score"},
    {"T1Check(4)", Kind::Check, "Display each player's POINTS"},
    {"T1List(5)", Kind::List, {}, -1, 2},
    {"SortHowGrid", Kind::Grid},
};

// Values stand in the file without names, so a change to this order misplaces the values of files
// already saved.
constexpr std::string_view kFileOrder[] = {
    "T1Check(7)", "T1Check(5)", "T1Check(8)", "T1Check(9)", "T1List(5)",    "T1List(4)",    "T1List(3)",
    "T1Check(4)", "T1Check(3)", "T1List(2)",  "T1Check(2)", "T1Option1(0)", "T1Option1(1)", "T1Check(6)",
    "T1List(0)",  "T1List(1)",  "T1Check(1)", "T1Check(0)", "SortHowGrid",
};

}  // namespace

std::span<const OptionControl> teamResultsOptionControls() { return kControls; }
std::span<const std::string_view> teamResultsOptionsFileOrder() { return kFileOrder; }

std::vector<std::string> teamResultsOptionListEntries(std::string_view list, int numRounds) {
  if (list == "T1List(0)" || list == "T1List(1)") {
    std::vector<std::string> rounds;
    // Gives at least one round even when numRounds is 0, the same lower limit the constructor uses
    // for the list sizes.
    for (int round = 1; round <= std::max(1, numRounds); ++round) rounds.push_back("Round #" + std::to_string(round));
    return rounds;
  }
  if (list == "T1List(2)")
    return {"Display team SCORES", "Display team POINTS", "Display team SCORES and POINTS",
            "Display NO team information (It is 'Unusual' to select this option)"};
  if (list == "T1List(3)")
    return {"Display players GROSS score totals", "Display players NET score totals (handicaps apllied to gross score)",
            "Display players GROSS and NET score totals"};
  if (list == "T1List(4)")
    return {"Display players GROSS scores with handicap STROKES on each hole",
            "Display players GROSS scores on each hole",
            "Display players NET scores on each hole (handicaps applied to gross score"};
  if (list == "T1List(5)")
    return {"Display players GROSS points (Points based on player's gross score)",
            "Display players NET points (Points based on player's net score)"};
  return {};
}

// The range starts at round 1 and ends at the active round, kept within the rounds there are. With
// 4 rounds and round 3 active the index is 2; an active round of 0 gives index 0. The sizes are
// set first so that a later read can turn down a round this tournament does not have.
XReportParameterValues::XReportParameterValues(int numRounds, int activeRound) : controls(kControls) {
  const int rounds = std::max(1, numRounds);
  controls.setListSize("T1List(0)", rounds);
  controls.setListSize("T1List(1)", rounds);
  controls.setNumber("T1List(1)", std::clamp(activeRound, 1, rounds) - 1);
}

// Keys count from 1 here but from 0 in the array; a k outside 1 to 3 gives 0.
std::int16_t XReportParameterValues::ColumnSorted(int k) const {
  return k >= 1 && k <= 3 ? sortKeys[static_cast<std::size_t>(k - 1)].column : 0;
}
std::int16_t XReportParameterValues::ColumnSortedHow(int k) const {
  return k >= 1 && k <= 3 ? sortKeys[static_cast<std::size_t>(k - 1)].how : 0;
}
// Unlike the sort keys, widths count from 0.
std::int32_t XReportParameterValues::columnwidth(int i) const {
  return i >= 0 && i < kTeamResultsWidths ? widths[static_cast<std::size_t>(i)] : 0;
}
void XReportParameterValues::Setcolumnwidth(int i, std::int32_t twips) {
  if (i >= 0 && i < kTeamResultsWidths) widths[static_cast<std::size_t>(i)] = twips;
}

// The column count itself is still a valid index. With 5 columns, widths 0 to 5 are kept, later
// ones become 0, and a sort key on column 6 goes back to its defaults. Negative widths become 0.
void XReportParameterValues::fitToGrid(long columnCount) {
  for (SortKey& key : sortKeys)
    if (key.column < 0 || key.column > columnCount) key = SortKey{};
  for (std::size_t col = 0; col < widths.size(); ++col)
    widths[col] = static_cast<long>(col) > columnCount ? 0 : std::max<std::int32_t>(widths[col], 0);
}

// Moves the end, not the start: from round 4 to round 2 becomes round 4 to round 4.
void XReportParameterValues::orderRoundRange() {
  if (controls.number("T1List(1)") < controls.number("T1List(0)"))
    controls.setNumber("T1List(1)", controls.number("T1List(0)"));
}

std::filesystem::path teamResultsOptionsFile(const std::filesystem::path& folder, std::string_view layout) {
  return platform::resolveInFolder(folder, std::string(layout) + std::string(kTeamResultsOptionsExtension));
}

// List sizes come from this tournament, not from the one the file was saved in: an end index of 3
// read with 2 rounds becomes 0.
XReportParameterValues loadTeamResultsOptions(const std::filesystem::path& file, int numRounds, int activeRound) {
  XReportParameterValues values(numRounds, activeRound);
  auto reader = shared::CommaFileReader::Open(file);
  if (!reader) return values;
  // Limiting before the cast keeps a large number from wrapping into a plausible column: 65537
  // would turn into 1, but becomes 32767, which fitToGrid can reject. For the second number,
  // anything but 0 counts as -1.
  for (auto& key : values.sortKeys) {
    if (auto column = reader->Integer())
      key.column = static_cast<std::int16_t>(std::clamp<std::int64_t>(*column, INT16_MIN, INT16_MAX));
    if (auto how = reader->Integer()) key.how = *how != 0 ? -1 : 0;
  }
  for (auto& width : values.widths)
    if (auto read = reader->Integer())
      width = static_cast<std::int32_t>(std::clamp<std::int64_t>(*read, INT32_MIN, INT32_MAX));
  values.controls.read(*reader, kFileOrder);
  return values;
}

// The order of the three parts must match loadTeamResultsOptions. A sort key puts its two numbers
// on one line, while a width has a line of its own.
bool saveTeamResultsOptions(const XReportParameterValues& values, const std::filesystem::path& file) {
  shared::CommaFileWriter writer;
  for (const auto& key : values.sortKeys) {
    writer.Integer(key.column);
    writer.Integer(key.how);
    writer.EndLine();
  }
  for (std::int32_t width : values.widths) {
    writer.Integer(width);
    writer.EndLine();
  }
  values.controls.write(writer, kFileOrder);
  return writer.Save(file);
}

}  // namespace kr::reports
