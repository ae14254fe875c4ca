#pragma once
// The sort summary with its button, and the players-to-include summary with its button, as
// the report options windows show them. The sort button opens "Sort by..." on the grid the
// report viewer gives and writes the chosen keys into the summary; a click on the summary
// does the same.
#include <QWidget>
#include <functional>
#include <memory>

namespace kr::platform {
class GridModel;
}
namespace kr::model {
class GridSort;
}
namespace kr::model::ui {
class GridSortWindow;
}
class QBoxLayout;
class QPushButton;

namespace kr::reports::ui {

class OptionControls;
class ReportFilterPlayers;

class SortIncludePanel : public QWidget {
  Q_OBJECT
 public:
  // The summaries are the grids "SortHowGrid" and "IncludeWhatGrid" of controls.
  SortIncludePanel(OptionControls& controls, model::GridSort& sorter, QWidget* parent);
  ~SortIncludePanel() override;

  // The grid the sort button sorts; none leaves the button disabled.
  void SetSortGrid(platform::GridModel* grid);
  // Whether "Sort by..." offers Cancel while this panel shows it.
  void setSortCancelShown(bool shown) { sortCancelShown_ = shown; }
  void setIncludeShown(bool shown);
  // The player filter (kept by the report viewer) that the include button opens; none
  // leaves the button disabled.
  void SetPlayerFilter(ReportFilterPlayers* filter);
  // Opens the player filter and writes its summary.
  void IncludeButton_Click();
  // Sort and include parts side by side (below a panel) or one above the other (beside it).
  void setSideBySide(bool sideBySide);
  // Writes the current keys of the sort into the summary.
  void refreshSortSummary();
  void SortButton_Click();

  QPushButton* sortButton() const { return SortButton; }
  QPushButton* includeButton() const { return IncludeButton; }
  // Called after "Sort by..." closed.
  void setAfterSort(std::function<void()> afterSort) { afterSort_ = std::move(afterSort); }

 private:
  OptionControls& controls_;
  model::GridSort& sorter_;
  std::unique_ptr<model::ui::GridSortWindow> sortWindow_;
  platform::GridModel* sortGrid_ = nullptr;
  ReportFilterPlayers* filter_ = nullptr;
  bool sortCancelShown_ = false;
  std::function<void()> afterSort_;
  QBoxLayout* area_ = nullptr;
  QWidget* IncludePart = nullptr;
  QPushButton* SortButton = nullptr;
  QPushButton* IncludeButton = nullptr;
};

}  // namespace kr::reports::ui
