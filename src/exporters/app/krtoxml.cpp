// The tournament exporter krtoxml: "krtoxml <mode>[:<argument>]" with the mode ExportAll,
// ExportEmail, I (the e-mail import) or ExportWeb. It reports through "GlobalMachineConfig.xml"
// and ends; its exit code is 0 after "OK" and 1 when the work broke off.
#include <QApplication>

#include <memory>

#include "exporters/ExporterRun.h"
#include "exporters/krtoxml/KRtoXMLMod.h"
#include "exporters/ui/KRToXMLForm.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtPrompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kr::platform::QtPrompter prompter;
  kr::platform::setPrompter(&prompter);
  std::unique_ptr<kr::exporters::KRToXMLForm> form;
  const int code = kr::exporters::runExporter(
      kr::exporters::kKRtoXML, kr::exporters::joinArguments(argc, argv), [&form](kr::exporters::ExporterRun& run) {
        if (run.command.isMode("ExportAll")) {
          form = std::make_unique<kr::exporters::KRToXMLForm>();
          form->showBeforeWork();
        }
        return kr::exporters::runKRtoXML(run);
      });
  kr::platform::setPrompter(nullptr);
  return code;
}
