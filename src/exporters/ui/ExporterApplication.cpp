/*
 * Runs an exporter with or without a display. The window appears only when a display is there and
 * the mode is ExportAll; the work's step is then wrapped, because the work runs on the window's
 * own thread and would otherwise keep it from painting.
 */
#include "exporters/ui/ExporterApplication.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <optional>

#include "platform/process/CommandLine.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/QtPrompter.h"

namespace kr::exporters {

namespace {

constexpr qint64 kEventsEveryMs = 50;

bool displayAvailable() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

std::function<void()> repaintingStep(std::function<void()> step) {
  QElapsedTimer sinceEvents;
  sinceEvents.start();
  return [step = std::move(step), sinceEvents]() mutable {
    step();
    // With steps of 20 ms the events wait at 20 and 40 and are handled at 60, when the count
    // starts again.
    if (sinceEvents.elapsed() < kEventsEveryMs) return;
    QApplication::processEvents();
    sinceEvents.restart();
  };
}

int exporterMain(int argc, char** argv, const ExporterProgram& program, const ExporterWork& work,
                 const ExporterWindow& window) {
  // Declared before the prompter and the form, so it is destroyed after them; widgets need a
  // living application.
  std::optional<QApplication> app;
  std::optional<platform::QtPrompter> prompter;
  if (displayAvailable()) {
    app.emplace(argc, argv);
    platform::setPrompter(&prompter.emplace());
  }
  // Once shown, the window stays until the program ends.
  std::unique_ptr<ExporterProgressForm> form;
  const int code = runExporter(program, platform::joinArguments(argc, argv), [&](ExporterRun& run) {
    if (app && run.command.isMode("ExportAll")) {
      form = window.make();
      form->showBeforeWork(window.title);
      run.step = repaintingStep(run.step);
    }
    return work(run);
  });
  // Taken back before the local prompter is destroyed, so no pointer to it stays behind.
  platform::setPrompter(nullptr);
  return code;
}

}  // namespace kr::exporters
