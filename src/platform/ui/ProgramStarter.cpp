#include "platform/ui/ProgramStarter.h"

#include "platform/process/ProgramNames.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace kr::platform {

bool startProgram(std::string_view windowsName, const std::string& arguments) {
  const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  const auto program = findProgram(folder, windowsName);
  if (!program) {
    showMessage("The program " + std::string(windowsName) + " is not installed in " + folder.string() + ".",
                "Notice", MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  QStringList args;
  if (!arguments.empty()) args << QString::fromStdString(arguments);
  if (QProcess::startDetached(QString::fromStdString(program->string()), args)) return true;
  showMessage("The program " + std::string(windowsName) + " could not be started.", "Notice", MessageButtons::Ok,
              MessageIcon::Warning);
  return false;
}

}  // namespace kr::platform
