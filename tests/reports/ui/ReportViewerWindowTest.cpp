// The report viewer's window off-screen: the finder it opens by itself, the notices without a
// report, the hand-overs and the state saved on closing. The dialogs are answered by script.
#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/ui/GridPrinter.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/standard/viewer/ReportHandOver.h"
#include "reports/standard/ShippedLayouts.h"
#include "reports/standard/ViewerFixture.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/ReportCustViewer.h"
#include "reports/ui/ReportViewerDialogs.h"
#include "reports/ui/XReportParameters.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"

namespace kr::reports::ui {
namespace {

using reports::testing::LayoutSpec;
using reports::testing::ScriptedDialogs;

class ReportViewerWindow : public reports::testing::ViewerFixture {
 protected:
  // Runs before a derived fixture's constructor, so the program, the players and the layout stand
  // before the window is built on them. The layout is written as "MyLayout" with ".rt" and is
  // later asked for as "MyLayout.rt1".
  ReportViewerWindow() {
    data.context.program().SetActiveTournament(1);
    data.tournament().SetName("Spring Open");
    addPlayer("Able", "A");
    addPlayer("Baker", "B");
    LayoutSpec spec;
    spec.keys = {"LFName", "TGrossTotal0"};
    writeLayout("MyLayout", ".rt", spec);
    window = new ReportCustViewer(data.context, sorter, programFolder.path(), companions(), nullptr, &dialogs);
    // The finder is replaced by a queue of answers. The count goes up before the answer is chosen,
    // so a finder closed without a choice is counted too. An empty queue gives "None", the result
    // the real finder has after its Exit button.
    window->setFinder([this] {
      ++findersShown;
      if (answers.empty()) return std::string("None");
      const std::string answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  // The window is closed here, while the folder, the queues and the counters it reaches through
  // its callbacks still exist; the members go only after this body. A test may have closed it
  // already, and deleting a null pointer does nothing.
  ~ReportViewerWindow() override {
    if (window) window->close();
    delete window.data();
  }

  ViewerCompanions companions() {
    return {[this](bool handOver) { editorStarts.push_back(handOver); },
            [this](const std::string& title) { uploads.push_back(title); }, [this] { ++webPages; }};
  }
  // The answer is queued first because the menu click asks the finder. The title is set
  // afterwards, so that it replaces whatever title opening the layout left.
  void showReport(const std::string& title) {
    answers.push_back("MyLayout.rt1");
    window->ReportsMenu_Click();
    window->core().fields().reportTitle = title;
  }
  QAction* action(const char* name) { return window->menuAction(name); }

  kr::testing::TempFolder programFolder;
  // Becomes null by itself if the window is deleted elsewhere, which the destructor relies on.
  QPointer<ReportCustViewer> window;
  std::deque<std::string> answers;
  int findersShown = 0;
  std::vector<bool> editorStarts;
  std::vector<std::string> uploads;
  int webPages = 0;
};

TEST_F(ReportViewerWindow, OpeningShowsTheFinderAndClosingItLeavesAnEmptyViewer) {
  window->show();
  // The finder need not have opened yet when show() returns, so the test waits for it instead of
  // checking at once.
  ASSERT_TRUE(kr::testing::waitFor([this] { return findersShown == 1; }));
  EXPECT_EQ(window->windowTitle(), "");
  EXPECT_FALSE(reportOnScreen(window->core().fields()));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ReportViewerWindow, CommandsWithoutAReportGiveTheirNoticeAndReopenTheMenu) {
  struct Case {
    const char* command;
    const char* notice;
  };
  // Printing has a notice of its own; the two hand-overs share one.
  const Case cases[] = {
      {"PrintMenu", kViewBeforePrinting}, {"SaveForWebsite", kViewBeforeSending}, {"SendToEditor", kViewBeforeSending}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Emptied on each pass, so the single message expected below can only come from this command.
    prompter.messages.clear();
    // Taken before the trigger, because the finder may reopen at once or later; either way the
    // count must end exactly one higher.
    const int shown = findersShown;
    action(c.command)->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, c.notice);
    EXPECT_TRUE(kr::testing::waitFor([&] { return findersShown == shown + 1; }));
  }
  EXPECT_TRUE(editorStarts.empty());
  EXPECT_TRUE(uploads.empty());
}

TEST_F(ReportViewerWindow, SendToEditorIsGreyedWithoutAReport) {
  // The command's state is brought up to date when the menu is about to open. The signal is sent
  // by hand here, and again once the report is there, since showing a report alone is not what the
  // test relies on.
  emit window->editorMenu()->aboutToShow();
  EXPECT_FALSE(action("SendToEditor")->isEnabled());
  showReport("Custom Report - MyLayout");
  emit window->editorMenu()->aboutToShow();
  EXPECT_TRUE(action("SendToEditor")->isEnabled());
  // Starting the editor by itself passes false even though a report is on screen.
  action("RunEditor")->trigger();
  EXPECT_EQ(editorStarts, std::vector<bool>{false});
}

TEST_F(ReportViewerWindow, WebsiteHandOverSavesTheItemAndStartsTheUpload) {
  showReport("Gross Best Ball");
  action("SaveForWebsite")->trigger();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(uploads, std::vector<std::string>{"Gross Best Ball"});
  OpenSaveWebReports item;
  // Read back through a new object, so the values come from the file and not from the viewer's
  // memory. The path is given without an extension.
  ASSERT_TRUE(item.FileLoad(programFolder.path() / "XML" / "working"));
  EXPECT_EQ(item.ReportFromProgram(), "KR");
  EXPECT_EQ(item.ReportName(), "working");
  EXPECT_EQ(item.ReportType(), "REPORT/VIEW");
  // The detail is put together from the report title and the tournament's name: "Standard Report
  // ", then "Gross Best Ball", then "   Tour: " and "Spring Open".
  EXPECT_EQ(item.ReportTypeDetail(), "Standard Report Gross Best Ball   Tour: Spring Open");
  // The row-header column stays hidden until the next report; the column headers come back.
  platform::GridModel& body = window->core().BodyGrid();
  EXPECT_FALSE(body.DisplayRowHeaders());
  EXPECT_TRUE(body.DisplayColHeaders());
  showReport("Gross Best Ball");
  EXPECT_TRUE(body.DisplayRowHeaders());

  // The editor's hand-over goes to the VNData folder, the website's to XML, so neither replaces
  // the other's "working" item.
  action("SendToEditor")->trigger();
  EXPECT_EQ(editorStarts, std::vector<bool>{true});
  EXPECT_TRUE(std::filesystem::exists(programFolder.path() / "VNData" / "working.webs"));
}

TEST_F(ReportViewerWindow, AHandOverThatCannotBeSavedStartsNothing) {
  // A plain file named XML takes the folder's place, so nothing can be saved beneath it. The
  // upload must start only after a successful save, hence the empty list at the end.
  std::ofstream(programFolder.path() / "XML") << "a file where the folder belongs";
  showReport("Gross Best Ball");
  action("SaveForWebsite")->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kHandOverNotSaved);
  EXPECT_TRUE(uploads.empty());
}

TEST_F(ReportViewerWindow, ClosingWritesTheBodyWidthsIntoTheLayout) {
  showReport("Custom Report - MyLayout");
  // Column 1 is LFName, the first key in the fixture's layout. The width is set only in the grid
  // on screen, and closing the window has to carry it into the layout file.
  window->core().BodyGrid().SetColWidth(1, 3210);
  window->close();
  // A new object loads the layout from disk, so 3210 can be found only if closing wrote it.
  GridClass layout(data.context.dataFolder());
  ASSERT_GT(layout.LoadGridReport("MyLayout", ".rt"), 0);
  EXPECT_EQ(layout.GridColProp().GridColumns.Find("LFName")->Width, 3210);
}

TEST_F(ReportViewerWindow, TarvishGoesToTheWebServicesPage) {
  action("Tarvish")->trigger();
  EXPECT_EQ(webPages, 1);
  EXPECT_EQ(action("Tarvish")->shortcut(), QKeySequence("Ctrl+W"));
}

// A team-results layout's options: shown over the team work grids, kept after OK for the
// report, and written back with the report's column widths.
TEST_F(ReportViewerWindow, TeamResultsOptionsComeBackAfterOKAndKeepTheReportsWidths) {
  // The real dialogs are used here, not the scripted ones. Each call waits until its window is
  // closed, so the action that closes it has to be arranged beforehand.
  ReportViewerDialogs real(data.context, sorter, nullptr);
  kr::testing::whenShown<XReportParameters>([](XReportParameters& options) { options.close(); });
  EXPECT_EQ(real.showTeamResultsOptions("Teams"), "Cancel");
  kr::testing::whenShown<XReportParameters>([](XReportParameters& options) {
    EXPECT_EQ(options.windowTitle(), "Teams");
    options.OKButton_Click();
  });
  ASSERT_EQ(real.showTeamResultsOptions("Teams"), "OK");
  // The values chosen with OK stay with the dialogs object. The width is changed in them as a
  // report would do, saved, and then looked for in the next window opened for the same layout.
  XReportParameterValues* chosen = real.teamResultsOptions();
  ASSERT_NE(chosen, nullptr);
  chosen->Setcolumnwidth(3, 1234);
  real.saveTeamResultsOptions();
  const std::filesystem::path file = teamResultsOptionsFile(data.context.dataFolder(), "Teams");
  ASSERT_TRUE(std::filesystem::exists(file));
  kr::testing::whenShown<XReportParameters>([](XReportParameters& options) {
    EXPECT_EQ(options.columnwidth(3), 1234);
    options.OKButton_Click();
  });
  EXPECT_EQ(real.showTeamResultsOptions("Teams"), "OK");
}

// Score cards go out with text marks: export and the hand-over ask to rebuild them first.
class ScoreCardsViewer : public ReportViewerWindow {
 protected:
  // Everything the cards need is saved before the finder's answer "S6" opens them: the shipped
  // layouts, a team, the active round and two players in it. The option is also set first, because
  // the report asks for its options while it is being opened.
  ScoreCardsViewer() {
    installShippedLayouts(data.context.dataFolder());
    model::TeamClass& team = data.context.team();
    team.BlankTeamRecord();
    team.SetTeamName("Aces");
    team.SetCourseNumberPlayed(1, 1);
    team.SaveRecord(1);
    data.tournament().SetNumTeams(1);
    data.tournament().SetActiveRound(1);
    data.tournament().SaveRecord();
    for (long record : {1L, 2L}) {
      // Each player takes the team position equal to the record number: record 1 position 1,
      // record 2 position 2.
      model::PlayerClass& p = data.read(record);
      p.SetTourTeamOn(1, 1);
      p.SetTourTeamPositionIn(static_cast<int>(record), 1);
      p.SetTourGrossHandicap(20, 1);  // two strokes on holes 1 and 2
      p.SaveRecord(record, true);
    }
    dialogs.options.setNumber("T0Check(1)", 1);
    answers.push_back("S6");
    window->ReportsMenu_Click();
  }
  // A file that was not written gives an empty string, so the check on its text fails with nothing
  // to show.
  std::string exported() {
    std::ifstream in(exportFile);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::filesystem::path exportFile = programFolder.path() / "cards.txt";
};

TEST_F(ScoreCardsViewer, ExportAsksToRebuildAndNoExportsNothing) {
  ASSERT_EQ(window->core().fields().reportTitle, "Score Cards 18-hole");
  // On screen this cell holds a drawn mark. The cell type is what tells cards built with pictures
  // from cards rebuilt with text marks.
  ASSERT_EQ(window->core().BodyGrid().cellType(4, 14), platform::CellType::Picture);
  // On No the command ends before a file name is asked for, and the cards on screen keep their
  // pictures.
  prompter.messageAnswers.push_back(platform::MessageResult::No);
  action("ExportMenu")->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Score Cards must be rebuilt before they can be exported.  Rebuild cards?");
  EXPECT_EQ(prompter.messages[0].title, "Rebuild Cards");
  EXPECT_TRUE(prompter.files.empty());
  EXPECT_EQ(window->core().BodyGrid().cellType(4, 14), platform::CellType::Picture);

  // The two answers wait in separate queues: Yes for the rebuild question, then the path for the
  // file question.
  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  prompter.fileAnswers.push_back(exportFile.string());
  action("ExportMenu")->trigger();
  // One request comes from opening the cards in the constructor, the second from the rebuild; the
  // export answered No added none.
  EXPECT_EQ(dialogs.optionRequests.size(), 2u) << "the rebuild shows the options again";
  // The blanks on both sides matter: a longer run such as " ooo " would not match.
  EXPECT_NE(exported().find(" oo "), std::string::npos) << exported();
  EXPECT_EQ(window->core().BodyGrid().cellType(4, 14), platform::CellType::Edit);
}

TEST_F(ScoreCardsViewer, PrintingOffersPortraitOnlyAndKeepsTheLandscapeCard) {
  answers.push_back("S13");
  window->ReportsMenu_Click();
  // The checks below stand inside a callback. Without this flag the test would pass even if the
  // dialog never appeared.
  bool shown = false;
  kr::testing::whenShown<GridPrintReport>([&](GridPrintReport& dialog) {
    shown = true;
    EXPECT_FALSE(dialog.exportButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.styleOption(PrintStyle::Smart)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.styleOption(PrintStyle::Landscape)->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.styleOption(PrintStyle::Portrait)->isVisibleTo(&dialog));
    // Landscape is hidden as a choice yet remains the one selected, so the card keeps its own
    // orientation.
    EXPECT_TRUE(dialog.styleOption(PrintStyle::Landscape)->isChecked());
    // The dialog has to be closed from inside the callback, or the menu command would not return.
    dialog.closeButton()->click();
  });
  action("PrintMenu")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(prompter.messages.empty()) << "printing asks nothing";
}

// A print that failed leaves the status line alone; one that printed says so.
TEST_F(ScoreCardsViewer, OnlyAPrintThatWentOutIsReportedFinished) {
  // The printer is shared with other tests, so the file name set here is cleared again at the end.
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  auto* status = window->findChild<QLabel*>("MessageText");
  ASSERT_NE(status, nullptr);
  // Starts empty, so that text found later can only come from a print.
  status->clear();
  // A print that worked may have closed the dialog already; one that failed leaves it open, and it
  // must then be closed for the command to return.
  const auto printThenClose = [](GridPrintReport& dialog) {
    dialog.printButton()->click();
    if (dialog.isVisible()) dialog.closeButton()->click();
  };
  kr::testing::whenShown<GridPrintReport>(printThenClose);
  action("PrintMenu")->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Error 482");
  EXPECT_EQ(status->text(), "");

  // With a file to write to, the same steps succeed. The .pdf suffix also makes Qt choose PDF
  // output.
  printer.setOutputFileName(QString::fromStdString((programFolder.path() / "cards.pdf").string()));
  kr::testing::whenShown<GridPrintReport>(printThenClose);
  action("PrintMenu")->trigger();
  EXPECT_EQ(status->text().toStdString(), kPrintingFinished);
  printer.setOutputFileName({});
}

TEST_F(ScoreCardsViewer, HandOverRebuildsOrEndsOnNo) {
  prompter.messageAnswers.push_back(platform::MessageResult::No);
  action("SaveForWebsite")->trigger();
  EXPECT_TRUE(uploads.empty());
  // The second hand-over asks anew, as the refused one rebuilt nothing. Two messages in all mean
  // one question for each attempt and no failure notice.
  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  action("SaveForWebsite")->trigger();
  EXPECT_EQ(uploads, std::vector<std::string>{"Score Cards 18-hole"});
  EXPECT_EQ(prompter.messages.size(), 2u);
}

}  // namespace
}  // namespace kr::reports::ui
