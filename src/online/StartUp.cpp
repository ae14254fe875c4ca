/*
 * Turns the command line into program values and either a service or a refusal, and maps product
 * codes to the programs to start. readCommandLine fills the values that the e-mail lookups later
 * take, so it has to run first. Codes and actions are all compared through same(), without regard
 * to case.
 */
#include "online/StartUp.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/Split.h"

namespace kr::online {

namespace {

// The length test must come first, since this form of std::equal reads b for as many characters as
// a has. The unsigned char parameters keep tolower defined for bytes above 127.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// "00000" & the second field, every "A" read as "0", its rightmost five characters.
std::string paddedCustomerNumber(std::string field) {
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == 'A' || c == 'a'; }, '0');
  // "12A4" becomes "1204", then "000001204", and its last five characters are "01204". An empty
  // field gives "00000", and a number longer than five characters loses its leading ones.
  const std::string padded = "00000" + field;
  return padded.substr(padded.size() - 5);
}

struct ActionEntry {
  const char* word;
  Service service;
};

// In the order in which the actions are tested.
constexpr ActionEntry kActions[] = {
    {"vntotz", Service::VNtoTZ},
    {"importsignups", Service::ImportSignups},
    {"tarvishupload", Service::UploadToTarvish},
    {"backup", Service::BackupRestore},
    {"autobackup", Service::BackupRestore},
    {"synch", Service::AVWeb},
    {"update", Service::Update},
    {"silentupdate", Service::SilentUpdate},
    {"copyupdate", Service::CopyUpdate},
    {"email", Service::Email},
};

Service serviceFor(const ProgramValues& values) {
  for (const ActionEntry& entry : kActions) {
    if (!same(values.action, entry.word)) continue;
    // "synch" is served for product code AV alone; with any other code the program gets no
    // service.
    if (entry.service == Service::AVWeb && !same(values.cat, "AV")) return Service::None;
    return entry.service;
  }
  return Service::None;
}

}  // namespace

// Fields count from 1, so 0 is outside too and gives an empty string.
std::string ProgramValues::field(std::size_t n) const { return n >= 1 && n <= fields.size() ? fields[n - 1] : ""; }

StartUp readCommandLine(std::string_view commandLine, const std::filesystem::path& programFolder) {
  StartUp start;
  ProgramValues& values = start.values;
  values.programFolder = programFolder;
  if (commandLine.empty()) {
    // The product code and customer number stay empty here, so the data folder below resolves from
    // plain "data".
    values.action = "backup";
  } else {
    values.fields = platform::Split(commandLine, ':');
    values.cat = values.field(1);
    values.customerNumber = paddedCustomerNumber(values.field(2));
    values.action = values.field(3);
    // The number goes into server paths and queries: five digits and nothing else.
    if (!std::all_of(values.customerNumber.begin(), values.customerNumber.end(),
                     [](unsigned char c) { return std::isdigit(c); })) {
      // The message quotes the field as it was typed, not the padded form. Returning here leaves
      // the service at None and the data folder unset.
      start.refusal = "The customer number \"" + values.field(2) + "\" on the command line is not valid.";
      return start;
    }
  }
  values.dataFolder = platform::resolveInFolder(programFolder, values.cat + "data");
  // "backup" and "autobackup" lead to the same service, so this flag is what tells them apart
  // later.
  values.autoBackup = same(values.action, "autobackup");
  start.service = serviceFor(values);
  // The service stays Email even when refused, so callers must look at the refusal first. A line
  // such as "AV:00123:email:1" has four fields and is refused.
  if (start.service == Service::Email && values.fields.size() < 5) start.refusal = kTransferMissing;
  return start;
}

std::optional<platform::ProgramStart> restartProgramFor(std::string_view cat, const std::string& argument) {
  if (same(cat, "AV")) return platform::ProgramStart{"ARV.EXE", argument};
  if (same(cat, "KR")) return platform::ProgramStart{"KR.EXE", argument};
  // PN and VN share one program.
  if (same(cat, "PN") || same(cat, "VN")) return platform::ProgramStart{"PN.EXE", argument};
  return std::nullopt;
}

std::optional<platform::ProgramStart> emailExporterFor(const ProgramValues& values) {
  if (same(values.cat, "PN")) return platform::ProgramStart{"PNtoXML.EXE", "E:1"};
  // Only AV passes on field 5, which readCommandLine has made sure an e-mail line has; the other
  // products use fixed arguments.
  if (same(values.cat, "AV")) return platform::ProgramStart{"AVtoXML.EXE", "ExportEmail:" + values.field(5)};
  if (same(values.cat, "KR")) return platform::ProgramStart{"KRtoXML.EXE", "ExportEmail:1"};
  return std::nullopt;
}

// Has an entry for the same three codes as the exporter, so each export has its matching import.
std::optional<platform::ProgramStart> emailImporterFor(const ProgramValues& values) {
  if (same(values.cat, "PN")) return platform::ProgramStart{"PNtoXML.EXE", "I:1"};
  if (same(values.cat, "AV")) return platform::ProgramStart{"AVtoXML.EXE", "ImportEmail:" + values.field(5)};
  if (same(values.cat, "KR")) return platform::ProgramStart{"KRtoXML.EXE", "I:1"};
  return std::nullopt;
}

}  // namespace kr::online
