#pragma once
// The website's transactions applied to the handicap product's rosters: scores added, edited
// and deleted, two posted nines joined into one 18-hole score, and contact changes. The
// website's archives "...AVTransactions.ZIP" in the XML folder each hold "AVTransactions.txt",
// a run of `t` elements; wrapped in "<trans>" it is the document "AVTransactions.xml", from
// which each applied transaction is removed, so none is applied twice. The document is saved
// after each golfer's records are written, so a stop in between loses no transaction.
//
// A transaction whose tee, slope or scores do not fit a byte (0 to 255) changes no score; it
// is still removed and counted.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "services/handicap/AV5DataFileFormat.h"

namespace kr::shared {
class XMLClass;
}

namespace kr::online {

// The progress control as its owner drives it: flag -1 starts (range, title), 0 ends, any
// other value is the number of steps done.
using WorkingProgress = std::function<void(double flag, double range, const std::string& title)>;

class WebTransactions {
 public:
  WebTransactions(services::AV5DataFileFormat& files, std::filesystem::path dataFolder,
                  std::filesystem::path xmlFolder);

  // Applies every archive of the XML folder to every roster of the data folder, deleting each
  // archive afterwards; one that does not unzip or whose document does not open is skipped
  // and kept aside as a damaged file.
  bool ApplyTransactions();
  // Applies the transactions of the document to the roster files open in `files`.
  void applyDocument(shared::XMLClass& document);
  // Transactions applied in this run.
  long transactionCount() const { return transactionCount_; }

  void setProgress(WorkingProgress progress) { progress_ = std::move(progress); }
  void setClock(std::function<double()> now) { now_ = std::move(now); }

 private:
  // A nine announced by "AC9" or "EC9", waiting for the golfer's transactions to end.
  struct PendingNine {
    bool set = false;
    long course = 0;
    int tee = 0, slope = 0, adjusted = 0;
    float rating = 0;
    std::string date;
    double readAt = 0;
  };

  bool applyGolfer(shared::XMLClass& document, const std::string& guid);
  void apply(shared::XMLClass& transaction, PendingNine& nine);
  // Fills the current score from a transaction ("A" and "E"); false, with the score as it
  // was, when a value does not fit its field.
  bool fillScore(shared::XMLClass& transaction, PendingNine& nine, bool adding);
  // The entry (1 to the number of scores) whose stamp is the given stamp text; 0 when none.
  int scoreByStamp(const std::string& stamp);
  void finishNine(const PendingNine& nine);
  // The rating and slope of a course and tee for the current golfer: those sent for an away
  // course (below 1), else the library's for the golfer's sex (a tee outside 1 to 5 counts
  // as 1); the library's course becomes its current course.
  void courseValues(long course, int tee, float& rating, int& slope);

  services::AV5DataFileFormat& files_;
  std::filesystem::path dataFolder_;
  std::filesystem::path xmlFolder_;
  long transactionCount_ = 0;
  WorkingProgress progress_;
  std::function<double()> now_;
};

}  // namespace kr::online
