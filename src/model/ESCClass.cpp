/*
 * Caps the hole scores of a card by the rule the mode selects and adds up raw and capped scores
 * per nine and in total. The caller sets the mode, handicap, pars, scores and, for mode 100, the
 * custom maxima, then calls CalculateESC; the getters return the results of the last calculation.
 * Inputs stay set between calculations, so a new card must overwrite the holes of the one before.
 */
#include "model/ESCClass.h"

#include <algorithm>

#include "model/DataContext.h"

namespace kr::model {

using platform::CLng;

namespace {

bool inRange(int i, std::size_t size) { return i >= 1 && static_cast<std::size_t>(i) <= size; }

// Maximum hole score of modes 9 and 18 for handicaps at or above each step; below the
// last step the maximum is double bogey.
std::int32_t stepMaximum(platform::Single h, const std::array<platform::Single, 4>& steps, std::int32_t par) {
  // With the steps of mode 18, a handicap of 32 misses 40 and meets 30 at k = 1, which gives 9.
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (h >= steps[k]) return static_cast<std::int32_t>(10 - k);
  }
  return par + 2;
}

std::int32_t maximumByHandicap(platform::Single h) {
  if (h >= 25) return 11;
  if (h >= 20) return 10;
  if (h >= 15) return 9;
  if (h >= 10) return 8;
  if (h >= 5) return 7;
  return 6;
}

}  // namespace

ESCClass::ESCClass(DataContext& context) : parPlusStepModes_(context.build().parPlusStepStrokeControl) {}

void ESCClass::Setflag(double mode) { flag_ = CLng(mode); }

void ESCClass::SetHandicap(double courseHandicap) { handicap_ = platform::CSng(courseHandicap); }

void ESCClass::SetHandicap(std::string_view courseHandicap) { SetHandicap(platform::Val(courseHandicap)); }

void ESCClass::SetHolePar(int i, double par) {
  if (inRange(i, holePar_.size())) holePar_[i - 1] = CLng(par);
}

void ESCClass::SetHoleScore(int i, double score) {
  if (inRange(i, holeScore_.size())) holeScore_[i - 1] = CLng(score);
}

void ESCClass::SetCustomMax(int i, double maximum) {
  if (inRange(i, customMax_.size())) customMax_[i - 1] = CLng(maximum);
}

// Modes 100 and 119 change members here, so a calculation must call this once per hole, in hole
// order.
std::int32_t ESCClass::limitByMode(std::int32_t p, std::int32_t s) {
  const platform::Single h = handicap_;
  // These two checks must come before the switch, whose cases 19 and 28 would otherwise apply the
  // stepMaximum limits.
  if (parPlusStepModes_ && flag_ == 19) return std::min(s, parPlusStep(p, {19, 10, 1}));
  if (parPlusStepModes_ && flag_ == 28) return std::min(s, parPlusStep(p, {33, 19, 1}));
  switch (flag_) {
    case 9:
    case 19: return std::min(s, stepMaximum(h, {20, 15, 10, 5}, p));
    case 18:
    case 28: return std::min(s, stepMaximum(h, {40, 30, 20, 10}, p));
    case 100:
      // A hole of another par keeps the maximum of the hole before.
      if (p >= 3 && p <= 6) parMaximum_ = customMax_[p - 3];
      return std::min(s, parMaximum_);
    case 119:
      // Handicap 20 starts with an allowance of 4 for 2 holes: the second hole that reaches par
      // plus 4 lowers the allowance to 3, where it stays, since the counter runs on below 1. A
      // score exactly at the allowance is unchanged but still uses up a hole.
      if (s != 0 && s - p >= overParAllowance_) {
        const std::int32_t adjusted = p + overParAllowance_;
        if (holesAtAllowance_ == 1) --overParAllowance_;
        --holesAtAllowance_;
        return adjusted;
      }
      return s;
    case 219: return std::min(s, maximumByHandicap(h));
    // Handicap 3 on a par 5 is capped at 7 here, against 6 in mode 219.
    case 319: return h >= 5 ? std::min(s, maximumByHandicap(h)) : std::min(s, p + 2);
    default: return s;
  }
}

std::int32_t ESCClass::parPlusStep(std::int32_t par, const std::array<platform::Single, 3>& steps) const {
  for (std::size_t k = 0; k < steps.size(); ++k) {
    // In mode 28 a handicap of 20 misses 33 and meets 19 at k = 1, so the cap is par plus 3.
    if (handicap_ >= steps[k]) return par + static_cast<std::int32_t>(4 - k);
  }
  return par + 1;
}

std::int32_t ESCClass::CalculateESC() {
  gross_.fill(0);
  adjGross_.fill(0);
  const platform::Single h = handicap_;
  if (h > 27) {
    overParAllowance_ = 4;
    holesAtAllowance_ = 9;
  } else if (h > 18) {
    overParAllowance_ = 4;
    holesAtAllowance_ = CLng(h - 18);
  } else if (h > 9) {
    overParAllowance_ = 3;
    holesAtAllowance_ = CLng(h - 9);
  } else if (h > 0) {
    overParAllowance_ = 2;
    holesAtAllowance_ = CLng(h);
  } else {
    overParAllowance_ = 1;
    holesAtAllowance_ = 0;
  }
  // Cleared so that the mode 100 maximum of an earlier card cannot reach this one.
  parMaximum_ = 0;
  for (int i = 1; i <= 18; ++i) {
    const std::int32_t s = holeScore_[i - 1];
    // A hole without a score stays 0 in every mode.
    const std::int32_t limited = limitByMode(holePar_[i - 1], s);
    const std::int32_t adjusted = s == 0 ? 0 : limited;
    holeAdjScore_[i - 1] = adjusted;
    const int nine = i <= 9 ? 0 : 1;
    gross_[nine] += s;
    adjGross_[nine] += adjusted;
  }
  gross_[2] = gross_[0] + gross_[1];
  adjGross_[2] = adjGross_[0] + adjGross_[1];
  return adjGross_[2];
}

std::int32_t ESCClass::HoleAdjScore(int i) const { return inRange(i, holeAdjScore_.size()) ? holeAdjScore_[i - 1] : 0; }

std::int32_t ESCClass::Gross(int i) const { return inRange(i, gross_.size()) ? gross_[i - 1] : 0; }

std::int32_t ESCClass::AdjGross(int i) const { return inRange(i, adjGross_.size()) ? adjGross_[i - 1] : 0; }

}  // namespace kr::model
