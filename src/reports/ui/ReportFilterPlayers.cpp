/*
 * Lets the user choose which players a report includes and turns the controls into a PlayerFilter,
 * which filteredPlayers() runs over the player records. SetUpForm() picks one of two frames,
 * roster or tournament, and both frames keep their values while hidden. OK goes through
 * GetFilteredPlayers(), which leaves the passing record numbers in passing_ for
 * IncludePlayerRecordNumber() to hand out one by one. Callers can also set the controls by number
 * and run the filter without showing the window. ReturnResult() tells how the window was left, and
 * showing it resets that answer to "CANCEL".
 */
#include "reports/ui/ReportFilterPlayers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "reports/filter/FilteredPlayers.h"
#include "shared/KeyFilters.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {
namespace {

using platform::qs;

// Keeps the characters of text that pass the letters key filter with flags, as typed.
QString filteredText(const QString& text, int flags) {
  // Characters outside ASCII become code 0 and are dropped before the key filter sees them.
  // Backspace is dropped too, since it is a key the filter knows and not text to keep.
  QString kept;
  for (const QChar c : text) {
    int code = c.unicode() < 128 ? c.unicode() : 0;
    if (code != 0 && code != shared::kKeyBackspace && shared::KeyFilterLetters(code, flags) != 0) kept += QChar(code);
  }
  return kept;
}

// Filters what is typed or pasted into a box.
void keepFiltered(QLineEdit* box, int flags) {
  // textEdited fires for the user's edits only, so the setText() below does not call this handler
  // again, and values set by the program or picked from a list are not filtered.
  QObject::connect(box, &QLineEdit::textEdited, box, [box, flags](const QString& text) {
    const QString kept = filteredText(text, flags);
    if (kept == text) return;
    // setText() moves the cursor to the end, so its place is worked out first, moved back by the
    // number of characters dropped. With three characters, the cursor at 3 and one dropped, it
    // lands at 2; max() stops it going below 0.
    const int cursor = std::max(0, box->cursorPosition() - static_cast<int>(text.size() - kept.size()));
    box->setText(kept);
    box->setCursorPosition(cursor);
  });
}

// Bit flags for the key filter, joined with |: the flight box passes 7 (1 + 2 + 4), the report
// flag box 3 (1 + 2).
constexpr int kSpaces = 1, kUpperCase = 2, kNoDigits = 4;

}  // namespace

