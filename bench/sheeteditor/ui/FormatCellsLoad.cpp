// Format Cells first load with 500 font names: from making the dialog to its first paint
// on screen, with the selection of a 3 x 3 grid read into it. The names are the screen's
// families, filled up to 500 with names the font matcher has to resolve.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <cstdlib>

#include "platform/grid/GridModel.h"
#include "sheeteditor/ui/FontNameModel.h"
#include "sheeteditor/ui/SpreadSheetEditorFormatCells.h"
#include "support/QtBenchMain.h"

namespace {

QStringList fiveHundredNames() {
  QStringList names = QFontDatabase::families();
  const QStringList real = names;
  for (int i = 0; names.size() < 500; ++i)
    names << real.value(i % std::max<qsizetype>(1, real.size())) + QString(" %1").arg(i);
  return names.mid(0, 500);
}

void BM_FormatCellsFirstLoad(benchmark::State& state) {
  const QStringList names = fiveHundredNames();
  kr::sheeteditor::ui::setFontNameSource([&names] { return names; });
  kr::platform::GridModel grid(3, 3);
  grid.selectBlock(kr::platform::GridRange::all());
  for (auto _ : state) {
    kr::sheeteditor::ui::SpreadSheetEditorFormatCells dialog;
    dialog.InitilizeForm(grid);
    dialog.setTab(kr::sheeteditor::ui::SpreadSheetEditorFormatCells::kFontTab);
    dialog.show();
    QApplication::processEvents();
    dialog.repaint();
  }
  kr::sheeteditor::ui::setFontNameSource({});
}
BENCHMARK(BM_FormatCellsFirstLoad)->Name("BM_FormatCellsFirstLoad/once")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCellsFirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kr::bench::runQtBenchmarks(argc, argv); }
