#pragma once
// The start-up of the online services program VelmoraToWeb: its command line, the values
// every service window reads, and which service an action leads to.
//
// The command line is "<product code>:<customer number>:<action>[:<field 4>[:<field 5>]]",
// e.g. "KR:00123:tarvishupload:View:Roster list". The action is compared without case.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/ProgramNames.h"
#include "services/OnlineSettings.h"

namespace kr::online {

inline constexpr const char* kProgramTitle = services::kOnlineServicesTitle;

enum class Service {
  None,  // nothing is shown; the program ends
  VNtoTZ,
  ImportSignups,
  UploadToTarvish,
  BackupRestore,
  AVWeb,
  Update,
  SilentUpdate,
  CopyUpdate,
  Email,
};

struct ProgramValues {
  std::string cat;             // the product code as given; empty for an empty command line
  std::string customerNumber;  // five digits; empty for an empty command line
  std::string action;
  std::vector<std::string> fields;  // the command line's fields, field 1 first
  std::filesystem::path programFolder;
  std::filesystem::path dataFolder;  // program folder / (CAT + "data"), found without case
  bool autoBackup = false;           // the backup window was asked for by "autobackup"

  // Field n (from 1); "" when the line has fewer.
  std::string field(std::size_t n) const;
};

struct StartUp {
  ProgramValues values;
  Service service = Service::None;
  // Set when the command line cannot be served (a customer number that is not five digits,
  // an e-mail line without its fields): shown, then the program ends.
  std::string refusal;
};

// Reads the command line and picks the service; the settings documents are not touched.
StartUp readCommandLine(std::string_view commandLine, const std::filesystem::path& programFolder);

// The product RestartProduct starts for a product code (compared without case): "AV" the
// handicap product, "KR" the main program, "PN" and "VN" the league product; none for
// any other code.
std::optional<platform::ProgramStart> restartProgramFor(std::string_view cat, const std::string& argument);

// The exporter the e-mail service starts before its window opens; none for a product code
// without one. A start that fails ends the program with kTransferMissing.
std::optional<platform::ProgramStart> emailExporterFor(const ProgramValues& values);
// The importer started when the e-mail window closes, which takes edited addresses back.
std::optional<platform::ProgramStart> emailImporterFor(const ProgramValues& values);
inline constexpr const char* kTransferMissing = "A TRANSFER program is missing. Reinstall software.";

}  // namespace kr::online
