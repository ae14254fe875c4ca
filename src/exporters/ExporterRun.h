#pragma once
// The start routine both exporters share: read the command line (an empty one ends the run
// before anything is opened), open the settings documents with the product code, delete the
// status node, let the program do its work while its progress steps keep the heartbeat
// going, then write the converted-player count and "OK".
#include <filesystem>
#include <functional>
#include <string_view>

#include "exporters/ExporterCommandLine.h"
#include "exporters/ExporterStatus.h"
#include "exporters/Heartbeat.h"
#include "platform/runtime/BasicDate.h"

namespace kr::exporters {

struct ExporterProgram {
  std::string_view productCode;     // "KR"
  std::string_view dataFolderName;  // "krdata"
  ExporterStatusNodes statusNodes;
};

// What the work of one run is given.
struct ExporterRun {
  ExporterCommandLine command;
  std::filesystem::path programFolder;
  std::filesystem::path dataFolder;
  // Called for each golfer, roster or course the work visits.
  std::function<void()> step;
};

// The work of a run; returns the players-converted count.
using ExporterWork = std::function<long(ExporterRun&)>;

// The exit code: 0 when the run ended with "OK" (or had nothing to do), 1 when the work
// broke off, leaving the status node absent.
int runExporter(const ExporterProgram& program, std::string_view commandLine, const ExporterWork& work,
                const Heartbeat::Clock& clock = platform::Now);

// A hand-over folder of the program folder ("XML", "KRDATAXML"), found whatever the case
// of its name on disk and created when missing.
std::filesystem::path handOverFolder(const std::filesystem::path& programFolder, std::string_view name);

}  // namespace kr::exporters
