// The tournament exporter krtoxml: "krtoxml <mode>[:<argument>]" with the mode ExportAll,
// ExportEmail, I (the e-mail import) or ExportWeb. It reports through "GlobalMachineConfig.xml"
// and ends; its exit code is 0 after "OK" and 1 when the work broke off.
#include <QApplication>

#include <cstdlib>
#include <memory>
#include <optional>

#include "exporters/ExporterRun.h"
#include "exporters/krtoxml/KRtoXMLMod.h"
#include "exporters/ui/KRToXMLForm.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtPrompter.h"

namespace {

// Only ExportAll shows a window; without a display the exporter still does its work.
bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<QApplication> app;
  std::optional<kr::platform::QtPrompter> prompter;
  if (displayAvailable()) {
    app.emplace(argc, argv);
    kr::platform::setPrompter(&prompter.emplace());
  }
  std::unique_ptr<kr::exporters::KRToXMLForm> form;
  const int code = kr::exporters::runExporter(
      kr::exporters::kKRtoXML, kr::exporters::joinArguments(argc, argv), [&](kr::exporters::ExporterRun& run) {
        if (app && run.command.isMode("ExportAll")) {
          form = std::make_unique<kr::exporters::KRToXMLForm>();
          form->showBeforeWork();
        }
        return kr::exporters::runKRtoXML(run);
      });
  kr::platform::setPrompter(nullptr);
  return code;
}
