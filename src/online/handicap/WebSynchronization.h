#pragma once
// The handicap website synchronisation without its window: log in to the customer account,
// check the site password, download the golfers' web transactions and apply them, recalculate
// handicaps, have the handicap exporter build the player files and upload them. The run is a
// numbered sequence of steps whose next number is kept in the machine settings
// ("processnumber"), so a run that stopped resumes where it stopped.
//
// The web client, the clock, the wait between reads of the exporter's status, the program
// starter and the end of the program (a roster file held by another program) are given by
// the owner, so tests drive a run without a display or a real exporter.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "online/handicap/WebTransactions.h"
#include "platform/process/ProgramNames.h"
#include "platform/runtime/BasicDate.h"

namespace kr::online {

struct SynchronizationSeams {
  std::function<bool(const platform::ProgramStart&)> start;
  std::function<platform::Date()> now = platform::Now;
  // About 4 seconds between two reads of the exporter's status, letting other events run.
  std::function<void()> waitBetweenReads;
  std::function<bool(const std::filesystem::path&)> isLocked;
  // Called when a locked file ends the program at once.
  std::function<void()> endProgram;
  WorkingProgress progress;
};

class WebSynchronization {
 public:
  enum class Outcome {
    Stopped,   // the step number stays; the next run resumes at it
    Reset,     // the next run starts at step 1
    Complete,  // the results text tells what was done
    Ended,     // a roster file was held by another program: the program ends
  };

  static constexpr int kMostPasses = 21;
  // The argument of "ExportWeb:": the most golfers the exporter writes; the run exports every
  // golfer marked for the web, so no roster comes near it.
  static constexpr long kMostGolfersToExport = 2147483647;

  WebSynchronization(services::HTTPServices& http, const ProgramValues& values, SynchronizationSeams seams);

  // The run after the options were saved: login, then the steps from the stored one on.
  Outcome Synchronize(bool calculateHandicaps, platform::Date revisionDate);

  // The steps the run is made of.
  bool CheckRosterFilesFree();
  bool CheckSitePassword();
  bool DownloadTransactions();
  bool BuildPlayerFiles();
  bool LocalDataBaseToWeb();
  // Deletes the synchronisation's own files in "XML\" (player, roster and course files, the
  // course index, the upload archive and the transaction files); the other programs' files
  // there stay.
  void deleteSynchronizationFiles() const;

  const std::string& website() const { return website_; }
  const std::string& results() const { return results_; }
  long transactionCount() const { return transactionCount_; }
  long playersConverted() const { return playersConverted_; }

  // "lastsynch" as it is stored: "mm/dd/yyyy hh:mm am/pm".
  static std::string lastSynchText(platform::Date when);

 private:
  // The step's own work; false when it failed (its box was shown).
  enum class StepResult { Next, Failed, Ended };
  StepResult runStep(int step, bool calculateHandicaps, platform::Date revisionDate, Outcome& failure);
  std::string serviceUrl(const std::string& path) const { return website_ + path; }
  std::filesystem::path xmlFolder() const;
  void progress(double flag, double range, const std::string& title) const;

  services::HTTPServices& http_;
  ProgramValues values_;
  SynchronizationSeams seams_;
  std::string website_;
  std::string results_;
  std::vector<std::string> skippedArchives_;
  long transactionCount_ = 0;
  long playersConverted_ = 0;
};

}  // namespace kr::online
