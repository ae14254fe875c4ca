/*
 * Gathers scores hole by hole and turns them into sums, averages and extremes. The calls go in
 * order: clear, addHole for each scored hole, then finish once, since finish adds the holes into
 * the slots of the nines and the round and a second run would add them again. The getters read the
 * same array through hole(), which gives null for an index outside 1..21.
 */
#include "model/TournamentStatistics.h"

#include "platform/runtime/Format.h"

namespace kr::model {

namespace {
constexpr int kFront = 19;
constexpr int kBack = 20;
constexpr int kRound = 21;
// Both marks must equal the starting values of Hole in the header: a high or low still at its mark
// means that no score was added, and the getters then use 0.
constexpr long kNoHigh = -1000;
constexpr long kNoLow = 1000;
}  // namespace

void TournamentStatistics::clear() { holes_.fill(Hole{}); }

// A hole outside 1..18 is dropped, so that only finish writes the slots 19..21.
void TournamentStatistics::addHole(int h, long gross, long net, const FromParCounts& grossCounts,
                                   const FromParCounts& netCounts) {
  if (h < 1 || h > 18) return;
  Hole& x = holes_[static_cast<std::size_t>(h)];
  ++x.players;
  x.grossSum += gross;
  x.netSum += net;
  if (gross >= x.highGross) x.highGross = gross;
  if (gross <= x.lowGross) x.lowGross = gross;
  if (net >= x.highNet) x.highNet = net;
  if (net <= x.lowNet) x.lowNet = net;
  for (std::size_t d = 0; d < grossCounts.size(); ++d) {
    x.grossCounts[d] += grossCounts[d];
    x.netCounts[d] += netCounts[d];
  }
}

void TournamentStatistics::finish() {
  for (int h = 1; h <= 18; ++h) {
    Hole& x = holes_[static_cast<std::size_t>(h)];
    if (x.players > 0) {
      x.grossAverage = static_cast<float>(x.grossSum) / static_cast<float>(x.players);
      x.netAverage = static_cast<float>(x.netSum) / static_cast<float>(x.players);
    }
    // Each hole feeds two slots: hole 4 goes to 19 and 21, hole 12 to 20 and 21.
    for (int part : {h <= 9 ? kFront : kBack, kRound}) {
      Hole& sum = holes_[static_cast<std::size_t>(part)];
      sum.grossSum += x.grossSum;
      sum.netSum += x.netSum;
      for (std::size_t d = 0; d < x.grossCounts.size(); ++d) {
        sum.grossCounts[d] += x.grossCounts[d];
        sum.netCounts[d] += x.netCounts[d];
      }
    }
  }
  // The nines and the round are averaged over the players of their first hole.
  const auto average = [this](int part, int firstHole) {
    const long players = holes_[static_cast<std::size_t>(firstHole)].players;
    // Avoids a division by zero and leaves the average as it was. With two players and 174 strokes
    // on the front nine, the average is 174 / 2 = 87.
    if (players <= 0) return;
    Hole& x = holes_[static_cast<std::size_t>(part)];
    x.grossAverage = static_cast<float>(x.grossSum) / static_cast<float>(players);
    x.netAverage = static_cast<float>(x.netSum) / static_cast<float>(players);
  };
  average(kFront, 1);
  average(kRound, 1);
  average(kBack, 10);
}

// Gives empty text for 19..21, because finish fills no high, low or player count there.
std::string TournamentStatistics::holeOnly(int h, long value) {
  return h >= 1 && h <= 18 ? std::to_string(value) : std::string();
}

long TournamentStatistics::totalGross(int h) const { return hole(h) ? hole(h)->grossSum : 0; }
long TournamentStatistics::totalNet(int h) const { return hole(h) ? hole(h)->netSum : 0; }
std::string TournamentStatistics::averageGross(int h) const {
  return platform::Format(hole(h) ? hole(h)->grossAverage : 0.0, "0.00");
}
std::string TournamentStatistics::averageNet(int h) const {
  return platform::Format(hole(h) ? hole(h)->netAverage : 0.0, "0.00");
}
std::string TournamentStatistics::highGross(int h) const {
  return holeOnly(h, hole(h) && hole(h)->highGross != kNoHigh ? hole(h)->highGross : 0);
}
std::string TournamentStatistics::highNet(int h) const {
  return holeOnly(h, hole(h) && hole(h)->highNet != kNoHigh ? hole(h)->highNet : 0);
}
std::string TournamentStatistics::lowGross(int h) const {
  return holeOnly(h, hole(h) && hole(h)->lowGross != kNoLow ? hole(h)->lowGross : 0);
}
std::string TournamentStatistics::lowNet(int h) const {
  return holeOnly(h, hole(h) && hole(h)->lowNet != kNoLow ? hole(h)->lowNet : 0);
}
std::string TournamentStatistics::playersThatPlayed(int h) const { return holeOnly(h, hole(h) ? hole(h)->players : 0); }

// The member pointer picks the gross or the net counts, so both getters share these range checks.
// Element 0 stands for -4, so one under par (-1) reads element 3.
long TournamentStatistics::fromPar(const FromParCounts Hole::*counts, int strokesFromPar, int h) const {
  if (!hole(h) || strokesFromPar < kMinFromPar || strokesFromPar > kMaxFromPar) return 0;
  return (hole(h)->*counts)[static_cast<std::size_t>(strokesFromPar - kMinFromPar)];
}
long TournamentStatistics::fromParGross(int strokesFromPar, int h) const {
  return fromPar(&Hole::grossCounts, strokesFromPar, h);
}
long TournamentStatistics::fromParNet(int strokesFromPar, int h) const {
  return fromPar(&Hole::netCounts, strokesFromPar, h);
}

}  // namespace kr::model
