/*
 * Opens the sort window over a small grid, picks keys in its lists, closes it by OK, Cancel or
 * Escape, and checks the rows and the sorter afterwards. The fixture gives the sorter the grid's
 * address and builds the window on that sorter, so a choice made in the window reaches the grid
 * through the sorter. What outlasts a closing, such as the action, the keys and the row limit, is
 * read back from the sorter.
 */
#include "model/ui/GridSortWindow.h"

#include "model/GridSort.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace kr::model::ui {
namespace {

// Columns: 1 Name, 2 (no header), 3 Score (numeric), 4 Flight.
class GridSortWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetText(1, 0, "Name");
    grid.SetText(3, 0, "Gross\rScore");
    grid.SetText(4, 0, "Flight");
    // Item data 1 makes the scores compare as numbers; as text, "100" would come before "72" and
    // "9".
    grid.SetColItemData(3, 1);
    const char* rows[][3] = {{"Ames", "100", "B"}, {"Boyd", "9", "A"}, {"Cole", "72", "A"}, {"Dunn", "10", "B"}};
    for (long r = 1; r <= 4; ++r) {
      // The row header records where a row started, so a test can see whether headers travel with
      // their rows.
      grid.SetText(0, r, "0000" + std::to_string(r));
      grid.SetText(1, r, rows[r - 1][0]);
      grid.SetText(3, r, rows[r - 1][1]);
      grid.SetText(4, r, rows[r - 1][2]);
    }
    sorter.SetGridToSort(&grid);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (long r = 1; r <= grid.MaxRows(); ++r) out.push_back(grid.Text(1, r));
    return out;
  }
  QPushButton* button(QDialogButtonBox::StandardButton which) {
    return window.findChild<QDialogButtonBox*>()->button(which);
  }

  // The order of these members matters: the window is built from the sorter, and destruction runs
  // backwards, so the window goes first and the grid last.
  platform::GridModel grid{4, 4};
  GridSort sorter;
  GridSortWindow window{sorter};
};

TEST_F(GridSortWindowTest, ListsTitledColumnsAndSortsByTheChosenKeysOnOk) {
  EXPECT_EQ(window.windowTitle(), "Sort by...");
  window.show();
  QComboBox* first = window.SortList(1);
  ASSERT_EQ(first->count(), 3);  // the column without a header cannot be chosen
  EXPECT_EQ(first->itemText(0), "Name");
  EXPECT_EQ(first->itemText(1), "Gross Score");
  EXPECT_EQ(first->itemText(2), "Flight");
  EXPECT_EQ(window.SortList(3)->count(), 3);
  EXPECT_TRUE(window.ascendingOption(1)->isChecked());
  EXPECT_EQ(window.ascendingOption(1)->text(), " A to Z, 1 to 9");
  EXPECT_EQ(window.descendingOption(1)->text(), " Z to A, 9 to 1");

  // List positions count titled columns, so position 2 is grid column 4.
  first->setCurrentIndex(2);               // Flight, ascending
  window.SortList(2)->setCurrentIndex(1);  // then score, high to low
  window.descendingOption(2)->setChecked(true);
  button(QDialogButtonBox::Ok)->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(sorter.Action(), "OK");
  // Flight A holds Boyd 9 and Cole 72, flight B holds Ames 100 and Dunn 10; high to low within
  // each gives this order.
  EXPECT_EQ(names(), (std::vector<std::string>{"Cole", "Boyd", "Ames", "Dunn"}));
  EXPECT_EQ(grid.Text(0, 1), "00003");  // row headers move with their rows
  EXPECT_EQ(sorter.ColumnSorted(1), 4);
  EXPECT_EQ(sorter.ColumnSorted(2), 3);
  EXPECT_FALSE(sorter.ColumnSortedHow(2));
  // The third list was not touched, yet Name counts as the last key.
  EXPECT_EQ(sorter.HowSortedDescription(), "Sorted by Flight then by Gross Score then by Name");

  // Shown again, the window offers the last choices.
  window.show();
  EXPECT_EQ(window.SortList(1)->currentIndex(), 2);
  EXPECT_EQ(window.SortList(2)->currentIndex(), 1);
  EXPECT_TRUE(window.descendingOption(2)->isChecked());
  EXPECT_TRUE(window.ascendingOption(1)->isChecked());
  window.hide();
}

TEST_F(GridSortWindowTest, CancelAndEscapeLeaveTheGridAndDropTheRowLimit) {
  for (bool escape : {false, true}) {
    // Set again on both passes, because closing the window puts the limit back to 0.
    sorter.SetLastRowToSort(2);
    window.show();
    window.SortList(1)->setCurrentIndex(1);
    if (escape) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&window, &press);
    } else {
      button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sorter.Action(), "Cancel");
    EXPECT_EQ(sorter.LastRowToSort(), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ames", "Boyd", "Cole", "Dunn"}));
  }
}

TEST_F(GridSortWindowTest, ModalShowingSortsNumbersAsNumbersWithinTheRowLimit) {
  sorter.SetLastRowToSort(3);
  // exec() blocks until the window closes, so the clicks are queued first and run inside its event
  // loop.
  QTimer::singleShot(0, [&] {
    window.SortList(1)->setCurrentIndex(1);
    window.SortList(2)->setCurrentIndex(0);
    button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_EQ(window.exec(), QDialog::Accepted);
  // Rows 1-3 only, by score as numbers (9, 72, 100); row 4 stays.
  EXPECT_EQ(names(), (std::vector<std::string>{"Boyd", "Cole", "Ames", "Dunn"}));
  EXPECT_EQ(sorter.LastRowToSort(), 0);
}

TEST_F(GridSortWindowTest, AGridWithoutTitlesGivesEmptyListsAndOkLeavesItAlone) {
  platform::GridModel bare{2, 3};
  // Row 0 gets no text, so no column has a title to list.
  bare.SetText(1, 1, "b");
  bare.SetText(1, 2, "a");
  sorter.SetGridToSort(&bare);
  window.show();
  EXPECT_EQ(window.SortList(1)->count(), 0);
  button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(bare.Text(1, 1), "b");
  EXPECT_EQ(sorter.Action(), "OK");
}

}  // namespace
}  // namespace kr::model::ui
