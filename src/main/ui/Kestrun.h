#pragma once
// The start-up module of the main program: `Main` runs the start checks, creates the data
// objects and shows the main window.
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "main/CommandLine.h"
#include "main/ProgramValues.h"

namespace kr::platform {
class SingleInstance;
}

namespace kr::main {

class KRMain;

class Kestrun {
 public:
  // The title by which a running copy is found and activated.
  static inline const QString kInstanceTitle = QStringLiteral("Kestrun");
  static constexpr const char* kOldRosterFile = "KRROSTER.DAT";
  static constexpr const char* kConverter = "kr8to9.exe";
  // Set for the converter and the Kestrun it starts: the converter runs once per start by the user.
  static constexpr const char* kConverterStarted = "KESTRUN_CONVERTER_STARTED";

  Kestrun();
  ~Kestrun();

  // Runs the start-up for the whole command-line text. True when the main window is shown
  // and the program runs on its events; false when the process is to end now.
  bool Main(const std::string& commandLine);

  ProgramValues& program() { return program_; }
  KRMain* mainWindow() const { return window_.get(); }

 private:
  bool startConverterInstead();
  // The unclean-exit check of one folder: true when an earlier run left its marker.
  bool uncleanExitCheck(const std::filesystem::path& folder);
  void clearActiveTournamentAfterUncleanExit();
  void runSignupImport(const CommandLine& line);

  ProgramValues program_;
  std::unique_ptr<platform::SingleInstance> instance_;
  std::unique_ptr<KRMain> window_;
};

}  // namespace kr::main
