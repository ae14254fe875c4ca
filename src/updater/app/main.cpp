// The program updater quorrel: started by a product of the suite with its code ("KR", "PN"
// or "AV"), it shows the update wizard and starts that product again when it closes.
#include <QApplication>

#include "shared/AllProgramsClass.h"
#include "platform/net/HttpClient.h"
#include "platform/process/CommandLine.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/NetworkWait.h"
#include "platform/ui/QtPrompter.h"
#include "updater/UpdateHost.h"
#include "updater/ui/Quorrel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const kr::platform::NetworkWait::Installed networkWait;
  kr::platform::setEventPump([] { QCoreApplication::processEvents(); });

  const std::filesystem::path programFolder = kr::platform::programFolder();
  kr::shared::AllProgramsClass fonts(programFolder);
  fonts.GetMasterRecord();

  kr::updater::Quorrel wizard(fonts, kr::platform::joinArguments(argc, argv), kr::updater::UpdateHost());
  wizard.SetProgramPath(programFolder, QCoreApplication::applicationFilePath().toStdString());
  wizard.show();
  const int code = app.exec();
  kr::platform::setEventPump({});
  kr::platform::setPrompter(nullptr);
  return code;
}
