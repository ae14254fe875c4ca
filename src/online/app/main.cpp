// The online services program velmoratoweb.
#include <QApplication>

#include "online/StartUp.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/process/CommandLine.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/NetworkWait.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const kr::platform::NetworkWait::Installed networkWait;

  kr::online::VelmoraToWeb program;
  int code = 0;
  // The event loop runs only when Main gives true; otherwise the exit code stays 0.
  if (program.Main(kr::platform::joinArguments(argc, argv))) code = app.exec();
  // The registered prompter is a local of this function, so the pointer is cleared before it goes.
  kr::platform::setPrompter(nullptr);
  return code;
}
