/*
 * Edits the teams' tee times and start holes in a grid, with an automatic fill for the rows below
 * the highlighted one. The constructor builds the controls and ends by loading the stored values
 * through Timer1_Timer. The handlers then work on tGrid_ and the option boxes, and OK hands both
 * to storeTeeTimes. Checking typed times, computing the fill and tidying the boxes is left to
 * helper functions; the code here carries text between them and the controls.
 */
#include "pairings/ui/TeeTime.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/TournamentClass.h"
#include "model/ui/GridSortWindow.h"
#include "pairings/TeeTimeFill.h"
#include "pairings/TeeTimeGrid.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Format.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::pairings::ui {

namespace {

using platform::text;

}  // namespace

TeeTime::TeeTime(model::DataContext& data, model::GridSort& sort, QWidget* parent)
    : QDialog(parent), data_(data), sort_(sort) {
  setObjectName("TeeTime");
  setWindowTitle("Tee Times");

  // Index 0 is the shotgun start and index 1 the regular start; the other methods test
  // StartOption[0] alone.
  StartOption[0] = new QRadioButton("Shotgun Start (Start on different Holes)", this);
  StartOption[1] = new QRadioButton("Regular Start (Start at different Times)", this);
  for (int i = 0; i < 2; ++i) {
    StartOption[i]->setObjectName(QString("StartOption%1").arg(i));
    // clicked reports the user's clicks but not setChecked, which is why Timer1_Timer calls
    // StartOption_Click itself.
    connect(StartOption[i], &QRadioButton::clicked, this, &TeeTime::StartOption_Click);
  }

  // Makes a short number box. The event filter installed here is what selects its text on entry
  // and tidies it on leaving.
  auto box = [this](const char* name, int length) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000") + 12);
    edit->installEventFilter(this);
    return edit;
  };
  RegularStartFrame = new QWidget(this);
  RegularStartFrame->setObjectName("RegularStartFrame");
  auto* regular = new QHBoxLayout(RegularStartFrame);
  regular->setContentsMargins(0, 0, 0, 0);
  auto* incrementLabel = new QLabel("&Time increment", RegularStartFrame);
  TimeIncMinute = box("TimeIncMinute", 2);
  TimeIncSecond = box("TimeIncSecond", 2);
  incrementLabel->setBuddy(TimeIncMinute);
  regular->addWidget(incrementLabel);
  // Adding the boxes to this layout makes them children of the frame, so hiding the frame for a
  // shotgun start hides them too.
  regular->addWidget(TimeIncMinute);
  regular->addWidget(new QLabel(":", RegularStartFrame));
  regular->addWidget(TimeIncSecond);
  regular->addWidget(new QLabel("(mm:ss) between teeoffs.", RegularStartFrame));
  regular->addStretch();

  IncLabel = new QLabel(this);
  IncLabel->setObjectName("IncLabel");
  TeamInc = box("TeamInc", 1);
  TeamInc->setText("1");
  auto* steps = new QHBoxLayout;
  steps->addWidget(IncLabel);
  steps->addWidget(TeamInc);
  steps->addWidget(new QLabel("team(s).", this));
  steps->addStretch();

  auto button = [this](const char* name, const QString& caption) { return dialogButton(this, name, caption); };
  AutoAssign = button("AutoAssign", "Auto");
  auto* sortButton = button("SortButton", "Sort...");
  auto* ok = button("OKButton", "OK");
  auto* cancel = button("CancelButton", "Cancel");
  auto* help = button("Help", "Help");
  help->setToolTip("Help");
  connect(AutoAssign, &QPushButton::clicked, this, &TeeTime::AutoAssign_Click);
  connect(sortButton, &QPushButton::clicked, this, &TeeTime::SortButton_Click);
  connect(ok, &QPushButton::clicked, this, &TeeTime::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &TeeTime::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  TGrid = new platform::GridView(tGrid_, this);
  TGrid->setObjectName("TGrid");
  // Only the tee time column is checked; texts in other columns pass. A refused time brings up the
  // reason, and false turns the edit down.
  TGrid->setEditCheck([](long col, long, const std::string& typed) {
    if (col != kTeeTimeColumn || isTeeTimeText(typed)) return true;
    platform::showMessage(teeTimeRefusal(typed), "Tee Times", platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
    return false;
  });
  TGrid->setMinimumSize(platform::twipsToPixels(10600), platform::twipsToPixels(5000));

  auto* layout = new QVBoxLayout(this);
  auto* options = new QHBoxLayout;
  auto* starts = new QVBoxLayout;
  starts->addWidget(StartOption[0]);
  starts->addWidget(StartOption[1]);
  options->addLayout(starts);
  auto* increments = new QVBoxLayout;
  increments->addWidget(RegularStartFrame);
  increments->addLayout(steps);
  options->addLayout(increments, 1);
  layout->addLayout(options);
  auto* fill = new QHBoxLayout;
  fill->addWidget(AutoAssign, 1);
  fill->addWidget(sortButton);
  layout->addLayout(fill);
  layout->addWidget(TGrid, 1);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  for (QPushButton* b : {ok, cancel, help}) closing->addWidget(b);
  layout->addLayout(closing);

  // Comes last because it fills the boxes, labels and grid created above.
  Timer1_Timer();
}

void TeeTime::Timer1_Timer() {
  shared::ApplyFonts(this);
  model::TournamentClass& tournament = data_.tournament();
  // Any nonzero stored value means a shotgun start.
  StartOption[tournament.TeeTimeStartOption() != 0 ? 0 : 1]->setChecked(true);
  // Brings the captions and the increment frame in line with the option just set from code.
  StartOption_Click();
  const platform::Date increment = teeTimeIncrementShown(tournament.TeeTimeInc());
  // Two digits with a leading zero, so 8 minutes shows as "08".
  TimeIncMinute->setText(platform::qs(platform::Format(platform::Minute(increment), "00")));
  TimeIncSecond->setText(platform::qs(platform::Format(platform::Second(increment), "00")));
  TeamInc->setText(QString::number(tournament.TeeTimeIncEveryXTeams()));
  loadTeeTimeTeams(data_, tGrid_);
  // Skipped while the constructor runs, since the window is not on screen yet.
  if (TGrid->isVisible()) TGrid->setFocus();
}

void TeeTime::StartOption_Click() {
  const bool shotgun = StartOption[0]->isChecked();
  // A shotgun start steps through holes, not times, so the time increment has no use there.
  // TeamInc stays, as both kinds of start step after a number of teams.
  RegularStartFrame->setVisible(!shotgun);
  IncLabel->setText(shotgun ? "Increment hole every" : "Increment time every");
  AutoAssign->setText(
      QString("Automatically fill in %1 for teams below the highlighted one.").arg(shotgun ? "holes" : "times"));
  if (TGrid && TGrid->isVisible()) TGrid->setFocus();
}

void TeeTime::AutoAssign_Click() {
  const long start = tGrid_.ActiveRow();
  // Row 0 holds the headings, so a highlight there or outside the rows leaves nothing to start
  // from.
  if (start < 1 || start > tGrid_.MaxRows()) return;
  const TeeTimeFillStart from{platform::TimeValue(tGrid_.Text(kTeeTimeColumn, start)), tGrid_.Text(kHoleColumn, start)};
  // The fill counts on from the highlighted row's time; without one, the grid stays untouched.
  if (!from.time) return;
  // Writes the start row's hole back in the form startHoleText gives it. The fill itself works
  // from the hole text read before.
  tGrid_.SetText(kHoleColumn, start, startHoleText(from.hole));
  const HoleBounds holes = roundHoleBounds(data_);
  // Val reads the leading number of a text and gives 0 when there is none, so an empty box becomes
  // 0 teams per step.
  const TeeTimeFillRules rules{.teamsPerStep = static_cast<int>(platform::Val(text(TeamInc))),
                               .shotgun = StartOption[0]->isChecked(),
                               .minutes = text(TimeIncMinute),
                               .seconds = text(TimeIncSecond),
                               .firstHole = holes.first,
                               .lastHole = holes.last};
  // Asks for as many rows as lie below the start. With 20 rows and row 5 highlighted that is 15,
  // and rows[0] goes to row 6. With the last row highlighted it is 0 and nothing is written.
  const std::vector<TeeTimeFillRow> rows = fillTeeTimes(from, static_cast<int>(tGrid_.MaxRows() - start), rules);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const long row = start + 1 + static_cast<long>(i);
    tGrid_.SetText(kTeeTimeColumn, row, rows[i].teeTime);
    tGrid_.SetText(kHoleColumn, row, rows[i].hole);
  }
  TGrid->setFocus();
}

