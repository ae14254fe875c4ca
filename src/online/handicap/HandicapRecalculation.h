#pragma once
// The handicap recalculation after a synchronisation: every golfer of every roster on the web
// gets a new index and handicap from the calculator, with the roster's settings and the
// golfer's scores; the scores are marked used and considered and take the course library's
// current rating and slope. A golfer whose calculation fails keeps the number of his index,
// marked "*".
#include <filesystem>
#include <functional>

#include "services/handicap/AV5DataFileFormat.h"
#include "online/handicap/HandicapClass.h"
#include "online/handicap/WebTransactions.h"

namespace kr::online {

class HandicapRecalculation {
 public:
  HandicapRecalculation(services::AV5DataFileFormat& files, std::filesystem::path dataFolder);

  // Recalculates every roster on the web with the revision date, which becomes those rosters'
  // adjustment date.
  bool CalculatePlayerHandicaps(double revisionDate);
  void setProgress(WorkingProgress progress) { progress_ = std::move(progress); }

 private:
  HandicapSettings rosterSettings(double revisionDate);

  services::AV5DataFileFormat& files_;
  std::filesystem::path dataFolder_;
  WorkingProgress progress_;
};

}  // namespace kr::online
