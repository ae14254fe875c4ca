// Pictures of the main program's windows for the README: the program started off-screen on a
// program folder, its windows opened as a user opens them and grabbed to PNG files.
//   screenshots <program folder> <picture folder>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "main/ui/KRMain.h"
#include "main/ui/Kestrun.h"
#include "main/ui/ScoreCard.h"
#include "main/ui/SheetPane.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridView.h"
#include "reports/ui/GridPreview.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/ReportCustViewer.h"
#include "reports/ui/ReportFinder.h"
#include "reports/ui/ReportCustParameters.h"

namespace {

using namespace kr;
namespace fs = std::filesystem;

fs::path pictures;
bool failed = false;

// Saves the window as it is drawn, in few colours so that the file stays small.
void save(QWidget& window, const char* name) {
  // Threshold dithering maps each pixel to its closest palette colour instead of scattering dots,
  // so flat areas stay flat and compress well as PNG.
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  const fs::path file = pictures / name;
  if (!image.save(QString::fromStdString(file.string()), "PNG")) {
    // A picture that cannot be written does not stop the run: the remaining ones are still tried,
    // and main turns the flag into exit code 1.
    std::fprintf(stderr, "could not write %s\n", file.c_str());
    failed = true;
  }
}

// Keeps the event loop turning until done() holds or the time is up. It does not report which of
// the two happened, so callers check the result themselves where it matters. A condition that is
// always false makes it a plain pause during which painting and timers still run.
void waitFor(const std::function<bool()>& done, int milliseconds = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs act on the modal window of type Window once the next command has brought it up.
template <class Window>
void whenShown(std::function<void(Window&)> act, int triesLeft = 500) {
  // Must be armed before the command that opens the window, because a modal window holds up that
  // command in its own event loop, where this timer still fires. A modal window of another type
  // counts as not yet shown. With 500 tries left it looks 501 times, about five seconds.
  QTimer::singleShot(10, [act, triesLeft] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) return act(*window);
    if (triesLeft > 0) return whenShown<Window>(act, triesLeft - 1);
    std::fprintf(stderr, "a window did not come up\n");
    failed = true;
  });
}

// Drives the report dialogs from the menu: the finder's handler picks the group, then the report
// whose trimmed title matches, and accepts the parameters as they stand.
void showReport(main::KRMain& frame, const char* title) {
  whenShown<reports::ui::ReportFinder>([title](reports::ui::ReportFinder& finder) {
    for (long row = 1; row <= finder.groups().MaxRows(); ++row)
      if (finder.groups().Text(1, row) == "Tournament Reports") finder.showGroup(row);
    for (long row = 1; row <= finder.reports().MaxRows(); ++row)
      if (QString::fromStdString(finder.reports().Text(2, row)).trimmed() == title) finder.selectReport(row);
    // Armed before DisplayButton_Click, which may not return until the parameters window has been
    // closed.
    whenShown<reports::ui::ReportCustParameters>(
        [](reports::ui::ReportCustParameters& options) { options.OKButton_Click(); });
    finder.DisplayButton_Click();
  });
  frame.menuItem("MenuReports")->trigger();
}

}  // namespace

// Returns 2 for wrong arguments, 1 when the program or the report viewer does not come up or any
// step has set the failed flag, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshots <program folder> <picture folder>\n");
    return 2;
  }
  // Has to be set before QApplication is constructed, since the platform plugin is chosen there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Windows are closed along the way, and none of these closings may end the application.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::ScriptedPrompter prompter;  // notices are taken as read
  platform::ScriptedPrompter::Scope scope(prompter);
  platform::setProgramFolder(argv[1]);
  pictures = argv[2];
  fs::create_directories(pictures);

  main::Kestrun program;
  if (!program.Main("")) return 1;
  main::KRMain& frame = *program.mainWindow();
  frame.resize(1100, 700);
  waitFor([&frame] { return !frame.isLoading(); });
  frame.findChild<QTabBar*>("TabforActiveSheet")->setCurrentIndex(main::KRMain::kSheetTab);
  // Gives the newly chosen tab 300 ms to lay itself out and paint before it is grabbed.
  waitFor([] { return false; }, 300);
  save(frame, "main-window-sheet.png");

  // The score card of the sheet's first player.
  main::SheetPane& sheet = frame.sheetPane();
  for (long row = 1; row <= sheet.grid().MaxRows(); ++row) {
    // Rows with a code of 0 or less are passed over; the loop stops at the first row with a
    // positive one.
    if (sheet.rows().code(row) <= 0) continue;
    sheet.grid().SetActiveCell(0, row);
    sheet.grid().selectBlock(platform::GridRange::rows(row, row));
    // Emitted by hand so that the slots connected to it run as they would after a mouse click on
    // column 0.
    emit sheet.view().Click(0, row);
    break;
  }
  whenShown<main::ui::ScoreCard>([](main::ui::ScoreCard& card) {
    save(card, "score-card.png");
    card.reject();
  });
  frame.findChild<QPushButton*>("ScoreCardButton")->click();

  // A results report in the viewer, then its print preview.
  showReport(frame, "Individual Stroke Summary - Gross");
  reports::ui::ReportCustViewer* viewer = frame.reportViewer();
  // More than one data row is taken as the sign that the report has been filled in; after ten
  // seconds the run goes on regardless.
  waitFor([viewer] { return viewer && viewer->core().BodyGrid().dataRowCount() > 1; });
  if (!viewer) return 1;
  viewer->resize(1100, 700);
  waitFor([] { return false; }, 300);
  save(*viewer, "report-viewer.png");
  // The handlers are nested in the order the windows open. The preview is closed before its
  // dialog, whose reference must still be valid when the close button is clicked.
  whenShown<reports::ui::GridPrintReport>([](reports::ui::GridPrintReport& dialog) {
    whenShown<reports::ui::GridPreview>([&dialog](reports::ui::GridPreview& preview) {
      preview.resize(900, 700);
      waitFor([] { return false; }, 300);
      save(preview, "print-preview.png");
      preview.close();
      dialog.closeButton()->click();
    });
    dialog.previewButton()->click();
  });
  viewer->PrintReport(1);
  viewer->close();

  frame.close();
  // Drops calls still queued for the application object, so that none is delivered while the
  // objects above are being torn down.
  QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
  return failed ? 1 : 0;
}