void TeeTime::SortButton_Click() {
  // The sort object belongs to the caller, so it has to be pointed at this grid before the sort
  // window opens.
  sort_.SetGridToSort(&tGrid_);
  model::ui::GridSortWindow window(sort_, this);
  window.exec();
}

void TeeTime::OKButton_Click() {
  // The start option and the increment boxes are stored along with the grid. The boxes go over as
  // text, not as numbers.
  storeTeeTimes(data_, tGrid_,
                {.shotgun = StartOption[0]->isChecked(),
                 .minutes = text(TimeIncMinute),
                 .seconds = text(TimeIncSecond),
                 .teamsPerStep = text(TeamInc)});
  accept();
}

void TeeTime::CancelButton_Click() {
  // The base class is named on purpose: reject() in this class calls CancelButton_Click, so a
  // plain call would recurse without end. A refused confirmation leaves the window open with its
  // edits.
  if (cancelChangesConfirmed()) QDialog::reject();
}

bool TeeTime::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Delayed until the current event is done, because the mouse press that brings the focus would
  // place the cursor and clear the selection. With edit as context, the call is dropped if the box
  // is destroyed first.
  if (edit && event->type() == QEvent::FocusIn) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  if (edit && event->type() == QEvent::FocusOut) {
    // The team step has its own rule; the minute and second boxes share the other.
    if (edit == TeamInc) {
      TeamInc->setText(QString::number(teamsPerStepValue(text(TeamInc))));
    } else {
      edit->setText(platform::qs(minuteSecondText(text(edit))));
    }
  }
  // The event goes on to the box in every case, since the filter only adds to its normal handling.
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::pairings::ui
