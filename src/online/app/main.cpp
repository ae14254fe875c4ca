// The online services program velmoratoweb.
#include <QApplication>
#include <string>
#include <vector>

#include "online/StartUp.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/NetworkWait.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const kr::platform::NetworkWait::Installed networkWait;

  kr::online::VelmoraToWeb program;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  int code = 0;
  if (program.Main(kr::online::joinArguments(arguments))) code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
