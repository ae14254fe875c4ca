/*
 * Makes the options windows and the player filter on demand and moves the viewer's requests into
 * them and the user's choices out. The standard options, custom options and filter windows are
 * kept between reports, and both options windows share the one filter window. The team-results
 * window is instead rebuilt on each call, together with the engine whose grid it sorts. Its
 * accepted choices are copied to teamValues_, which the viewer can change and then have saved.
 */
#include "reports/ui/ReportViewerDialogs.h"

#include <QComboBox>
#include <array>

#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "model/teamresults/XBallEngine.h"
#include "platform/ui/QtText.h"
#include "reports/options/OptionValues.h"
#include "reports/ui/ReportCustParameters.h"
#include "reports/ui/ReportFilterPlayers.h"
#include "reports/ui/ReportParameters.h"
#include "reports/ui/XReportParameters.h"

namespace kr::reports::ui {

// Lets the viewer use the filter window through the ReportPlayerFilter interface. It holds only a
// reference, so filterWindow() makes the adapter and the window together and a new window gets a
// new adapter.
class ReportViewerDialogs::FilterAdapter : public ReportPlayerFilter {
 public:
  explicit FilterAdapter(ReportFilterPlayers& window) : window_(window) {}
  void SetUpForm(const std::string& reportType) override { window_.SetUpForm(reportType); }
  std::int16_t SetupFilter(int i) const override { return window_.SetupFilter(i); }
  void SetSetupFilter(int i, std::int16_t value) override { window_.SetSetupFilter(i, value); }
  std::string SetupFilterStr(int i) const override { return window_.SetupFilterStr(i); }
  void SetSetupFilterStr(int i, const std::string& value) override { window_.SetSetupFilterStr(i, value); }
  bool GetFilteredPlayers() override { return window_.GetFilteredPlayers(); }
  long IncludeTotalNumberOfPlayers() const override { return window_.IncludeTotalNumberOfPlayers(); }
  long IncludePlayerRecordNumber(long i) const override { return window_.IncludePlayerRecordNumber(i); }
  std::string rosterChoice() const override { return window_.filter().rosterName; }

