#pragma once
// Rules of the handicap website synchronisation that need no window: the typed site
// password's cleaning, the reply that names the archived transaction files, the watch over
// the handicap exporter's status in the global settings, and the results text of a complete
// run.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

// Every blank removed and each of # % & + ? \ | / replaced by "*".
std::string cleanSitePassword(std::string_view typed);

// The reply to the request for the transaction archives: "Nothing", or "Archived" and from
// its 10th character on a comma-separated list of file names. Only bare names (no folder, no
// "..") ending in "AVTransactions.ZIP" are fetched; the others are skipped.
struct ArchivedFiles {
  bool answered = false;  // "Archived" or "Nothing"
  std::vector<std::string> names;
  std::vector<std::string> skipped;
};
ArchivedFiles archivedFiles(std::string_view reply);

// Follows the exporter through the global settings, read about every 4 seconds: done when
// "avprocess" is "OK"; given up when "alive" is the same at two checks ten reads apart (the
// first check compares with "Alive"). A settings file that could not be read (the exporter
// writing it just then) counts as a read that found nothing new.
class ExporterWatch {
 public:
  enum class State { Waiting, Done, Stopped };
  struct Read {
    bool readable = false;
    std::string avprocess;
    std::string alive;
  };
  State next(const Read& read);

 private:
  int reads_ = 0;
  std::string remembered_ = "Alive";
  std::string alive_;
};

// The synchronisation's own files in "XML\" (names compared without regard to case): "*.ply",
// "*.rst", "*.crs", "courseindex.xml", "AVDATA.ZIP" and "*AVTransactions.*". The other
// programs' files there (import layouts, hand-over items, signup files) are not.
bool isSynchronizationFile(std::string_view name);

// The first file another program holds of the course library "AVCRS.DAT" and then each
// roster's ".av5", ".avg" and ".avs", as the notice names it (a roster file by the data folder
// and the roster's name in capitals, without extension); empty when none is held.
std::string firstLockedFile(const std::filesystem::path& dataFolder, const std::vector<std::string>& rosters,
                            const std::function<bool(const std::filesystem::path&)>& isLocked);
// The notice for a file held by another program; the synchronisation cannot go on.
std::string lockedFileNotice(std::string_view file);

// The results box of a complete run.
std::string synchronizationResults(long seconds, long transactions, long players, std::string_view website);

}  // namespace kr::online
