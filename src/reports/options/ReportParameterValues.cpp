/*
 * Describes the controls of the standard and custom report options as constant tables and turns
 * the stored values into what the reports and the window need. Loading starts from the design
 * values and reads the file over them; saving writes the same names in the same order. Lists are
 * stored as an index, and selectedListValue turns that index into the value behind the entry, so
 * the list sizes in the table and the entries built here must agree. The remaining functions work
 * out layout and captions from their arguments alone.
 */
#include "reports/options/ReportParameterValues.h"

#include <cstdlib>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/CommaFile.h"

namespace kr::reports {

namespace {

using Kind = OptionKind;

// The two zeros are the list size, which a check has no use for, and the design value, so a check
// box starts cleared.
constexpr OptionControl check(std::string_view name, std::string_view caption, int panel, std::string_view frame = {}) {
  return {name, Kind::Check, caption, panel, 0, 0, frame};
}
// A selected option is stored as -1, not 1. Options are kept one by one and nothing here links a
// pair: whoever selects one must also clear its partner.
constexpr OptionControl option(std::string_view name, std::string_view caption, int panel, bool selected = false) {
  return {name, Kind::Option, caption, panel, 0, selected ? -1 : 0};
}
// The size must equal the number of entries reportParameterListEntries gives for the name. If it
// is too small, a valid index from the file falls back to 0; if too large, an index without an
// entry gets through. The design value 0 selects the first entry.
constexpr OptionControl list(std::string_view name, int panel, int size, std::string_view frame = {}) {
  return {name, Kind::List, {}, panel, size, 0, frame};
}
// The name stays empty because nothing looks a label up; OptionValues skips this kind, so the many
// empty names do not meet in its maps.
constexpr OptionControl label(std::string_view caption, int panel, std::string_view frame = {}) {
  return {{}, Kind::Label, caption, panel, 0, 0, frame};
}
constexpr OptionControl text(std::string_view name, int panel) { return {name, Kind::Text, {}, panel}; }
// The design value is the default 0, the middle of the range -100 to 100, which alignmentCaption
// shows as no adjustment.
constexpr OptionControl scroll(std::string_view name, int panel) { return {name, Kind::Scroll, {}, panel}; }

constexpr std::string_view kFrame2 = "Report7Frame2";

// The table sets the captions, panels and design values, while the order in the file comes from
// kFileOrder, so rows can move here without changing saved files. Names must match that list and
// the name tests further down letter for letter. A new control that is to be saved needs a row
// here and a place there. In the option pairs of panels 10 to 13 the second option is the one
// selected by design.
constexpr OptionControl kControls[] = {
    {"IncludeWhatGrid", Kind::Grid},
    {"SortHowGrid", Kind::Grid},
    // 0 ScoreCard
    check("T0Check(0)", "Blank Cards (No names)", 0),
    label("Font size", 0),
    list("T0List(0)", 0, 3),
    check("T0Check(6)", "Print men's Tee info", 0),
    check("T0Check(7)", "Print ladies' Tee info", 0),
    check("T0Check(8)", "Print TeeTime", 0),
    check("T0Check(5)", "Print Start Hole", 0),
    check("T0Check(9)", "Print Cart numbers", 0),
    check("T0Check(10)", "Extra Line of text below last player's name", 0),
    text("T0Text(0)", 0),
    check("T0Check(4)", "Single Space Names", 0, kFrame2),
    list("T0List(2)", 0, 9, kFrame2),
    label("Print each player's:", 0, kFrame2),
    list("T0List(1)", 0, 4, kFrame2),
    check("T0Check(1)", "Hcp strokes on each hole", 0, kFrame2),
    check("T0Check(11)", "Name in CAPS", 0, kFrame2),
    check("T0Check(2)", "ID#", 0, kFrame2),
    check("T0Check(3)", "Flight", 0, kFrame2),
    check("T0Check(12)", "Tee (before handicap)", 0, kFrame2),
    label("Print each team's:", 0, kFrame2),
    check("T0Check(13)", "Name", 0, kFrame2),
    check("T0Check(14)", "Flight", 0, kFrame2),
    check("T0Check(15)", "Handicap", 0, kFrame2),
    {"SCTextGrid", Kind::Grid, "Text printed on each card", 0},
    scroll("YScroll(0)", 0),
    scroll("XScroll(0)", 0),
    // 1 CartSign
    option("T1Option1(1)", "Put only players 'marked on carts' on cart signs", 1),
    option("T1Option1(2)", "Put all players in tournament on cart signs", 1),
    label("Print", 1),
    list("T1List", 1, 4),
    label("players per cart sign", 1),
    option("T1Option2(1)", "Print 1 card on 8-1/2 x 11 ", 1),
    option("T1Option2(2)", "Print 2 cards on 8-1/2 x 11 ", 1),
    check("T1Check(3)", "Print Column Headers", 1),
    check("T1Check(1)", "Print Flight", 1),
    check("T1Check(2)", "Print ID#", 1),
    check("T1Check(4)", "Print Handicap", 1),
    check("T1Check(5)", "Print Point Quota", 1),
    check("T1Check(6)", "Print Phone Number", 1),
    check("T1Check(7)", "Print Custom Field 1", 1),
    check("T1Check(8)", "Print Custom Field 2", 1),
    check("T1Check(9)", "Print Custom Field 3", 1),
    check("T1Check(10)", "Print Custom Field 4", 1),
    check("T1Check(11)", "Print Custom Field 5", 1),
    check("T1Check(12)", "Print Sex", 1),
    check("T1Check(13)", "Print Tee Group", 1),
    check("T1Check(14)", "Print Tees", 1),
    check("T1Check(17)", "Print Cart #", 1),
    check("T1Check(15)", "Print Teetimes and Start hole", 1),
    check("T1Check(0)", "Print Team Flight", 1),
    label("Text at the bottom of each sign", 1),
    text("T1Text", 1),
    // 2 Team Pairing
    check("T2Check(1)", "Print Player's Flight", 2),
    check("T2Check(2)", "Print ID#", 2),
    check("T2Check(4)", "Print Handicap", 2),
    check("T2Check(5)", "Print Point Quota", 2),
    check("T2Check(6)", "Print Phone Number", 2),
    check("T2Check(7)", "Print Custom Field 1", 2),
    check("T2Check(8)", "Print Custom Field 2", 2),
    check("T2Check(9)", "Print Custom Field 3", 2),
    check("T2Check(10)", "Print Custom Field 4", 2),
    check("T2Check(11)", "Print Custom Field 5", 2),
    check("T2Check(12)", "Print Sex", 2),
    check("T2Check(13)", "Print Tee Group", 2),
    check("T2Check(14)", "Print Tees", 2),
    check("T2Check(17)", "Print Cart #", 2),
    check("T2Check(15)", "Print Teetime", 2),
    check("T2Check(3)", "Print Start hole", 2),
    check("T2Check(0)", "Print Team Flight", 2),
    // 3 Team Labels
    label("Print", 3),
    list("T3List", 3, 6),
    label("players per label", 3),
    check("T3Check(1)", "Print Player's Flight", 3),
    check("T3Check(2)", "Print ID#", 3),
    check("T3Check(4)", "Print Handicap", 3),
    check("T3Check(5)", "Print Point Quota", 3),
    check("T3Check(6)", "Print Phone Number", 3),
    check("T3Check(7)", "Print Custom Field 1", 3),
    check("T3Check(8)", "Print Custom Field 2", 3),
    check("T3Check(9)", "Print Custom Field 3", 3),
    check("T3Check(10)", "Print Custom Field 4", 3),
    check("T3Check(11)", "Print Custom Field 5", 3),
    check("T3Check(12)", "Print Sex", 3),
    check("T3Check(13)", "Print Tee Group", 3),
    check("T3Check(14)", "Print Tees", 3),
    check("T3Check(17)", "Print Cart #", 3),
    check("T3Check(15)", "Print Teetime", 3),
    check("T3Check(3)", "Print Start hole", 3),
    check("T3Check(0)", "Print Team Flight", 3),
    scroll("YScroll(1)", 3),
    scroll("XScroll(1)", 3),
    // 4 Mailing Labels
    check("T4Check(1)", "Print ID#", 4),
    scroll("YScroll(2)", 4),
    scroll("XScroll(2)", 4),
    // 5 Course Summary
    check("T5Check1", "Print Course Pars", 5),
    check("T5Check2", "Print Course Handicaps", 5),
    // 6 Gross Skins
    check("T6Check1", "Print Course Pars", 6),
    check("T6Check2", "Print Course Handicaps", 6),
    check("T6Check3", "Highlight SKINS on report", 6),
    check("T6Check4", "Highlight DEUCES (2s) on report", 6),
    // 7 Net Skins
    check("T7Check1", "Print Course Pars", 7),
    check("T7Check2", "Print Course Handicaps", 7),
    label("Max allowed handicap", 7),
    list("T7List(5)", 7, 51),
    label("Use", 7),
    list("T7List(0)", 7, 19),
    label("% (percent) of player's handicap", 7),
    check("T7Check3", "Lowest handicap golfer receives NO strokes, others get the difference.", 7),
    label("Maximum number of strokes allowed on", 7),
    label("Par 3", 7),
    list("T7List(1)", 7, 5),
    label("Par 4", 7),
    list("T7List(2)", 7, 5),
    label("Par 5", 7),
    list("T7List(3)", 7, 5),
    label("Par 6", 7),
    list("T7List(4)", 7, 5),
    label("Lost strokes are not carried forward", 7),
    // 8 Sign Up
    label("Mark Columns to print", 8),
    label("Play?    Name", 8),
    check("T8Check(1)", "Print ID#", 8),
    check("T8Check(2)", "Print Handicap", 8),
    check("T8Check(3)", "Print Cart", 8),
    check("T8Check(4)", "Print Preferred TeeTime", 8),
    check("T8Check(5)", "Print Custom Field 1", 8),
    check("T8Check(6)", "Print Custom Field 2", 8),
    check("T8Check(7)", "Print Custom Field 3", 8),
    check("T8Check(8)", "Print Custom Field 4", 8),
    check("T8Check(9)", "Print Custom Field 5", 8),
    // 9 Registration
    label("Name", 9),
    check("T9Check(1)", "Print ID#", 9),
    check("T9Check(2)", "Print Handicap", 9),
    check("T9Check(3)", "Print Point Quota", 9),
    check("T9Check(4)", "Print Team # on", 9),
    check("T9Check(5)", "Print Flight", 9),
    check("T9Check(6)", "Print Tee Group", 9),
    check("T9Check(7)", "Print Tee", 9),
    check("T9Check(8)", "Print TeeTime", 9),
    check("T9Check(9)", "Print Start Hole", 9),
    check("T9Check(10)", "Print Report Flag", 9),
    check("T9Check(11)", "Print Cart", 9),
    check("T9Check(12)", "Custom Field 1", 9),
    check("T9Check(13)", "Custom Field 2", 9),
    check("T9Check(14)", "Custom Field 3", 9),
    check("T9Check(15)", "Custom Field 4", 9),
    check("T9Check(16)", "Custom Field 5", 9),
    // 10 Team Aggregate
    check("T10Check(0)", "Print Pars", 10),
    check("T10Check(1)", "Print Hole Handicaps", 10),
    option("T10Option2(0)", "Show hole-by-hole scores", 10),
    option("T10Option2(1)", "Show totals only", 10, true),
    label("Report Type", 10),
    option("T10Option3(0)", "Long Report  (Player && Team Scores)", 10),
    option("T10Option3(1)", "Short Report  (Team Scores Only)", 10, true),
    // 11 Team BestBall
    label("Use", 11),
    list("T11List", 11, 5),
    check("T11Check(0)", "Print Pars", 11),
    check("T11Check(1)", "Print Hole Handicaps", 11),
    option("T11Option2(0)", "Show hole-by-hole scores", 11),
    option("T11Option2(1)", "Show totals only", 11, true),
    option("T11Option3(0)", "Long Report  (Player && Team Scores)", 11),
    option("T11Option3(1)", "Short Report  (Team Scores Only)", 11, true),
    // 12 Team X of Y
    check("T12Check(0)", "Print Pars", 12),
    label("For Team Total use", 12),
    list("T12List", 12, 8),
    option("T12Option2(0)", "Long Report  (Player && Team Scores)", 12),
    option("T12Option2(1)", "Short Report  (Team Scores Only)", 12, true),
    // 13 Scramble
    check("T13Check(0)", "Print Pars", 13),
    check("T13Check(1)", "Print Hole Handicaps", 13),
    option("T13Option2(0)", "Show hole-by-hole scores", 13),
    option("T13Option2(1)", "Show totals only", 13, true),
    check("T13Check(2)", "Display player's last names as team name", 13),
    // 14 Team Quota
    check("T14Check(0)", "Print Pars", 14),
    // 15 CartSign2
    option("T15Option1(1)", "Put only players 'marked on carts' on cart signs", 15),
    option("T15Option1(2)", "Put all players in tournament on cart signs", 15),
    check("T15Check(1)", "Print Tee Time", 15),
    check("T15Check(2)", "Print Start Hole", 15),
    check("T15Check(0)", "Print Cart #", 15),
    label("Text at the bottom of each sign", 15),
    text("T15Text", 15),
    scroll("YScroll(3)", 15),
    scroll("XScroll(3)", 15),
    // 16 I-Match
    label("There are no options for this report.", 16),
};

// This order is the file format. The file holds values without names, so inserting, removing or
// moving a name makes the items after it in existing files land on the wrong controls. A name
// without a row in kControls is skipped both on reading and on writing. The three grids take three
// lines and the other 156 controls one, which gives 3 * 3 + 156 = 165 lines.
constexpr std::string_view kFileOrder[] = {
    "IncludeWhatGrid", "SortHowGrid",   "T6Check4",      "T6Check3",      "T7List(5)",     "T7List(4)",
    "T7List(3)",       "T7List(2)",     "T7List(1)",     "YScroll(3)",    "XScroll(3)",    "T15Check(2)",
    "T15Check(1)",     "T15Check(0)",   "T15Text",       "T15Option1(2)", "T15Option1(1)", "XScroll(2)",
    "YScroll(2)",      "T14Check(0)",   "T13Check(2)",   "T13Check(1)",   "T13Check(0)",   "T13Option2(0)",
    "T13Option2(1)",   "T12Option2(1)", "T12Option2(0)", "T12List",       "T12Check(0)",   "T7List(0)",
    "XScroll(0)",      "YScroll(0)",    "T11Option3(1)", "T11Option3(0)", "T11List",       "T11Check(1)",
    "T11Check(0)",     "T11Option2(0)", "T11Option2(1)", "T10Option2(1)", "T10Option2(0)", "T10Check(0)",
    "T10Check(1)",     "T10Option3(0)", "T10Option3(1)", "T4Check(1)",    "T9Check(7)",    "T9Check(4)",
    "T9Check(11)",     "T9Check(10)",   "T9Check(9)",    "T9Check(8)",    "T9Check(6)",    "T9Check(12)",
    "T9Check(13)",     "T9Check(14)",   "T9Check(15)",   "T9Check(16)",   "T9Check(5)",    "T9Check(2)",
    "T9Check(3)",      "T9Check(1)",    "T8Check(1)",    "T8Check(3)",    "T8Check(2)",    "T8Check(4)",
    "T8Check(9)",      "T8Check(8)",    "T8Check(7)",    "T8Check(6)",    "T8Check(5)",    "T3Check(3)",
    "T3Check(0)",      "T3Check(15)",   "T3List",        "T3Check(14)",   "T3Check(1)",    "T3Check(17)",
    "T3Check(12)",     "T3Check(13)",   "T3Check(2)",    "T3Check(5)",    "T3Check(4)",    "T3Check(6)",
    "T3Check(11)",     "T3Check(10)",   "T3Check(9)",    "T3Check(8)",    "T3Check(7)",    "YScroll(1)",
    "XScroll(1)",      "T2Check(3)",    "T2Check(15)",   "T2Check(0)",    "T2Check(7)",    "T2Check(8)",
    "T2Check(9)",      "T2Check(10)",   "T2Check(11)",   "T2Check(6)",    "T2Check(4)",    "T2Check(5)",
    "T2Check(2)",      "T2Check(13)",   "T2Check(12)",   "T2Check(17)",   "T2Check(1)",    "T2Check(14)",
    "T7Check1",        "T7Check2",      "T7Check3",      "T6Check2",      "T6Check1",      "T5Check1",
    "T5Check2",        "T0Check(5)",    "T0List(0)",     "T0Check(0)",    "T0Text(0)",     "T0Check(10)",
    "T0Check(9)",      "T0Check(8)",    "T0Check(7)",    "T0Check(6)",    "T0List(2)",     "T0Check(15)",
    "T0List(1)",       "T0Check(14)",   "T0Check(13)",   "T0Check(12)",   "T0Check(11)",   "T0Check(1)",
    "T0Check(2)",      "T0Check(4)",    "T0Check(3)",    "SCTextGrid",    "T1Check(3)",    "T1Option1(1)",
    "T1Option1(2)",    "T1Text",        "T1Check(7)",    "T1Check(8)",    "T1Check(9)",    "T1Check(10)",
    "T1Check(11)",     "T1Check(6)",    "T1Check(4)",    "T1Check(5)",    "T1Check(2)",    "T1Check(13)",
    "T1Check(12)",     "T1Check(17)",   "T1Check(1)",    "T1Check(14)",   "T1Option2(1)",  "T1Option2(2)",
    "T1List",          "T1Check(15)",   "T1Check(0)",
};

// The grid names are the same as in kControls, but the two tables feed separate OptionValues
// objects, so the values do not mix. No file order goes with this table.
constexpr OptionControl kCustomControls[] = {
    {"IncludeWhatGrid", Kind::Grid},
    {"SortHowGrid", Kind::Grid},
    {"HeaderOptions(1)", Kind::Check, "Print Pars", 0, 0, 0, "HeaderOptionsFrame"},
    {"HeaderOptions(2)", Kind::Check, "Print Hole Handicaps", 0, 0, 0, "HeaderOptionsFrame"},
};

// Both ends are included, so numbered(1, 4) gives four entries, and index 2 has the text "3" and
// the value 3. The result is empty when from is above to.
std::vector<OptionListEntry> numbered(int from, int to, std::string_view suffix = {}) {
  std::vector<OptionListEntry> entries;
  for (int n = from; n <= to; ++n) entries.push_back({std::to_string(n) + std::string(suffix), n});
  return entries;
}

// Index and value run in opposite directions: index 1 stands for 3 strokes, index 3 for 1 and
// index 4 for none. The first entry carries 99 for no limit, so code that needs the limit must
// take the item value, not the index.
std::vector<OptionListEntry> strokeLimits() {
  return {{"No max", 99}, {"3 Strokes", 3}, {"2 Strokes", 2}, {"1 Stroke", 1}, {"No Strokes", 0}};
}

}  // namespace

// The spans view constant tables that last as long as the program, so callers may keep them.
std::span<const OptionControl> reportParameterControls() { return kControls; }
std::span<const std::string_view> reportParametersFileOrder() { return kFileOrder; }
std::span<const OptionControl> customReportOptionControls() { return kCustomControls; }

// The position of an entry is what the file and the list box store, so reordering entries changes
// the meaning of saved files. Values may repeat the index, follow it by an offset or run
// downwards, depending on the list.
std::vector<OptionListEntry> reportParameterListEntries(std::string_view list) {
  if (list == "T0List(0)") return {{"7 point", 7}, {"8 point", 8}, {"9 point", 9}};
  if (list == "T0List(1)")
    return {{"Handicap", 0}, {"Handicap (Whole number)", 1}, {"Point Quota-", 2}, {"-Nothing-", 3}};
  if (list == "T0List(2)") {
    // Value 0 stands for all players, and the eight entries after it carry their own index as
    // value, which makes the nine entries the table declares.
    std::vector<OptionListEntry> entries{{"Print ALL players per card", 0}};
    for (int i = 1; i <= 8; ++i) entries.push_back({"", i});  // texts set by the report viewer
    return entries;
  }
  if (list == "T1List") return numbered(1, 4);
  if (list == "T3List") return numbered(1, 6);
  if (list == "T7List(5)") {
    // The entry for no limit comes first, so it is the design choice, and the numbers then fall
    // from 50. Index 1 is 50, index 11 is 40 and index 50 is 1: from index 1 on, the value is 51
    // minus the index.
    std::vector<OptionListEntry> entries{{"No Max", 99}};
    for (int n = 50; n >= 1; --n) entries.push_back({std::to_string(n), n});
    return entries;
  }
  if (list == "T7List(0)") {
    // The item value of each entry is the percentage it shows.
    std::vector<OptionListEntry> entries;
    // Steps of 5 from 100 down to 10 give (100 - 10) / 5 + 1 = 19 entries, the size in the table.
    // Index 4, for example, is 80 percent, and the design index 0 is the full handicap.
    for (int percent = 100; percent >= 10; percent -= 5) entries.push_back({std::to_string(percent), percent});
    return entries;
  }
  // These four lists, for par 3 to par 6, share one set of limits.
  if (list == "T7List(1)" || list == "T7List(2)" || list == "T7List(3)" || list == "T7List(4)") return strokeLimits();
  if (list == "T11List") return numbered(1, 5, " best ball");
  if (list == "T12List") {
    // The first and last texts are worded apart from the six between them, so they stay outside
    // the loop. The value is the index plus 1.
    std::vector<OptionListEntry> entries{{"Best 1 total score", 1}};
    for (int n = 2; n <= 7; ++n) entries.push_back({"Best " + std::to_string(n) + " total scores", n});
    entries.push_back({"Best 8 total score", 8});
    return entries;
  }
  // An unknown name gives an empty vector, which selectedListValue tests for before it picks an
  // entry.
  return {};
}

// Translates the stored index through the entries. With T7List(0) at index 2 the result is 90, not
// 2. An unknown list gives 0, which is also a genuine value of some lists, such as "No Strokes",
// so the result alone does not tell the two apart.
int selectedListValue(const OptionValues& values, std::string_view list) {
  const std::vector<OptionListEntry> entries = reportParameterListEntries(list);
  if (entries.empty()) return 0;
  const int index = values.number(list);
  // The index can still be off here, because setNumber stores whatever it is given, -1 for no
  // selection included. Such an index takes the first entry; the check against 0 has to come
  // before the cast to an unsigned type.
  return entries[index >= 0 && index < static_cast<int>(entries.size()) ? static_cast<std::size_t>(index) : 0]
      .itemValue;
}

OptionValues newReportParameterValues() { return OptionValues(kControls); }

// The values are complete before the file is opened, so the caller gets a usable set even when
// opening fails. Nothing tells the caller which of the two happened.
OptionValues loadReportParameters(const std::filesystem::path& file) {
  OptionValues values = newReportParameterValues();
  if (auto reader = shared::CommaFileReader::Open(file)) values.read(*reader, kFileOrder);
  return values;
}

// Uses the same kFileOrder as loading, which is what lets the bare values find their controls
// again. Returns the outcome of the writer's Save, so a caller that must know whether the values
// were kept has to test it.
bool saveReportParameters(const OptionValues& values, const std::filesystem::path& file) {
  shared::CommaFileWriter writer;
  values.write(writer, kFileOrder);
  return writer.Save(file);
}

// The panels fall into three groups: 0 and 1 have the area further right, at 5500 twips (1440 to
// the inch, so about 3.8 inches); the others that show it start at 90. The include part and the
// "Use" list are not shown together. Panel 5 and numbers outside the panels reach the default,
// where the area stays hidden. A new panel needs a case here, or it has no sort area.
SortIncludeArea sortIncludeAreaFor(int panel) {
  switch (panel) {
    case 0:
    case 1: return {true, 5500, false, false};
    case 2:
    case 3:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return {true, 90, false, true};
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 16: return {true, 90, true, false};
    default: return {};
  }
}

// The value counts hundredths of an inch, as the alignment scroll bars store it. Negative means up
// or left and positive down or right: 7 with vertical false gives "0.07 inches right", and the end
// of the scroll range, 100, gives one full inch.
std::string alignmentCaption(bool vertical, int value) {
  if (value == 0) return "No adjustment";
  const char* direction =
      vertical ? (value < 0 ? "inches up" : "inches down") : (value < 0 ? "inches left" : "inches right");
  // The direction word already carries the sign, so the number is shown without it. The space that
  // ends the pattern parts the number from the word.
  return platform::Format(std::abs(value) / 100.0, "0.00 ") + direction;
}

std::string alignmentExplanation(int group) {
  if (group < 0 || group > 2) return {};
  return "You can adjust the alignment of your text by shifting the text up, down, left, or right.  Each increment "
         "represents 1/100 of an inch. In most cases 0,0 is perfect alignment";
}

// Gives five captions for each field, 25 in all, to be laid over the captions of the table. The
// first part of a pair is the control name exactly as the table spells it, since that is how the
// caller finds the check box.
std::vector<std::pair<std::string, std::string>> customFieldCheckCaptions(
    const std::array<std::string, 5>& fieldNames) {
  std::vector<std::pair<std::string, std::string>> captions;
  // Builds the indexed form of a name, so "T1Check" and 7 become "T1Check(7)".
  auto name = [](const char* control, int index) { return std::string(control) + "(" + std::to_string(index) + ")"; };
  for (int k = 1; k <= 5; ++k) {
    // A field without a name keeps a caption that tells the five apart.
    std::string field = platform::Trim(fieldNames[static_cast<std::size_t>(k - 1)]);
    // Tested after trimming, so a name made of blanks counts as no name. For T1Check to T3Check
    // the caption is then the same as the one in the table.
    if (field.empty()) field = "Custom Field " + std::to_string(k);
    const std::string print = "Print " + field;
    // On these three panels fields 1 to 5 belong to checks 7 to 11, hence the offset of 6. The
    // offsets here must follow the numbering in kControls.
    for (const char* control : {"T1Check", "T2Check", "T3Check"}) captions.emplace_back(name(control, 6 + k), print);
    // Fields 1 to 5 are checks 5 to 9 on this panel.
    captions.emplace_back(name("T8Check", 4 + k),
                          print + "  (Note: Only the column header is displayed. No data is shown in column)");
    // Fields 1 to 5 are checks 12 to 16 here, and the caption is the bare field name without
    // "Print", as in the table.
    captions.emplace_back(name("T9Check", 11 + k), field);
  }
  return captions;
}

}  // namespace kr::reports
