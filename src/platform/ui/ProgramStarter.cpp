/*
 * Starts programs detached, through a replaceable launcher. startProgram goes through
 * launchProgram, which calls the installed launcher or, when that is empty, looks the program up
 * in the executable's folder and starts it. Of the two, only startProgram tells the user about a
 * failure.
 */
#include "platform/ui/ProgramStarter.h"

#include "platform/process/ProgramNames.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace kr::platform {

namespace {

std::filesystem::path programFolderOfExecutable() { return QCoreApplication::applicationDirPath().toStdString(); }

bool launchFromProgramFolder(const ProgramStart& start) {
  const auto program = findProgram(programFolderOfExecutable(), start.windowsName);
  if (!program) return false;
  QStringList args;
  for (const std::string& argument : argumentListFor(start.arguments)) args << platform::qs(argument);
  // The program started works in the same program folder as the one that starts it.
  QProcess process;
  process.setProgram(platform::qs(program->string()));
  process.setArguments(args);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Replaces a value already inherited; the rest of the environment is passed on unchanged.
  environment.insert("KESTRUN_HOME", platform::qs(programFolderLocation().string()));
  process.setProcessEnvironment(environment);
  // True means only that the process was started; how it ends is not seen here.
  return process.startDetached();
}

ProgramLauncher& launcher() {
  static ProgramLauncher current;
  return current;
}

}  // namespace

bool launchProgram(const ProgramStart& start) {
  return launcher() ? launcher()(start) : launchFromProgramFolder(start);
}

void setProgramLauncher(ProgramLauncher replacement) { launcher() = std::move(replacement); }

bool startProgram(std::string_view windowsName, const std::string& arguments) {
  if (launchProgram({std::string(windowsName), arguments})) return true;
  const std::filesystem::path folder = programFolderOfExecutable();
  const std::string name(windowsName);
  // The lookup is repeated only to choose the wording: a program that is found failed to start,
  // one that is not found is not installed.
  showMessage(findProgram(folder, windowsName)
                  ? "The program " + name + " could not be started."
                  : "The program " + name + " is not installed in " + folder.string() + ".",
              "Notice", MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

}  // namespace kr::platform
