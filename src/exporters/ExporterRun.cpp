/*
 * Wraps an exporter's work in the shared start and end. The work gets its folders and a step
 * callback through ExporterRun, and the count it returns goes into the status nodes.
 */
#include "exporters/ExporterRun.h"

#include <exception>
#include <system_error>

#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::exporters {

namespace fs = std::filesystem;

fs::path handOverFolder(const fs::path& programFolder, std::string_view name) {
  const fs::path folder = platform::mapWindowsPath(programFolder, name);
  std::error_code error;
  fs::create_directories(folder, error);
  return folder;
}

int runExporter(const ExporterProgram& program, std::string_view commandLine, const ExporterWork& work,
                const Heartbeat::Clock& clock) {
  const std::optional<ExporterCommandLine> command = parseExporterCommandLine(commandLine);
  if (!command) return 0;
  try {
    ExporterRun run{*command, platform::programFolder(), {}, {}};
    run.dataFolder = handOverFolder(run.programFolder, program.dataFolderName);
    shared::OpenConfigFiles(program.productCode, run.dataFolder);
    ExporterStatus status(program.statusNodes);
    // Cleared before the work starts, so an "OK" from an earlier run is not taken for this one's.
    status.clear();
    Heartbeat heartbeat(clock, [&status](std::string_view stamp) { status.writeAlive(stamp); });
    // The callback refers to the local heartbeat, so it must not be kept beyond this run.
    run.step = [&heartbeat] { heartbeat.step(); };
    status.finish(work(run));
    shared::CloseConfigFiles();
    return 0;
  } catch (const std::exception&) {
    // An exception from the work skips finish, so the cleared status node stays absent.
    shared::CloseConfigFiles();
    return 1;
  }
}

}  // namespace kr::exporters
