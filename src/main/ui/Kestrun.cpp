#include "main/ui/Kestrun.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include "main/ui/ImportLocalRoster.h"
#include "main/ui/KRMain.h"
#include "model/CourseClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Twips.h"
#include "reports/ScreenWidth.h"
#include "reports/finder/ReportCatalogue.h"
#include "reports/standard/ShippedLayouts.h"
#include "shared/DateStamps.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/RepairFiles.h"
#include "shared/ui/FormRoutines.h"
#include "shared/ui/RepairFilesWindow.h"

namespace kr::main {

namespace fs = std::filesystem;

Kestrun::Kestrun() = default;
Kestrun::~Kestrun() = default;

bool Kestrun::Main(const std::string& commandLine) {
  program_.programCode = "KR";
  instance_ = std::make_unique<platform::SingleInstance>(kInstanceTitle);
  if (instance_->otherCopyRunning() &&
      platform::showMessage("You are already running the Kestrun. Do you want to use the loaded program?", "Notice",
                            platform::MessageButtons::YesNo) == platform::MessageResult::Yes) {
    instance_->activateOtherCopy();
    return false;
  }
  program_.helpFile = "kr.chm";
  program_.programFolder = platform::programFolder();
  program_.dataFolder = program_.programFolder / "krdata";
  program_.data = std::make_unique<model::DataContext>(program_.dataFolder);

  uncleanExitCheck(program_.dataFolder);
  if (uncleanExitCheck(program_.programFolder)) clearActiveTournamentAfterUncleanExit();
  shared::UnloadOtherForms();

  if (fs::exists(platform::resolveInFolder(program_.dataFolder, kOldRosterFile))) return startConverterInstead();
  qunsetenv(kConverterStarted);  // old data found later may be converted again

  program_.dateFormat2 = shared::LocalDateFormat2();
  program_.dateFormat4 = shared::LocalDateFormat4();
  if (const QScreen* screen = QApplication::primaryScreen())
    reports::setScreenWidthTwips(std::lround(platform::pixelsToTwips(screen->geometry().width())));
  // On folders where Kestrun was never installed its settings documents are laid down empty
  // without a notice; later a missing or damaged one is reported.
  if (shared::ConfigFilesNeverLaidDown(program_.programCode, program_.dataFolder))
    shared::CreateEmptyConfigFiles(program_.programCode, program_.dataFolder);
  shared::OpenConfigFiles(program_.programCode, program_.dataFolder);
  reports::ensureReportCatalogue(program_.dataFolder);
  reports::installShippedLayouts(program_.dataFolder);

  model::CourseClass& course = program_.data->course();
  course.SetActiveProgram(program_.programCode);
  course.SetAllow18HoleCourses(true);
  course.SetAllow9HoleCourses(true);
  course.SetRequireHoleHandicaps(true);
  course.SetRequirePars(true);
  course.SetRequireRatingandSlope(true);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  program_.data->program().OpenMasterFile();
  program_.data->program().GetMasterRecord();
  window_ = std::make_unique<KRMain>(program_);
  window_->showMaximized();
  instance_->listen(window_.get());
  QApplication::processEvents();

  const CommandLine line = parseCommandLine(commandLine);
  if (line.importSheet) {
    runSignupImport(line);
    return false;
  }
  window_->showNavigator(false);
  return true;
}

bool Kestrun::uncleanExitCheck(const fs::path& folder) {
  return shared::RepairFilesWindow::RepairCheckToSeeIfNeeded(program_.programCode, folder);
}

void Kestrun::clearActiveTournamentAfterUncleanExit() {
  model::ProgramClass& program = program_.data->program();
  program.OpenMasterFile();
  program.GetMasterRecord();
  program.SetActiveTournament(0);
  program.SaveMasterRecord();
  program.CloseMasterFile();
}

// This run ends here either way and leaves no unclean-exit markers behind, so the start
// after the conversion does not take it for a crash.
bool Kestrun::startConverterInstead() {
  // The converter starts Kestrun when it is done and inherits this environment, so old data
  // still here mean the converter could not convert or move them: it is not started again.
  if (qEnvironmentVariableIsSet(kConverterStarted)) {
    platform::showMessage("The data folder " + program_.dataFolder.string() +
                              " still holds data of an older version (" + kOldRosterFile +
                              ") after the converter ran, so Kestrun cannot use it and does not start the converter "
                              "again.  Make the data folder and its files writable for your account, then start "
                              "Kestrun again.",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  } else if (qputenv(kConverterStarted, "1"); !platform::startProgram(kConverter)) {
    // Without the converter the old data stay as they are; the user learns why the program
    // does not open.
    platform::showMessage("The data folder " + program_.dataFolder.string() + " holds data of an older version (" +
                              kOldRosterFile +
                              "). They must be converted before Kestrun can use them, but the converter could not "
                              "be started. Your data have not been changed.",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  }
  shared::RepairFiles::RepairNOTNeeded(program_.programCode, program_.dataFolder);
  shared::RepairFiles::RepairNOTNeeded(program_.programCode, program_.programFolder);
  return false;
}

void Kestrun::runSignupImport(const CommandLine& line) {
  if (!isUsableSheetName(line.sheetName)) {
    platform::showMessage(
        "The signup sheet name \"" + line.sheetName + "\" cannot be used as a file name. Nothing was imported.",
        "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  // The import works on the data files the main window opens in its deferred load.
  while (window_->isLoading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!window_->isVisible()) return;
  ui::ImportLocalRoster form(*program_.data, line.sheetName, window_.get());
  form.SetImportSignup(true);
  form.exec();
  if (form.finished()) window_->close();
}

}  // namespace kr::main
