#pragma once
// Where the report viewer's core reaches the windows: the report options dialogs, the player
// filter, the working frame and the printer's paper. The viewer window supplies the real
// ones; tests and benchmarks supply their own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridTypes.h"
#include "platform/print/GridPageLayout.h"

namespace kr::reports {

class OptionValues;
struct XReportParameterValues;
class OptionValues;

// The player filter as the viewer uses it: settings 1..8 (number and text), the run over
// the records and its result.
class ReportPlayerFilter {
 public:
  virtual ~ReportPlayerFilter() = default;
  // "Players": golfers of the roster; "Player": players of the active tournament.
  virtual void SetUpForm(const std::string& reportType) = 0;
  virtual std::int16_t SetupFilter(int i) const = 0;
  virtual void SetSetupFilter(int i, std::int16_t value) = 0;
  virtual std::string SetupFilterStr(int i) const = 0;
  virtual void SetSetupFilterStr(int i, const std::string& value) = 0;
  // False, after its own notice, when nobody passes.
  virtual bool GetFilteredPlayers() = 0;
  virtual long IncludeTotalNumberOfPlayers() const = 0;
  // Record number of passing record i (1..count).
  virtual long IncludePlayerRecordNumber(long i) const = 0;
  // The roster chosen, as the "(Roster Name)" title line shows it.
  virtual std::string rosterChoice() const = 0;
};

// The standard reports' options dialog; panel 11 can hide its ball-count list and its "Use"
// label.
struct ReportOptionsRequest {
  std::string caption, layoutName, extension, reportType;
  bool ballCountHidden = false;
};

// The custom report dialog (OK only): the players-to-include part with style 0, the
// "Body Header" frame when the layout has hole columns; the two boxes come back in it.
struct CustomOptionsRequest {
  int formStyle = 0;
  std::string caption, layoutName, extension, reportType;
  bool headerFrameShown = false;
  bool printPars = false;
  bool printHoleHandicaps = false;
};

class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;
  // The panel the standard reports' options dialog shows next (ReportTabtoUse).
  virtual void SetReportTabtoUse(int panel) = 0;
  // The texts of a list the report fills before the options show (the score cards'
  // players-per-card list); the list keeps its choice when it still has that entry.
  virtual void SetListEntries(std::string_view /*list*/, const std::vector<std::string>& /*entries*/) {}
  // Shows the options modally; its Action: "OK" or "Cancel".
  virtual std::string showReportOptions(const ReportOptionsRequest& request) = 0;
  // The options' values as last confirmed, by control name.
  virtual const OptionValues& reportOptionValues() = 0;
  virtual void showCustomOptions(CustomOptionsRequest& request) = 0;
  virtual ReportPlayerFilter& playerFilter() = 0;
  // The custom team-results options of a layout (its options file read on loading), shown
  // modally; its Action: "OK" or "Cancel". After OK teamResultsOptions() holds them.
  virtual std::string showTeamResultsOptions(const std::string& layoutName) = 0;
  // The options of the custom team-results report on screen; null when there are none.
  virtual XReportParameterValues* teamResultsOptions() = 0;
  virtual void saveTeamResultsOptions() = 0;
};

// The working frame: a description and a counter.
class ReportProgress {
 public:
  virtual ~ReportProgress() = default;
  virtual void showWorking(std::string_view description) = 0;
  virtual void showCount(long count) = 0;
  virtual void hideWorking() = 0;
};

class SilentReportProgress : public ReportProgress {
 public:
  void showWorking(std::string_view) override {}
  void showCount(long) override {}
  void hideWorking() override {}
};

// The paper a grid prints on with its print settings.
using PaperForGrid = std::function<platform::PaperSize(const platform::GridPrintSettings&)>;
// Letter, turned for landscape; what the viewer assumes without a printer.
platform::PaperSize letterPaper(const platform::GridPrintSettings& print);

}  // namespace kr::reports
