// The old-version converter kr8to9: converts the version-8 data of the suite's program folder
// once, moves the old files aside and starts the main program again. It reads no command line.
#include <QApplication>

#include "converter/ui/ConvertData.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GuiThreadPrompter.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter dialogs;
  kr::platform::GuiThreadPrompter prompter(dialogs);  // the conversion runs on a worker thread
  kr::platform::setPrompter(&prompter);
  kr::converter::ConvertData window(
      {kr::platform::programFolder(), QCoreApplication::applicationFilePath().toStdString()});
  window.show();
  const int code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