// Builds both frames at once, so SetUpForm() has only to show one and hide the other. The form
// starts in tournament mode until a caller asks for "Players".
ReportFilterPlayers::ReportFilterPlayers(model::DataContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("ReportFilterPlayers");
  setWindowTitle("Report Filter");
  auto* layout = new QVBoxLayout(this);

  RosterFrame = new QGroupBox(this);
  RosterFrame->setObjectName("RosterFrame");
  auto* rosterLayout = new QVBoxLayout(RosterFrame);
  IncludeOnlyMarkedToPrint =
      new QCheckBox("Include ONLY players in Membership Roster who are marked to 'PRINT'", RosterFrame);
  IncludeOnlyMarkedToPrint->setObjectName("IncludeOnlyMarkedToPrint");
  IncludeOnlyMarkedToPrint->setChecked(true);
  rosterLayout->addWidget(IncludeOnlyMarkedToPrint);
  rosterLayout->addWidget(new platform::TextLabel("Include only players in roster", RosterFrame));
  RosterCombo = new QComboBox(RosterFrame);
  RosterCombo->setObjectName("RosterCombo");
  rosterLayout->addWidget(RosterCombo);
  layout->addWidget(RosterFrame);

  PlayerFrame = new QGroupBox(this);
  PlayerFrame->setObjectName("PlayerFrame");
  auto* playerLayout = new QVBoxLayout(PlayerFrame);
  auto* flightRow = new QHBoxLayout;
  flightRow->addWidget(new platform::TextLabel("Include flight(s)", PlayerFrame));
  IncludeFlightList = new QComboBox(PlayerFrame);
  IncludeFlightList->setObjectName("IncludeFlightList");
  // Editable, because the list offers only single letters while several flights are typed
  // together, such as AC.
  IncludeFlightList->setEditable(true);
  IncludeFlightList->addItem(kAllFlights);
  for (char c = 'A'; c <= 'Z'; ++c) IncludeFlightList->addItem(QString(QChar(c)));
  // lineEdit() is null until setEditable(true) has run, so the filter is attached after it. The
  // kAllFlights entry is picked rather than typed and so passes unfiltered.
  keepFiltered(IncludeFlightList->lineEdit(), kSpaces | kUpperCase | kNoDigits);
  flightRow->addWidget(IncludeFlightList, 1);
  playerLayout->addLayout(flightRow);
  auto* flightNote = new platform::TextLabel(
      "To show multiple flights on a report type the letter of each flight. For example to show flights A and C, type "
      "AC.",
      PlayerFrame);
  flightNote->setWordWrap(true);
  playerLayout->addWidget(flightNote);
  auto* flagRow = new QHBoxLayout;
  flagRow->addWidget(new platform::TextLabel("Report Flag", PlayerFrame));
  IncludeReportFlag = new QLineEdit(PlayerFrame);
  IncludeReportFlag->setObjectName("IncludeReportFlag");
  keepFiltered(IncludeReportFlag, kSpaces | kUpperCase);
  IncludeReportFlag->installEventFilter(this);
  flagRow->addWidget(IncludeReportFlag, 1);
  playerLayout->addLayout(flagRow);
  ReportFlagLabel = new platform::TextLabel(qs(reportFlagLabel("")), PlayerFrame);
  ReportFlagLabel->setObjectName("ReportFlagLabel");
  ReportFlagLabel->setWordWrap(true);
  playerLayout->addWidget(ReportFlagLabel);
  // textChanged, unlike textEdited, also fires for setText(), so the label follows flags set by
  // SetSetupFilterStr() or tidied by GetFilteredPlayers().
  connect(IncludeReportFlag, &QLineEdit::textChanged, this,
          [this](const QString& text) { ReportFlagLabel->setText(qs(reportFlagLabel(text.toStdString()))); });
  // The box's caption is long; a label beside the box wraps it.
  auto* playedRow = new QHBoxLayout;
  IncludePlayedRound = new QCheckBox(PlayerFrame);
  IncludePlayedRound->setObjectName("IncludePlayedRound");
  PlayedRoundCaption = new platform::TextLabel(PlayerFrame);
  PlayedRoundCaption->setObjectName("PlayedRoundCaption");
  PlayedRoundCaption->setWordWrap(true);
  PlayedRoundCaption->installEventFilter(this);
  playedRow->addWidget(IncludePlayedRound, 0, Qt::AlignTop);
  playedRow->addWidget(PlayedRoundCaption, 1);
  playerLayout->addLayout(playedRow);
  layout->addWidget(PlayerFrame);

  auto* sexFrame = new QGroupBox("Gender", this);
  sexFrame->setObjectName("SexFrame");
  auto* sexLayout = new QVBoxLayout(sexFrame);
  const char* captions[3] = {"Include both men and ladies", "Include men only", "Include ladies only"};
  for (int i = 0; i < 3; ++i) {
    // The button's index is the filter's gender value: 0 both, 1 men, 2 ladies. Sharing one parent
    // makes the buttons exclude each other.
    IncludeSex[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], sexFrame);
    IncludeSex[static_cast<std::size_t>(i)]->setObjectName(QString("IncludeSex(%1)").arg(i));
    sexLayout->addWidget(IncludeSex[static_cast<std::size_t>(i)]);
  }
  IncludeSex[0]->setChecked(true);
  layout->addWidget(sexFrame);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  auto* help = new QPushButton("Help", this);
  help->setObjectName("Help");
  buttons->addStretch();
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &ReportFilterPlayers::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &ReportFilterPlayers::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  // Comes before SetUpForm(), whose fitHeight() measures the captions in the fonts the labels have
  // by then.
  shared::ApplyFonts(this);
  SetUpForm("Player");
}

// Only the exact text "Players" gives roster mode; "Player", one letter shorter, gives tournament
// mode. The roster list is filled here when empty, so that filter() has a roster number even if
// the window is not shown.
void ReportFilterPlayers::SetUpForm(const std::string& mode) {
  rosterMode_ = mode == "Players";
  RosterFrame->setVisible(rosterMode_);
  PlayerFrame->setVisible(!rosterMode_);
  if (rosterMode_ && RosterCombo->count() == 0) fillRosters();
  refreshCaptions();
  setFixedWidth(platform::twipsToPixels(6765));
  fitHeight();
}

