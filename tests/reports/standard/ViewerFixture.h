/*
 * Wires a ReportViewerCore to dialog and progress objects that note the calls made to them and
 * answer from plain fields. A test fills in those answers, adds players and layout files as it
 * needs them, runs a report through the run member, and then reads the noted requests, the
 * progress or the body grid. The viewer, the run, the player filter and the layout writer share
 * one data context, so a layout written here lands in that context's data folder.
 */
#pragma once
// A report viewer core over a small tournament built in code: dialogs answered by script,
// the player filter run over the records, layouts written into the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/GridSort.h"
#include "model/ScoringFixture.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridClass.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/standard/viewer/RecordPlayerFilter.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports::testing {

// Answers are set before a report runs, and the request vectors grow in call order. Some methods
// return references or pointers into this object, so it has to outlive the viewer that is given
// it.
class ScriptedDialogs : public ReportDialogs {
 public:
  explicit ScriptedDialogs(model::DataContext& context) : filter(context) {}

  void SetReportTabtoUse(int p) override { panel = p; }
  // A second call for the same list replaces its earlier entries.
  void SetListEntries(std::string_view list, const std::vector<std::string>& entries) override {
    listEntries[std::string(list)] = entries;
  }
  std::string showReportOptions(const ReportOptionsRequest& request) override {
    optionRequests.push_back(request);
    return action;
  }
  const OptionValues& reportOptionValues() override { return options; }
  void showCustomOptions(CustomOptionsRequest& request) override {
    // Copied before the answers go in, so customRequests shows what the report proposed. An empty
    // optional leaves the proposed value as it was.
    customRequests.push_back(request);
    if (printPars) request.printPars = *printPars;
    if (printHoleHandicaps) request.printHoleHandicaps = *printHoleHandicaps;
  }
  // The replacement is not owned here; the test keeps it alive while the viewer may ask for it.
  ReportPlayerFilter& playerFilter() override { return replacement != nullptr ? *replacement : filter; }
  std::string showTeamResultsOptions(const std::string& layoutName) override {
    teamOptionLayouts.push_back(layoutName);
    return action;
  }
  // Null while teamOptions is empty. Otherwise the caller edits the test's own object, so its
  // changes can be read back from teamOptions.
  XReportParameterValues* teamResultsOptions() override { return teamOptions ? &*teamOptions : nullptr; }
  void saveTeamResultsOptions() override { ++teamOptionSaves; }

  RecordPlayerFilter filter;
  ReportPlayerFilter* replacement = nullptr;  // a filter of the test's own instead
  std::string action = "OK";
  int panel = -1;
  std::map<std::string, std::vector<std::string>> listEntries;
  OptionValues options = newReportParameterValues();
  std::optional<bool> printPars, printHoleHandicaps;
  std::vector<ReportOptionsRequest> optionRequests;
  std::vector<CustomOptionsRequest> customRequests;
  std::optional<XReportParameterValues> teamOptions;
  int teamOptionSaves = 0;
  std::vector<std::string> teamOptionLayouts;
};

class RecordedProgress : public ReportProgress {
 public:
  void showWorking(std::string_view description) override { shown.emplace_back(description); }
  void showCount(long count) override {
    lastCount = count;
    // The match is exact and lastCount is stored first: with failAtCount 3, the third step throws
    // and lastCount stays 3.
    if (count == failAtCount) throw std::runtime_error("stopped by the test");
  }
  void hideWorking() override { ++hidden; }
  std::vector<std::string> shown;
  long lastCount = 0;
  long failAtCount = 0;  // a build stopped mid-way: the count at which it throws
  int hidden = 0;
};

struct LayoutSpec {
  std::string type = "Player";
  std::vector<std::string> keys;
  int sortColumn = 1;
  bool ascending = true;
  int sortColumn2 = 0;
  int golfersPerRow = 1;
  int uses = 5;
  long bodyRowHeight = 255;
  std::array<std::string, 3> titles{"Results", "", ""};
  std::string reportNumber;
  bool pageNumber = false, reportDate = false, reportNumberOn = false;
  int titleSize = 14;
  int titleStyle = 1;
  int printPars = 0, printHandicaps = 0;
};

