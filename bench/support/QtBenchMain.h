#pragma once
// The main routine of a benchmark that needs a Qt application: off-screen unless a platform
// is named, the screen's fonts measuring grid text when asked.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "platform/ui/QtGridTextMeasure.h"

namespace kr::bench {

enum class GridText { Default, ScreenFonts };

inline int runQtBenchmarks(int argc, char** argv, GridText gridText = GridText::Default) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (gridText == GridText::ScreenFonts) platform::QtGridTextMeasure::installForAllGrids();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kr::bench