// Gives each wrapped label the height its text needs at the form's fixed width, less 60 pixels for
// margins and frames. At 15 twips to a pixel the form is 451 pixels wide and captions are measured
// at 391.
void ReportFilterPlayers::fitHeight() {
  // At least the form's height; more when the wrapped captions need it.
  for (QLabel* label : findChildren<QLabel*>())
    if (label->wordWrap()) label->setMinimumHeight(label->heightForWidth(platform::twipsToPixels(6765) - 60));
  // Makes the layout take in the new label heights and the frame just shown or hidden; without it
  // minimumSizeHint() could still give the old size.
  layout()->activate();
  resize(width(), std::max(minimumSizeHint().height(), platform::twipsToPixels(rosterMode_ ? 4185 : 5400)));
}

// Rebuilds the list and keeps the chosen roster by number, not by position, since rosters may have
// been added or removed. If that number is gone, findData() gives -1 and max() turns it into 0,
// the first entry. An empty list gives the number 0.
void ReportFilterPlayers::fillRosters() {
  const int chosen = RosterCombo->currentData().toInt();
  RosterCombo->clear();
  for (const RosterEntry& entry : rosterEntries(context_.program())) RosterCombo->addItem(qs(entry.name), entry.number);
  RosterCombo->setCurrentIndex(std::max(0, RosterCombo->findData(chosen)));
}

// Reads the rounds afresh, as the active tournament or its round may have changed while the form
// was hidden. HowPlayersAreFiltered() reuses this caption's text in its summary.
void ReportFilterPlayers::refreshCaptions() {
  model::TournamentClass& tournament = context_.tournament();
  PlayedRoundCaption->setText(qs(playedRoundCaption(tournament.NumRounds(), tournament.ActiveRound())));
}

// The form is reused, so rosters, caption and height are brought up to date each time it appears.
// The result is reset so that an earlier "OK" cannot be taken for the new answer.
void ReportFilterPlayers::showEvent(QShowEvent* event) {
  if (rosterMode_) fillRosters();
  refreshCaptions();
  fitHeight();
  returnResult_ = "CANCEL";
  QDialog::showEvent(event);
}

// Selecting the flags waits until the event loop runs again, because a mouse click that gives the
// box focus would clear a selection made at once. A click on the caption toggles the box beside
// it, as a click on a check box's own text would. Both events still go on to their widgets.
bool ReportFilterPlayers::eventFilter(QObject* watched, QEvent* event) {
  if (watched == IncludeReportFlag && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, IncludeReportFlag, &QLineEdit::selectAll);
  if (watched == PlayedRoundCaption && event->type() == QEvent::MouseButtonRelease) IncludePlayedRound->toggle();
  return QDialog::eventFilter(watched, event);
}

// Numbers 2 and 3 are texts and belong to SetupFilterStr(); they and unknown numbers give 0 here.
// Number 5 is 0 too when there is no roster to choose.
std::int16_t ReportFilterPlayers::SetupFilter(int i) const {
  switch (i) {
    case 1: return static_cast<std::int16_t>(IncludeSex[1]->isChecked() ? 1 : IncludeSex[2]->isChecked() ? 2 : 0);
    case 4: return IncludePlayedRound->isChecked() ? 1 : 0;
    case 5: return static_cast<std::int16_t>(RosterCombo->currentData().toInt());
    case 6: return IncludeOnlyMarkedToPrint->isChecked() ? 1 : 0;
    default: return 0;
  }
}

// The counterpart of SetupFilter(), for restoring a filter. Unknown numbers and genders outside 0
// to 2 leave the controls as they are.
void ReportFilterPlayers::SetSetupFilter(int i, std::int16_t value) {
  switch (i) {
    case 1:
      if (value >= 0 && value <= 2) IncludeSex[static_cast<std::size_t>(value)]->setChecked(true);
      break;
    case 4: IncludePlayedRound->setChecked(value != 0); break;
    case 5: {
      fillRosters();
      // A number outside 1 to 255 selects the first roster. One within the range but not in the
      // list gives -1, and the current choice stays: 300 selects the first entry, while 12 without
      // a roster 12 changes nothing.
      const int index = value >= 1 && value <= 255 ? RosterCombo->findData(static_cast<int>(value)) : 0;
      if (index >= 0) RosterCombo->setCurrentIndex(index);
      break;
    }
    case 6: IncludeOnlyMarkedToPrint->setChecked(value != 0); break;
    default: break;
  }
}

