// A report from a layout: options, header, sorting and the body, with flight lines and par rows.
#include <algorithm>
#include <vector>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/print/GridPageLayout.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "reports/printing/GroupPageBreaks.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/viewer/ReportHeaderLines.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "shared/DateStamps.h"

namespace kr::reports {

using platform::GridRange;

namespace {
constexpr int kCustomFilters = 6;
constexpr int kPrintParsFilter = 11;
constexpr int kPrintHandicapsFilter = 12;
// A body row height below 100 is replaced by 200 for the probe, and rebuildBeforePrint is then
// raised.
constexpr long kSmallestProbeRowHeight = 100;
constexpr long kProbeRowHeight = 200;
constexpr long kRowsAbovePageBreak = 3;
constexpr int kOutlineColour = 4;
}  // namespace

// Runs a custom layout from load to finished body. The order matters: the options change the
// layout, the rows per page are probed before any row is built, and the sort grid has to be filled
// and ranked before BuildReportGrid reads it. False comes back only when the layout cannot be
// loaded.
bool ReportViewerCore::DisplayCustomReport(const std::string& layoutName, const std::string& extension,
                                           bool showOptions) {
  layout_ = std::make_unique<GridClass>(context_.dataFolder(), &values_);
  if (layout_->LoadGridReport(layoutName, extension, &sort_) == 0) {
    platform::showMessage(kReportCannotLoad, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    ClearReport();
    // A blank layout name means that no report is on screen, and SaveReportState then saves
    // nothing.
    fields_.layoutName.assign(1, ' ');
    return false;
  }
  fields_.layoutName = layoutName;
  fields_.layoutExtension = extension;
  sortByLayoutKeys();
  const std::string reportType = layout_->ReportType();
  const bool teams = reportType == "Team";
  ReportPlayerFilter& filter = dialogs_.playerFilter();
  if (!teams) filter.SetUpForm(reportType);
  takeFilterSettings(kCustomFilters);
  // On a layout loaded at most once the six filters are cleared and the count goes back to 0. This
  // comes after takeFilterSettings, which would otherwise have the last word on the filters.
  if (layout_->NumTimesReportLoaded() <= 1) {
    for (int i = 1; i <= kCustomFilters; ++i) {
      filter.SetSetupFilter(i, 0);
      filter.SetSetupFilterStr(i, "");
    }
    layout_->SetNumTimesReportLoaded(0);
  }

  if (showOptions) {
    CustomOptionsRequest request;
    request.formStyle = teams ? 1 : 0;
    request.caption = fields_.reportTitle;
    request.layoutName = layoutName;
    request.extension = extension;
    request.reportType = reportType;
    request.headerFrameShown = HoleColumnsRound() > 0;
    request.printPars = layout_->FilteredHowInt(kPrintParsFilter) != 0;
    request.printHoleHandicaps = layout_->FilteredHowInt(kPrintHandicapsFilter) != 0;
    dialogs_.showCustomOptions(request);
    keepReportSort();
    controls_.caption = fields_.reportTitle;
    changed();
    // The layout is read again after the dialog, so the two print choices are set from the request
    // only after this load. SaveReportState then writes them to the layout together with the sort
    // keys and filters.
    layout_->LoadGridReport(layoutName, extension);
    layout_->SetFilteredHowInt(kPrintParsFilter, request.printPars ? 1 : 0);
    layout_->SetFilteredHowInt(kPrintHandicapsFilter, request.printHoleHandicaps ? 1 : 0);
    SaveReportState(false);
  }

  progress_.showWorking("Calculate...");
  fields_.rebuildBeforePrint = false;
  ClearReport();
  BuildReportHeader();
  // Only layouts with two or more golfers per row need to know how many rows a page holds.
  if (layout_->ReportGolferPerRow() >= 2) probeRowsPerPage();

  progress_.showWorking("Sorting...");
  if (teams) {
    fillSortGrid(
        context_.tournament().NumTeams(), RecordKind::Team, [](long t) { return t; }, false);
  } else {
    filter.GetFilteredPlayers();
    fillPlayers(reportType == "Players" ? RecordKind::Golfer : RecordKind::TournamentPlayer);
  }
  rankSortGrid();
  BuildReportGrid();
  return true;
}

// Rows a printed page holds at the layout's body row height, for the golfer blocks.
void ReportViewerCore::probeRowsPerPage() {
  body_.SetMaxRows(1);
  if (layout_->ReportBodyRowHeight() < kSmallestProbeRowHeight) {
    layout_->SetReportBodyRowHeight(kProbeRowHeight);
    fields_.rebuildBeforePrint = true;
  }
  // The body is filled with empty rows of the layout's height and paginated with the report's own
  // print set-up and paper, so that the first page break shows the page's capacity.
  // BuildReportGrid later resets these rows.
  body_.SetMaxRows(kProbeRows);
  for (long row = 1; row <= kProbeRows; ++row) body_.SetRowHeight(row, layout_->ReportBodyRowHeight());
  ReportPrintSetup setup;
  loadReportSetup(reportSetupFile(context_.dataFolder(), fields_.layoutName, fields_.layoutExtension), setup);
  applyReportSetup(setup, body_.printSettings());
  const platform::PaperSize paper = paperFor_(body_.printSettings());
  SetPageBreaks(body_, paper);
  const platform::GridPageLayout pages(body_, paper);
  // Three rows are taken off the first break: a break at row 40 gives 37 rows per page. No break,
  // or one at row 3 or above, gives 0.
  const long firstBreak = pages.pageBreakRows().empty() ? 0 : pages.pageBreakRows().front();
  layout_->SetNumberRowsPerPage(
      static_cast<std::int16_t>(firstBreak > kRowsAbovePageBreak ? firstBreak - kRowsAbovePageBreak : 0));
}

// Writes the body in rank order: each sort grid row names a record, the record is read into the
// data context, and the layout writes it to the body. Redraw is off from the first line to the
// last, so the half-built grid does not show.
void ReportViewerCore::BuildReportGrid() {
  body_.SetReDraw(false);
  // Loading the layout empties the grid anyway; formatting the 5,000 empty rows of
  // ClearReport first would cost more than the report.
  body_.SetMaxRows(1);
  layout_->LoadGridReport(fields_.layoutName, fields_.layoutExtension, &body_);
  // Makes room for one body row per sort grid row. Records that are passed over leave spare rows
  // at the end, which are cut off after the loop.
  body_.SetMaxRows(sort_.MaxRows());
  progress_.showWorking("Building...");
  sorter_.SetGridToSort(&sort_);
  sorter_.CalculatePositions(2, std::min(lastRankedRow_, sort_.MaxRows()), positionStyle());

  const std::string reportType = layout_->ReportType();
  const RecordKind kind = reportType == "Team"      ? RecordKind::Team
                          : reportType == "Players" ? RecordKind::Golfer
                                                    : RecordKind::TournamentPlayer;
  std::string flight;
  long built = 0;
  for (long row = 2; row <= sort_.MaxRows(); ++row) {
    // Column 0 of the sort grid holds the record number. A record that cannot be read, or that the
    // layout builds no row for, is skipped before the flight check, so it neither starts a new
    // flight nor counts as progress.
    if (!readRecord(static_cast<long>(platform::Val(sort_.Text(0, row))), kind)) continue;
    if (!layout_->BuildRowReport(body_)) continue;
    FlightChangeLine(flight);
    progress_.showCount(++built);
  }
  progress_.hideWorking();
  // The row count is cut to the data before the par rows go in, because those are inserted at the
  // top and push the data down.
  body_.SetMaxRows(body_.dataRowCount() + kEmptyRowsBelow);
  AddHoleParRows(layout_->FilteredHowInt(kPrintParsFilter) != 0, layout_->FilteredHowInt(kPrintHandicapsFilter) != 0,
                 kParRowColour);

  const int activeRound = context_.tournament().ActiveRound();
  for (long col = 2; col <= body_.MaxCols(); ++col) {
    // Both outcomes are written, so a column hidden earlier shows again once its round is reached.
    body_.SetColHidden(col, hiddenBeforeItsRound(layout_->ColumnOrder(static_cast<int>(col)), activeRound));
  }
  layout_->EndReportBuild(body_);
  if (body_.MaxRows() > 1) SetBodyRowHeight(2);
  body_.SetReDraw(true);
}

// Gives the flight of the record now in the data context, or none when the report is not sorted by
// flight. The round is the digit in the first sort key; a key without one falls back to the active
// round. Golfer reports use the golfer's own flight, which has no round.
std::optional<std::string> ReportViewerCore::reportFlight() {
  if (!sortedByFlight()) return std::nullopt;
  const std::string key = layout_->ColumnOrder(static_cast<int>(sorter_.ColumnSorted(1)));
  int round = roundDigitOfKey(key);
  if (round <= 0) round = context_.tournament().ActiveRound();
  const std::string& reportType = layout_->ReportType();
  return reportType == "Players" ? context_.player().Flight()
         : reportType == "Team"  ? context_.team().Flight(round)
                                 : context_.player().TourFlight(round);
}

// Marks the row where a new flight begins and remembers that flight in the caller's string. The
// string starts empty, so the first record with a flight is marked too, while records without a
// flight at the top are not.
bool ReportViewerCore::FlightChangeLine(std::string& previousFlight) {
  const std::optional<std::string> flightOfRecord = reportFlight();
  if (!flightOfRecord) return false;
  const std::string& flight = *flightOfRecord;
  if (platform::EqualsText(flight, previousFlight)) return false;
  previousFlight = flight;
  // Among the row style codes 1024 is the yellow shading. It contains no side bits, so the row
  // gets no lines.
  SetRowStyle(kOutlineColour, 1024);
  return true;
}

// Writes the hole numbers into row 1 and inserts par and handicap rows for each tee in play below
// it. Without hole columns it returns at once, leaving the body as built with no rows frozen.
void ReportViewerCore::AddHoleParRows(bool printPars, bool printHandicaps, platform::GridColour colour) {
  const int round = HoleColumnsRound();
  if (round < 1) return;
  model::TournamentClass& tournament = context_.tournament();
  const long columns = sort_.MaxCols();
  for (long col = 1; col <= columns; ++col) {
    body_.SetActiveCell(col, 1);
    SetColumnStyle(kOutlineColour, kOutlineCells, 1, 1);
  }
  // The course of the round the hole columns show, so labels and pars agree with them.
  model::CourseClass& course = context_.course();
  // This loads the course into the shared data context, where addParRow reads it too, so it has to
  // come before the rows are added.
  course.GetRecord(tournament.CourseNumberPlayed(round));
  // The hole labels come from the first men's tee, or from the first ladies' tee when no men's
  // tees are played.
  const int labelSex = tournament.NumTeesMenPlay() > 0 ? 0 : 1;
  const int labelTee = tournament.TeeNumberPlayed(labelSex, 1, round);
  for (long col = 1; col <= columns; ++col) {
    const std::string key = layout_->ColumnOrder(static_cast<int>(col));
    if (isHoleKey(key)) body_.SetText(col, 1, course.HoleNumber(labelTee, holeOfKey(key)));
  }

  long row = 1;
  std::vector<int> visited;
  const int teeGroups[2] = {tournament.NumTeesMenPlay(), tournament.NumTeesLadiesPlay()};
  for (int sex = 0; sex <= 1; ++sex) {
    for (int group = 1; group <= teeGroups[sex]; ++group) {
      const int tee = tournament.TeeNumberPlayed(sex, group, round);
      // A tee played by several groups gets its rows once, under the name of the group met first,
      // and men come first. Men on tees 1 and 2 with ladies on 2 and 3 give tees 1, 2, 3; with
      // pars and handicaps both on, they fill rows 2 to 7.
      if (std::find(visited.begin(), visited.end(), tee) != visited.end()) continue;
      visited.push_back(tee);
      if (printPars) addParRow(++row, sex, group, tee, round, false);
      if (printHandicaps) addParRow(++row, sex, group, tee, round, true);
    }
  }
  if (body_.MaxCols() >= 1) {
    // The block runs from the label row to the last row added. With neither pars nor handicaps it
    // is row 1 alone.
    body_.applyStyle(GridRange::block(1, 1, body_.MaxCols(), row), [colour](platform::CellStyle& s) {
      s.backColour = colour;
      s.foreColour = platform::kGridBlack;
      s.font.bold = true;
    });
  }
  // Freezes the label row together with the par rows: three tees with pars only freeze four rows.
  body_.SetRowsFrozen(row);
}

// A row of the tee's pars (or hole handicaps) inserted at row.
void ReportViewerCore::addParRow(long row, int sex, int group, int tee, int round, bool handicaps) {
  const std::string teeName = context_.tournament().TeeNamePlayed(sex, group, round);
  model::CourseClass& course = context_.course();
  body_.InsertRows(row, 1);
  const long lastCol = body_.MaxCols();
  if (lastCol < 1) return;
  // The whole row is centred first, because the name cell is set to the right afterwards and would
  // lose that in the other order.
  body_.applyStyle(GridRange::block(1, row, lastCol, row),
                   [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
  // Name, front, back and total are each filled in their first matching column only, while every
  // hole column is filled.
  bool name = false, front = false, back = false, total = false;
  for (long col = 1; col <= sort_.MaxCols(); ++col) {
    const std::string key = layout_->ColumnOrder(static_cast<int>(col));
    if (!name && isNameKey(key)) {
      name = true;
      body_.SetText(col, row, teeName + (handicaps ? " Hcp " : " Par "));
      body_.applyStyle(GridRange::cell(col, row), [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Right; });
    } else if (isHoleKey(key)) {
      const int hole = holeOfKey(key);
      body_.SetText(col, row, handicaps ? course.HoleHandicap(tee, hole) : course.HolePar(tee, hole));
    } else if (handicaps) {
      // Hole handicaps are not added up, so the front, back and total columns stay empty in a
      // handicap row.
      continue;
    } else if (!front && isFrontKey(key)) {
      front = true;
      body_.SetText(col, row, std::to_string(course.ParOut(tee)));
    } else if (!back && isBackKey(key)) {
      back = true;
      body_.SetText(col, row, std::to_string(course.ParIn(tee)));
    } else if (!total && isRoundTotalKey(key)) {
      total = true;
      body_.SetText(col, row, std::to_string(course.ParTotal(tee)));
    }
  }
  applyBorder(body_, GridRange::block(1, row, lastCol, row), kOutlineCells, platform::kGridBlack);
}

void ReportViewerCore::BuildReportHeader() {
  HeaderSettings settings;
  for (int i = 1; i <= 3; ++i) settings.titles[static_cast<std::size_t>(i - 1)] = layout_->ReportTitle(i);
  settings.reportNumber = layout_->reportnum();
  settings.pageNumber = layout_->ReportHeaderItem(1);
  settings.reportDate = layout_->ReportHeaderItem(2);
  settings.reportNumberOn = layout_->ReportHeaderItem(3);
  settings.titleFont.name = layout_->ReportTitleFont();
  settings.titleFont.size = layout_->ReportTitleFontSize();
  // The style number is a bit mask: 1 is bold, 2 italic, 3 both.
  settings.titleFont.bold = (layout_->ReportTitleFontStyle() & 1) != 0;
  settings.titleFont.italic = (layout_->ReportTitleFontStyle() & 2) != 0;
  writeHeader(settings);
}

// Gathers the facts for the title placeholders from the active round, then writes the built texts
// to the header grid and to the print settings.
void ReportViewerCore::writeHeader(const HeaderSettings& settings) {
  model::TournamentClass& tournament = context_.tournament();
  const int round = tournament.ActiveRound();
  HeaderFacts facts;
  facts.rosterChoice = dialogs_.playerFilter().rosterChoice();
  facts.tournamentName = tournament.Name();
  facts.courseName = tournament.CourseNamePlayed(round);
  facts.roundDate = tournament.DateofRound(round);
  facts.activeRound = round;
  facts.today = platform::FormatDate(today_(), shared::LocalDateFormat2());

  const ReportHeaderTexts texts = buildReportHeaderTexts(settings, facts);
  constexpr platform::HAlign kAligns[3] = {platform::HAlign::Left, platform::HAlign::Centre, platform::HAlign::Right};
  for (long row = 1; row <= 3; ++row) {
    for (long col = 1; col <= 3; ++col) {
      const std::string& text = texts.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
      const bool centreLine = col == 2 && texts.linesWritten[static_cast<std::size_t>(row - 1)];
      if (text.empty() && !centreLine) continue;
      header_.SetText(col, row, text);
      header_.applyStyle(GridRange::cell(col, row), [&](platform::CellStyle& s) {
        s.hAlign = kAligns[col - 1];
        s.font.name = settings.titleFont.name;
        s.font.size = settings.titleFont.size;
        s.font.bold = settings.titleFont.bold;
        s.font.italic = settings.titleFont.italic;
      });
    }
  }
  // The printed header belongs to the body grid's print settings; the header grid receives only
  // the screen texts.
  body_.printSettings().header = texts.printHeader.codes();
}

}  // namespace kr::reports
