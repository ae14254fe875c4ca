// The transfer program: started by a product with its code ("KR", "AV" or "PN") as the whole
// command line, it shows its menu and, on Close, starts that product again.
#include <QApplication>
#include <QStringList>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtPrompter.h"
#include "transfer/TransferDef.h"
#include "transfer/TransferProgram.h"
#include "transfer/ui/TransferMenu.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const QString commandLine = QApplication::arguments().mid(1).join(' ');
  kr::transfer::TransferProgram program(kr::transfer::startUpValues(
      kr::platform::programFolder(), commandLine.toStdString(), kr::transfer::systemTransferDateFormat()));
  kr::transfer::TransferMenu menu(program, kr::platform::launchProgram);
  // The program ends with its menu, whichever way the menu closes.
  QObject::connect(&menu, &QDialog::finished, &app, &QApplication::quit);
  menu.show();
  const int code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