std::string ReportFilterPlayers::SetupFilterStr(int i) const {
  if (i == 2) return IncludeFlightList->currentText().toStdString();
  if (i == 3) return IncludeReportFlag->text().toStdString();
  return {};
}

void ReportFilterPlayers::SetSetupFilterStr(int i, const std::string& value) {
  // An empty text stands for all flights, so setting "" reads back as kAllFlights.
  if (i == 2) IncludeFlightList->setEditText(value.empty() ? QString(kAllFlights) : qs(value));
  if (i == 3) IncludeReportFlag->setText(qs(value));
}

// Fills the fields of both modes whichever frame is shown; rosterMode tells which of them count.
// Gender goes through SetupFilter() so that the button-to-number rule is kept in one place.
PlayerFilter ReportFilterPlayers::filter() const {
  PlayerFilter f;
  f.rosterMode = rosterMode_;
  f.flights = IncludeFlightList->currentText().toStdString();
  f.reportFlags = withoutBlanks(IncludeReportFlag->text().toStdString());
  f.playedRound = IncludePlayedRound->isChecked();
  f.markedToPrint = IncludeOnlyMarkedToPrint->isChecked();
  f.rosterNumber = RosterCombo->currentData().toInt();
  f.rosterName = RosterCombo->currentText().toStdString();
  f.sex = SetupFilter(1);
  return f;
}

bool ReportFilterPlayers::GetFilteredPlayers() {
  const PlayerFilter f = filter();
  // Puts the flags back without blanks, so the box shows what the filter really used.
  IncludeReportFlag->setText(qs(f.reportFlags));
  // Replaces the earlier result even when nobody passes, so the count is then 0 and not that of
  // the last run.
  passing_ = filteredPlayers(f, context_.player(), context_.tournament().ActiveRound());
  if (!passing_.empty()) return true;
  platform::prompter().message({.text = kNoPlayersFound,
                                .title = "Notice",
                                .icon = platform::MessageIcon::Information,
                                .defaultButton = std::nullopt});
  return false;
}

// Callers count from 1, the vector from 0. With records 4, 9 and 12 passing, 2 gives 9, while 0
// and 4 give 0.
long ReportFilterPlayers::IncludePlayerRecordNumber(long i) const {
  return i >= 1 && i <= IncludeTotalNumberOfPlayers() ? passing_[static_cast<std::size_t>(i - 1)] : 0;
}

void ReportFilterPlayers::HowPlayersAreFiltered(platform::GridModel& grid) {
  const std::vector<std::string> lines = filterSummary(filter(), PlayedRoundCaption->text().toStdString());
  // Going through 0 rows drops the rows of an earlier summary before the new ones are made.
  grid.SetMaxRows(0);
  grid.SetMaxRows(static_cast<long>(lines.size()));
  grid.SetColWidth(1, grid.Width());
  grid.SetText(1, 0, "Players to Include...");
  long row = 0;
  for (const std::string& line : lines) {
    grid.SetText(1, ++row, line);
    // Wrapping is turned on before tallestText() measures the row, and the column width was set
    // above, since both decide how many lines the text takes.
    grid.applyStyle(platform::GridRange::cell(1, row), [](platform::CellStyle& s) { s.multiLine = true; });
    grid.SetRowHeight(row, grid.tallestText(row));
  }
}

// When nobody passes, the form stays open after the notice so that the choice can be changed.
void ReportFilterPlayers::OKButton_Click() {
  if (!GetFilteredPlayers()) return;
  returnResult_ = "OK";
  // hide() ends the dialog without an accepted code, so callers must ask ReturnResult() and not
  // the value of exec().
  hide();
}

void ReportFilterPlayers::CancelButton_Click() {
  returnResult_ = "CANCEL";
  hide();
}

// Escape and the window's close button arrive here and count as Cancel.
void ReportFilterPlayers::reject() { CancelButton_Click(); }

}  // namespace kr::reports::ui
