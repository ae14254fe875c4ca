#pragma once
// Equitable stroke control for one 18-hole card: a maximum score per hole that depends on
// the course handicap, by mode. One shared instance; every calculation overwrites its card.
#include "platform/runtime/Basic.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kr::model {

class DataContext;

class ESCClass {
 public:
  ESCClass() = default;
  explicit ESCClass(DataContext& context);

  // Modes: 0 none; 9 / 18 nine- and eighteen-hole rounds (19 / 28 the same with the
  // Canadian option); 100 maximum by par; 119 over par by handicap; 219 by handicap;
  // 319 as 219 with double bogey for low handicaps.
  void Setflag(double mode);
  void SetHandicap(double courseHandicap);
  void SetHandicap(std::string_view courseHandicap);
  // i = hole 1..18 (1..4 for CustomMax, the maxima for pars 3..6); others are ignored.
  void SetHolePar(int i, double par);
  void SetHoleScore(int i, double score);
  void SetCustomMax(int i, double maximum);

  // Computes every output; returns the adjusted 18-hole gross.
  std::int32_t CalculateESC();

  // i = hole 1..18; Gross and AdjGross: 1 holes 1-9, 2 holes 10-18, 3 all. Others give 0.
  std::int32_t HoleAdjScore(int i) const;
  std::int32_t Gross(int i) const;
  std::int32_t AdjGross(int i) const;

 private:
  std::int32_t limitByMode(std::int32_t par, std::int32_t score);
  // Modes 19 and 28 of a build with the par-plus-step rule: par plus J, J from the handicap.
  std::int32_t parPlusStep(std::int32_t par, const std::array<platform::Single, 3>& steps) const;

  bool parPlusStepModes_ = false;

  std::int32_t flag_ = 0;
  platform::Single handicap_ = 0;
  std::array<std::int32_t, 18> holePar_{};
  std::array<std::int32_t, 18> holeScore_{};
  std::array<std::int32_t, 4> customMax_{};

  std::array<std::int32_t, 18> holeAdjScore_{};
  std::array<std::int32_t, 3> gross_{};
  std::array<std::int32_t, 3> adjGross_{};
  // State of mode 119 during one calculation: allowance over par and holes left at it.
  std::int32_t overParAllowance_ = 0;
  std::int32_t holesAtAllowance_ = 0;
  std::int32_t parMaximum_ = 0;  // mode 100: the maximum of the last hole with a known par
};

}  // namespace kr::model
