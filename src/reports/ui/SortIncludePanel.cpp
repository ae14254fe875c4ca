/*
 * Shows how a report is sorted and which players it includes, and opens the windows that change
 * this. Both summary grids are built through the owner's OptionControls and looked up there by
 * name, so the constructor must build them before it sizes and locks them. The grid to sort and
 * the player filter come from outside and are not owned; until they are given, their buttons are
 * disabled. After either window closes, its summary is written again.
 */
#include "reports/ui/SortIncludePanel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/GridSort.h"
#include "model/ui/GridSortWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "reports/ui/OptionControls.h"
#include "reports/ui/ReportFilterPlayers.h"

namespace kr::reports::ui {

namespace {
constexpr long kSummaryWidth = 4200;
constexpr long kSortSummaryLength = 200;

// Makes the text column read-only for the user, since the summaries are filled by the sorter and
// the player filter.
void lockSummary(platform::GridModel* grid, long length) {
  grid->applyStyle(platform::GridRange::cols(1, 1), [length](platform::CellStyle& s) {
    s.locked = true;
    s.maxEditLen = length;
  });
}
}  // namespace

SortIncludePanel::SortIncludePanel(OptionControls& controls, model::GridSort& sorter, QWidget* parent)
    : QWidget(parent), controls_(controls), sorter_(sorter) {
  setObjectName("SortSelectFrame");
  auto* area = new QBoxLayout(QBoxLayout::TopToBottom, this);
  area_ = area;
  area->setContentsMargins(0, 0, 0, 0);
  auto* sortBox = new QGroupBox(this);
  auto* sortLayout = new QVBoxLayout(sortBox);
  platform::GridView* sortGrid = controls_.buildGrid("SortHowGrid", sortBox, kSummaryWidth);
  SortButton = new QPushButton("Select How to Sort Report", sortBox);
  SortButton->setObjectName("SortButton");
  SortButton->setEnabled(false);  // until the report viewer gives the grid to sort
  sortLayout->addWidget(sortGrid);
  sortLayout->addWidget(SortButton);
  area->addWidget(sortBox);

  IncludePart = new QGroupBox(this);
  auto* includeLayout = new QVBoxLayout(IncludePart);
  includeLayout->addWidget(controls_.buildGrid("IncludeWhatGrid", IncludePart, kSummaryWidth));
  IncludeButton = new QPushButton("Select Players to Include", IncludePart);
  IncludeButton->setObjectName("IncludeButton");
  IncludeButton->setEnabled(false);  // until the report viewer gives the player filter
  includeLayout->addWidget(IncludeButton);
  area->addWidget(IncludePart);
  area->addStretch(1);
  for (const char* name : {"SortHowGrid", "IncludeWhatGrid"})
    controls_.widget(name)->setFixedWidth(platform::twipsToPixels(kSummaryWidth + 60));

  lockSummary(controls_.grid("SortHowGrid"), kSortSummaryLength);
  lockSummary(controls_.grid("IncludeWhatGrid"), kSortSummaryLength);
  connect(SortButton, &QPushButton::clicked, this, &SortIncludePanel::SortButton_Click);
  connect(IncludeButton, &QPushButton::clicked, this, &SortIncludePanel::IncludeButton_Click);
  // A click on the summary does not pass through the button, so a disabled button does not stop
  // it; SortButton_Click therefore checks for a missing grid itself.
  connect(sortGrid, &platform::GridView::Click, this, [this](long, long) { SortButton_Click(); });
}

SortIncludePanel::~SortIncludePanel() = default;

void SortIncludePanel::SetSortGrid(platform::GridModel* grid) {
  sortGrid_ = grid;
  SortButton->setEnabled(grid != nullptr);
}

void SortIncludePanel::setIncludeShown(bool shown) { IncludePart->setVisible(shown); }

void SortIncludePanel::setSideBySide(bool sideBySide) {
  // Only the direction of the existing layout changes, so the parts need not be taken out and
  // added again.
  area_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void SortIncludePanel::SetPlayerFilter(ReportFilterPlayers* filter) {
  filter_ = filter;
  IncludeButton->setEnabled(filter != nullptr);
}

void SortIncludePanel::IncludeButton_Click() {
  platform::GridModel* summary = controls_.grid("IncludeWhatGrid");
  if (filter_ == nullptr || summary == nullptr) return;
  filter_->exec();
  filter_->HowPlayersAreFiltered(*summary);
  // If the column is left with no width, the summary text could not be seen, so it gets the
  // standard width; a positive width is kept.
  if (summary->ColWidth(1) <= 0) summary->SetColWidth(1, kSummaryWidth);
}

void SortIncludePanel::refreshSortSummary() {
  platform::GridModel* summary = controls_.grid("SortHowGrid");
  if (summary == nullptr) return;
  sorter_.HowPlayersAreSorted(*summary);
  if (summary->ColWidth(1) <= 0) summary->SetColWidth(1, kSummaryWidth);
}

void SortIncludePanel::SortButton_Click() {
  if (sortGrid_ == nullptr) return;
  // The sorter is shared with other code that may have given it a different grid, so the grid is
  // set before each use.
  sorter_.SetGridToSort(sortGrid_);
  // Made on first use and then reused. The unique_ptr destroys it before the QWidget base deletes
  // its children, so it is not deleted twice.
  if (!sortWindow_) sortWindow_ = std::make_unique<model::ui::GridSortWindow>(sorter_, this);
  // Cancel is hidden unless setSortCancelShown(true) was called, and is shown again once the
  // window has closed.
  sortWindow_->cancelButton()->setVisible(sortCancelShown_);
  sortWindow_->exec();
  sortWindow_->cancelButton()->show();
  refreshSortSummary();
  // Runs last, when the sorter already holds the new keys; XReportParameters reads them from it at
  // this point.
  if (afterSort_) afterSort_();
}

}  // namespace kr::reports::ui
