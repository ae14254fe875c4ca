// The editor program: started by the main program as "KR:<customer number>:working" to open
// the report or view it has just handed over, or "KR:<customer number>:" for a new sheet.
// Started without a command line it ends at once.
#include <QApplication>
#include <QStringList>

#include "shared/AllProgramsClass.h"
#include "editor/ui/EditorStartUp.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  const std::filesystem::path programFolder = kr::platform::programFolder();
  kr::shared::AllProgramsClass fonts(programFolder);
  const QString commandLine = QApplication::arguments().mid(1).join(' ');
  int code = 0;
  if (const auto window = kr::editor::ui::startEditor(programFolder, commandLine.toStdString(), fonts))
    code = app.exec();
  kr::platform::setPrompter(nullptr);
  return code;
}
