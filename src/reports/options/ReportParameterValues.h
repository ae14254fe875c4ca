#pragma once
// The options of the standard reports: one panel per report kind, the sort and include
// summaries, and the file "Report.06D" that keeps the last values (165 lines in a fixed
// order of 159 controls). The report viewer reads the values by control name; the window
// ReportParameters edits them.
#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "reports/options/OptionValues.h"

namespace kr::reports {

inline constexpr std::string_view kReportParametersFile = "Report.06D";
inline constexpr int kReportPanels = 17;

// Every control of the window with its caption and panel, in the order it is shown.
std::span<const OptionControl> reportParameterControls();
// The controls in the order of "Report.06D".
std::span<const std::string_view> reportParametersFileOrder();

struct OptionListEntry {
  std::string text;
  int itemValue = 0;
};
// The entries of a list control, with the value each one stands for.
std::vector<OptionListEntry> reportParameterListEntries(std::string_view list);
// The value of the entry a list of the values selects (the first entry's when none is).
int selectedListValue(const OptionValues& values, std::string_view list);

OptionValues newReportParameterValues();
// Reads "Report.06D" over the design values; a missing or short file leaves the rest.
OptionValues loadReportParameters(const std::filesystem::path& file);
bool saveReportParameters(const OptionValues& values, const std::filesystem::path& file);

// The controls of the custom-report options (ReportCustParameters): the two body-header
// options and the summaries; they keep no file.
std::span<const OptionControl> customReportOptionControls();

// Where the sort-and-include area stands for a panel.
struct SortIncludeArea {
  bool shown = false;
  int leftTwips = 0;
  bool includeShown = false;
  bool useListShown = false;  // T11List with its label "Use"
};
SortIncludeArea sortIncludeAreaFor(int panel);

// "No adjustment" at 0, else for example "0.25 inches up" (vertical -25).
std::string alignmentCaption(bool vertical, int value);
// The explanation under alignment groups 0 to 2 (group 3 has none).
std::string alignmentExplanation(int group);

// The captions the custom tournament fields give their check boxes (name -> caption); a
// field without a name is called "Custom Field <k>".
std::vector<std::pair<std::string, std::string>> customFieldCheckCaptions(const std::array<std::string, 5>& fieldNames);

}  // namespace kr::reports
