// The site designer vantor: started by a product as "<product code>:<customer number>:" (the
// main program: "KR:<customer>:"); without a command line it ends at once.
#include <QApplication>
#include <QStringList>

#include "designer/ui/DesignerStartUp.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const QString commandLine = QApplication::arguments().mid(1).join(' ');
  int code = 0;
  if (auto program = kr::designer::ui::startDesigner(kr::platform::programFolder(), commandLine.toStdString()))
    code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
