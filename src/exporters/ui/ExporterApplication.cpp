#include "exporters/ui/ExporterApplication.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

#include "platform/prompt/Prompter.h"
#include "platform/ui/QtPrompter.h"

namespace kr::exporters {

namespace {

bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int exporterMain(int argc, char** argv, const ExporterProgram& program, const ExporterWork& work,
                 const ExporterWindow& window) {
  std::optional<QApplication> app;
  std::optional<platform::QtPrompter> prompter;
  if (displayAvailable()) {
    app.emplace(argc, argv);
    platform::setPrompter(&prompter.emplace());
  }
  // Once shown, the window stays until the program ends.
  std::unique_ptr<ExporterProgressForm> form;
  const int code = runExporter(program, joinArguments(argc, argv), [&](ExporterRun& run) {
    if (app && run.command.isMode("ExportAll")) {
      form = window.make();
      form->showBeforeWork(window.title);
    }
    return work(run);
  });
  platform::setPrompter(nullptr);
  return code;
}

}  // namespace kr::exporters