 private:
  ReportFilterPlayers& window_;
};

ReportViewerDialogs::ReportViewerDialogs(model::DataContext& context, model::GridSort& sorter, QWidget* parent)
    : context_(context), sorter_(sorter), parent_(parent) {}

ReportViewerDialogs::~ReportViewerDialogs() {
  // The options window writes its file when it is destroyed.
  delete parameters_.data();
  // The options windows hold plain pointers to the filter window, so they go before it. A window
  // already destroyed by its parent leaves its QPointer null, and deleting null does nothing.
  delete custParameters_.data();
  delete filter_.data();
  delete teamParameters_.data();  // before the team grid it sorts
}

ReportParameters& ReportViewerDialogs::parameters() {
  if (!parameters_) {
    parameters_ = new ReportParameters(context_.dataFolder(), sorter_, parent_);
    // The grid pointer is handed over only when the window is made; a grid given to setSortGrid
    // afterwards does not reach a window that already exists.
    parameters_->SetSortGrid(sortGrid_);
    parameters_->SetPlayerFilter(&filterWindow());
  }
  return *parameters_;
}

ReportFilterPlayers& ReportViewerDialogs::filterWindow() {
  if (!filter_) {
    filter_ = new ReportFilterPlayers(context_, parent_);
    filterAdapter_ = std::make_unique<FilterAdapter>(*filter_);
  }
  return *filter_;
}

ReportPlayerFilter& ReportViewerDialogs::playerFilter() {
  filterWindow();
  return *filterAdapter_;
}

void ReportViewerDialogs::SetReportTabtoUse(int panel) { parameters().SetReportTabtoUse(panel); }

void ReportViewerDialogs::SetListEntries(std::string_view list, const std::vector<std::string>& entries) {
  auto* box = parameters().controls().get<QComboBox>(list);
  if (box == nullptr) return;
  // The choice is kept by position, not by text, and must be read before clear() resets it. With
  // three new entries, index 1 stays 1, while index 3 is past the end and becomes 0.
  const int chosen = box->currentIndex();
  box->clear();
  for (const std::string& entry : entries) box->addItem(platform::qs(entry));
  box->setCurrentIndex(chosen >= 0 && chosen < box->count() ? chosen : 0);
}

std::string ReportViewerDialogs::showReportOptions(const ReportOptionsRequest& request) {
  ReportParameters& window = parameters();
  window.setWindowTitle(platform::qs(request.caption));
  window.SetReportFileName(request.layoutName);
  window.SetFileExtension(request.extension);
  window.SetReportType(request.reportType);
  std::array<std::string, 5> fieldNames;
  // The program numbers the fields from 1 and the array from 0, so field 1 goes to slot 0 and
  // field 5 to slot 4.
  for (int i = 1; i <= 5; ++i)
    fieldNames[static_cast<std::size_t>(i - 1)] = context_.program().MiscTourTextFieldName(i);
  window.SetCustomFieldNames(fieldNames);
  window.SetBallCountShown(!request.ballCountHidden);
  window.exec();
  return window.Action();
}

const OptionValues& ReportViewerDialogs::reportOptionValues() { return parameters().values(); }

void ReportViewerDialogs::showCustomOptions(CustomOptionsRequest& request) {
  if (!custParameters_) {
    custParameters_ = new ReportCustParameters(sorter_, parent_);
    custParameters_->SetSortGrid(sortGrid_);
    custParameters_->SetPlayerFilter(&filterWindow());
  }
  ReportCustParameters& window = *custParameters_;
  window.SetupFormStyle(request.formStyle);
  window.setWindowTitle(platform::qs(request.caption));
  window.SetReportFileName(request.layoutName);
  window.SetFileExtension(request.extension);
  window.SetReportType(request.reportType);
  window.SetDataFolder(context_.dataFolder());
  // Works on a copy of the window's current values, so that only the two header options are
  // replaced and the other options keep what the user chose last time.
  OptionValues values = window.values();
  values.setNumber("HeaderOptions(1)", request.printPars ? 1 : 0);
  values.setNumber("HeaderOptions(2)", request.printHoleHandicaps ? 1 : 0);
  window.controls().load(values);
  if (QWidget* frame = window.HeaderOptionsFrame()) frame->setVisible(request.headerFrameShown);
  window.exec();
  const OptionValues& chosen = window.values();
  // Both flags are written back to the request however the window was closed.
  request.printPars = chosen.checked("HeaderOptions(1)");
  request.printHoleHandicaps = chosen.checked("HeaderOptions(2)");
}

std::string ReportViewerDialogs::showTeamResultsOptions(const std::string& layoutName) {
  // The old window points into the grid of the old engine, so it must go before teamEngine_ is
  // replaced below.
  delete teamParameters_;
  const int rounds = context_.tournament().NumRounds();
  teamEngine_ = std::make_unique<model::teamresults::XBallEngine>(context_, sorter_);
  teamEngine_->XBallInitializeTeamGrid();
  // The grid has to be filled before the window is made, because the window's constructor passes
  // it to the sorter with the saved sort keys.
  teamEngine_->PopulateTeamGrid(1, rounds);
  teamParameters_ = new XReportParameters(context_, sorter_, layoutName, rounds, &teamEngine_->tgrid(), parent_);
  teamParameters_->setWindowTitle(platform::qs(layoutName));
  teamParameters_->exec();
  // Only OK copies the choices; after Cancel teamValues_ keeps what it held before.
  if (teamParameters_->Action() == "OK") teamValues_ = teamParameters_->values();
  return teamParameters_->Action();
}

// Null until a team-results window exists. The pointer is to teamValues_ itself, so changes made
// through it are seen by saveTeamResultsOptions.
XReportParameterValues* ReportViewerDialogs::teamResultsOptions() { return teamParameters_ ? &teamValues_ : nullptr; }

void ReportViewerDialogs::saveTeamResultsOptions() {
  if (!teamParameters_) return;
  // SaveData writes the window's own values, so column widths changed in teamValues_ must be
  // copied into the window first.
  for (int i = 0; i < kTeamResultsWidths; ++i) teamParameters_->Setcolumnwidth(i, teamValues_.columnwidth(i));
  teamParameters_->SaveData();
}

}  // namespace kr::reports::ui
