/*
 * Runs the repair check on a temporary folder with one write-protected file, first without and
 * then with the marker that an unfinished run leaves behind. The window is gone again when the
 * call returns, so a timer looks for it among the top-level widgets while the repair is running.
 */
#include "shared/RepairFiles.h"
#include "shared/ui/RepairFilesWindow.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using kr::shared::RepairFiles;
using kr::shared::RepairFilesWindow;

bool repairWindowOpen() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "RepairFiles" && widget->isVisible()) return true;
  return false;
}

TEST(RepairFilesWindow, ShownOnlyWhileARepairRuns) {
  kr::testing::TempFolder temp;
  const fs::path folder = temp.path();
  const fs::path file = folder / "KRGOLFER.K9D";
  std::ofstream(file) << "data";
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);

  EXPECT_FALSE(RepairFilesWindow::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_FALSE(repairWindowOpen());

  // A marker left by a run that crashed.
  RepairFiles::RepairNOTNeeded("KR", folder);
  std::ofstream(RepairFiles::markerPath("KR", folder)).close();
  std::string shownWhileRepairing;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<RepairFilesWindow*>(widget); window && window->isVisible())
        shownWhileRepairing = window->fileLabel()->text().toStdString();
  });
  // With an interval of 0 the probe fires whenever events are processed, so it sees the window
  // only if the repair lets events run while it works.
  probe.start(0);
  EXPECT_TRUE(RepairFilesWindow::RepairCheckToSeeIfNeeded("KR", folder));
  probe.stop();
  EXPECT_FALSE(shownWhileRepairing.empty());
  EXPECT_FALSE(repairWindowOpen());
  // The write permission taken away above is back, which shows that the repair reached the file.
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
  RepairFiles::RepairNOTNeeded("KR", folder);
}

}  // namespace
