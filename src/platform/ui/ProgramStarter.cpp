#include "platform/ui/ProgramStarter.h"

#include "platform/process/ProgramNames.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace kr::platform {

namespace {

std::filesystem::path programFolderOfExecutable() { return QCoreApplication::applicationDirPath().toStdString(); }

bool launch(const std::filesystem::path& program, const std::string& arguments) {
  QStringList args;
  for (const std::string& argument : argumentListFor(arguments)) args << QString::fromStdString(argument);
  return QProcess::startDetached(QString::fromStdString(program.string()), args);
}

}  // namespace

bool startProgram(std::string_view windowsName, const std::string& arguments) {
  const std::filesystem::path folder = programFolderOfExecutable();
  const auto program = findProgram(folder, windowsName);
  if (!program) {
    showMessage("The program " + std::string(windowsName) + " is not installed in " + folder.string() + ".",
                "Notice", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  if (launch(*program, arguments)) return true;
  showMessage("The program " + std::string(windowsName) + " could not be started.", "Notice", MessageButtons::Ok,
              MessageIcon::Warning);
  return false;
}

bool launchProgram(std::string_view windowsName, const std::string& arguments) {
  const auto program = findProgram(programFolderOfExecutable(), windowsName);
  return program && launch(*program, arguments);
}

}  // namespace kr::platform
