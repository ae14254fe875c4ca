/*
 * Decides, from texts and file names alone, what the synchronisation may fetch, delete or wait
 * for, and words its notices. It reaches no network and no window, and asks about locks through a
 * function the caller passes in. ExporterWatch is the one part that keeps state, carrying its read
 * counter and last seen values from call to call, so each export needs a fresh one.
 */
#include "online/handicap/SynchronizationRules.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::online {

namespace {

constexpr std::string_view kArchiveEnding = "AVTransactions.ZIP";
constexpr int kReadsBetweenChecks = 10;

// The name later becomes a file in the XML folder, so folder separators, a colon and ".." are
// refused. The length test has to come before the substr, because the subtraction would wrap round
// for a name shorter than the ending.
bool bareArchiveName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.size() >= kArchiveEnding.size() &&
         platform::EqualsText(name.substr(name.size() - kArchiveEnding.size()), kArchiveEnding);
}

}  // namespace

std::string cleanSitePassword(std::string_view typed) {
  std::string clean;
  for (char c : typed) {
    if (c == ' ') continue;
    // "my pass#1" becomes "mypass*1". The "|" has to go because the password is later sent in a
    // text that uses it as separator.
    clean += std::string_view("#%&+?\\|/").find(c) == std::string_view::npos ? c : '*';
  }
  return clean;
}

ArchivedFiles archivedFiles(std::string_view reply) {
  ArchivedFiles files;
  const std::string head = platform::Left(reply, 8);
  if (platform::EqualsText(head, "Nothing")) files.answered = true;
  if (!platform::EqualsText(head, "Archived")) return files;
  files.answered = true;
  std::string_view list = reply.size() > 9 ? reply.substr(9) : std::string_view();
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string name = platform::Trim(list.substr(0, comma));
    if (!name.empty()) (bareArchiveName(name) ? files.names : files.skipped).push_back(name);
    // Without this break the last name would loop for ever: npos + 1 is 0, and remove_prefix would
    // take nothing off.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return files;
}

ExporterWatch::State ExporterWatch::next(const Read& read) {
  if (read.readable) {
    if (read.avprocess == "OK") return State::Done;
    alive_ = read.alive;
  }
  // Unreadable reads count too. The tenth read compares the newest "alive" with the one kept at
  // the previous check: "5" at read 10 and again at read 20 gives Stopped, while "6" at read 20
  // gives Waiting and is kept for read 30.
  if (++reads_ < kReadsBetweenChecks) return State::Waiting;
  reads_ = 0;
  if (alive_ == remembered_) return State::Stopped;
  remembered_ = alive_;
  return State::Waiting;
}

bool isSynchronizationFile(std::string_view name) {
  const std::string lower = platform::LCase(name);
  for (const std::string_view extension : {".ply", ".rst", ".crs"})
    if (lower.size() > extension.size() && lower.ends_with(extension)) return true;
  if (lower == "courseindex.xml" || lower == "avdata.zip") return true;
  // Found anywhere in the name, so "17AVTransactions.ZIP" matches whatever stands in front.
  return lower.find("avtransactions.") != std::string::npos;
}

std::string firstLockedFile(const std::filesystem::path& dataFolder, const std::vector<std::string>& rosters,
                            const std::function<bool(const std::filesystem::path&)>& isLocked) {
  const std::filesystem::path library = platform::resolveInFolder(dataFolder, "AVCRS.DAT");
  if (isLocked(library)) return library.string();
  // All three files of a roster lead to the same text, so the notice does not tell which of them
  // is held.
  for (const std::string& roster : rosters)
    for (const char* extension : {".av5", ".avg", ".avs"})
      if (isLocked(platform::resolveInFolder(dataFolder, roster + extension)))
        return (dataFolder / platform::UCase(roster)).string();
  return {};
}

std::string lockedFileNotice(std::string_view file) {
  return "The following file: " + std::string(file) +
         "  is opened by another program.  A synchronization cannot be made.\r\n\r\n"
         "Close the other program and try again.\r\n\r\n"
         "Note: If you are on a network, make sure NO other computers are accessing the database.  An easy way to "
         "make sure no other programs are accessing the database...reboot the computer the database resides on and "
         "try again.";
}

std::string synchronizationResults(long seconds, long transactions, long players, std::string_view website) {
  const std::string host(website);
  return "===Synch finished=====================\r\n"
         "Time to synchronize web transactions: " +
         std::to_string(seconds) +
         " seconds\r\n"
         "Number of transactions downloaded: " +
         std::to_string(transactions) +
         "\r\n"
         "Number of players uploaded: " +
         std::to_string(players) +
         "\r\n"
         "\r\n"
         "===Details============================\r\n"
         "Players can go to the website  " +
         host +
         "  at anytime to view their information and post scores.  To login, a player needs his/her VQ# (Velmora "
         "Number) and password.  To view or change any player's VQ# and password, double-click his/her name on the "
         "main screen to see player info and click the tab 'Internet/Website'.\r\n"
         "\r\n"
         "To see all player's VQ#s and passwords in one list, pull down the VIEW menu, select 'Custom Views', and "
         "load the 'Website Info' view.";
}

}  // namespace kr::online