class ViewerFixture : public ::testing::Test {
 protected:
  ViewerFixture() { data.tournament().SetNumFlights(3); }

  // Writes "<name><ext>1" and "<name><ext>2" into the data folder.
  void writeLayout(const std::string& name, const std::string& ext, const LayoutSpec& spec) {
    GridClass layout(data.context.dataFolder());
    layout.SetReportType(spec.type);
    layout.GridColProp().AssignColumnProperties(spec.type, true);
    // Keys count from 0 and columns from 1, so keys[0] becomes the key of column 1.
    for (std::size_t i = 0; i < spec.keys.size(); ++i) layout.SetColumnOrder(static_cast<int>(i + 1), spec.keys[i]);
    layout.SetColumnSorted(1, static_cast<std::int16_t>(spec.sortColumn));
    // Ascending is stored as -1 and descending as 0. The second sort below is ascending whatever
    // the spec says.
    layout.SetColumnSortedHow(1, spec.ascending ? -1 : 0);
    layout.SetColumnSorted(2, static_cast<std::int16_t>(spec.sortColumn2));
    layout.SetColumnSortedHow(2, -1);
    layout.SetReportGolferPerRow(static_cast<std::int16_t>(spec.golfersPerRow));
    layout.SetNumTimesReportLoaded(spec.uses);
    layout.SetReportBodyFont("Arial");
    layout.SetReportBodyFontSize(10);
    layout.SetReportBodyRowHeight(spec.bodyRowHeight);
    layout.SetReportColumnHeaderFont("Arial");
    layout.SetReportColumnHeaderFontSize(10);
    layout.SetReportTitleFont("Arial");
    layout.SetReportTitleFontSize(static_cast<std::int16_t>(spec.titleSize));
    layout.SetReportTitleFontStyle(static_cast<std::int16_t>(spec.titleStyle));
    for (int i = 1; i <= 3; ++i) layout.SetReportTitle(i, spec.titles[static_cast<std::size_t>(i - 1)]);
    layout.Setreportnum(spec.reportNumber);
    layout.SetReportHeaderItem(1, spec.pageNumber);
    layout.SetReportHeaderItem(2, spec.reportDate);
    layout.SetReportHeaderItem(3, spec.reportNumberOn);
    layout.SetFilteredHowInt(11, static_cast<std::int16_t>(spec.printPars));
    layout.SetFilteredHowInt(12, static_cast<std::int16_t>(spec.printHandicaps));
    layout.NumberColumnsInBlocks();
    // A failed ASSERT returns from this function only, which is why it is void; the calling test
    // runs on unless it checks for the failure itself.
    ASSERT_TRUE(layout.SaveGridReport(name, ext)) << name;
  }

  std::string readFile(const std::string& name) const {
    // Binary mode keeps line ends as they were written. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(data.context.dataFolder() / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  // Signs up a player with a flight in every round and the same score on every hole of round 1.
  long addPlayer(const std::string& lastName, const std::string& flight, int holeScore = 4) {
    return data.addPlayer(lastName, [&](model::PlayerClass& p) {
      for (int r = 1; r <= 5; ++r) p.SetTourFlight(flight, r);
      // A holeScore of 0 or less signs the player up without a card.
      if (holeScore > 0) model::testing::ScoringFixture::card(p, 1, holeScore);
    });
  }

  // The body texts of a column from row 2 down to the last row with data.
  std::vector<std::string> column(long col) {
    std::vector<std::string> texts;
    platform::GridModel& body = viewer.BodyGrid();
    // With dataRowCount 4 the result holds rows 2, 3 and 4; with 1 or less it is empty. Blank
    // cells stay in as empty strings, so positions still match rows.
    for (long row = 2; row <= body.dataRowCount(); ++row) texts.push_back(platform::Trim(body.Text(col, row)));
    return texts;
  }

  // The order of these members matters: each is built after the ones it refers to and destroyed
  // before them. The viewer needs data, sorter, dialogs and progress, and run needs the viewer.
  model::testing::ScoringFixture data;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  ScriptedDialogs dialogs{data.context};
  RecordedProgress progress;
  model::GridSort sorter;
  ReportViewerCore viewer{data.context, sorter, dialogs, progress};
  ReportRun run{viewer, data.context};
};

}  // namespace kr::reports::testing
