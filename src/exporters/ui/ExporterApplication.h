#pragma once
// The main routine both exporter programs share: a Qt application and message boxes only
// when a display is there (the web and e-mail modes run without one), the shared start, and
// in mode ExportAll the program's progress window, shown before the work.
#include <functional>
#include <memory>
#include <string_view>

#include "exporters/ExporterRun.h"
#include "exporters/ui/ExporterProgressForm.h"

namespace kr::exporters {

struct ExporterWindow {
  std::function<std::unique_ptr<ExporterProgressForm>()> make;
  std::string_view title;  // what its progress control names; empty for none
};

// The work's progress step, wrapped so that the progress window repaints and its bar moves
// while the work goes on: the waiting events are handled at most every 50 ms.
std::function<void()> repaintingStep(std::function<void()> step);

// The exit code of runExporter.
int exporterMain(int argc, char** argv, const ExporterProgram& program, const ExporterWork& work,
                 const ExporterWindow& window);

}  // namespace kr::exporters
