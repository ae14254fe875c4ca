/*
 * Runs the window that posts one round of a tournament to a handicap roster. One chain of handlers
 * keeps the choices in step: a new tournament or round is read into played_, its course and tees
 * are shown, the best matching handicap course is selected, and that selection refills and matches
 * the tee lists. The transfer button gathers the state of the controls and hands it to
 * KRtoAVTransfer. While loaded_ or roundListFilled_ is false, a handler raised by code skips its
 * prompt or its second read of the round. Control states are loaded in the constructor and saved
 * in done.
 */
#include "transfer/ui/KRtoAV.h"

#include <QApplication>
#include <QGridLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/ui/QtText.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

namespace {

// The width follows shownCharacters and not the longest item, so a long tournament or course name
// does not widen the window.
QComboBox* list(const QString& name, int shownCharacters) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(shownCharacters);
  return combo;
}

QLabel* label(const QString& name, const QString& text = {}) {
  auto* shown = new QLabel(text);
  shown->setObjectName(name);
  return shown;
}

// Selects an entry as a click would: the handler runs also when the entry is selected already.
void select(QComboBox* combo, int index) {
  // QComboBox emits nothing when it is given the index it already has, so the signal is raised by
  // hand. MatchCourse depends on this: if the next tournament matches the same course, say item 3
  // again, CourseComboClick must still run to match the new tees.
  if (combo->currentIndex() == index)
    emit combo->currentIndexChanged(index);
  else
    combo->setCurrentIndex(index);
}

}  // namespace

// The handlers are connected after all controls exist and before the settings are loaded, so
// loading can already raise them; loaded_ is false until the end, which keeps TCheck2Click from
// prompting during that time.
KRtoAV::KRtoAV(TransferProgram& program, QWidget* parent) : QDialog(parent), program_(program), lists_(program) {
  setObjectName("KRtoAV");
  setWindowTitle("Transfer Kestrun to Ardvale");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Transfer scores from specified tournament to the specified handicap roster."));
  layout->addLayout(buildChoices());
  layout->addLayout(buildButtons());
  layout->addWidget(new QLabel("  Transfer Messages"));
  message_ = new QPlainTextEdit;
  message_->setObjectName("Message");
  message_->setReadOnly(true);
  // Its lines are columns padded with blanks.
  message_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  message_->setMinimumHeight(120);
  layout->addWidget(message_, 1);
  working_ = label("Working");
  // A hidden text box carries a flag from one session to the next, because settings() stores the
  // state of controls.
  firstTimeLoaded_ = new QLineEdit;
  firstTimeLoaded_->setObjectName("FirstTimeLoaded");
  firstTimeLoaded_->hide();
  layout->addWidget(working_);
  layout->addWidget(firstTimeLoaded_);

  connect(tournamentList_, &QComboBox::currentIndexChanged, this, &KRtoAV::TournamentListClick);
  connect(roundList_, &QComboBox::currentIndexChanged, this, &KRtoAV::RoundListClick);
  connect(courseCombo_, &QComboBox::currentIndexChanged, this, &KRtoAV::CourseComboClick);
  connect(tCheck2_, &QCheckBox::toggled, this, &KRtoAV::TCheck2Click);
  connect(destButton_, &QPushButton::clicked, this, &KRtoAV::DestButtonClick);
  connect(transferButton_, &QPushButton::clicked, this, &KRtoAV::TransferButtonClick);
  connect(exitButton_, &QPushButton::clicked, this, &KRtoAV::reject);

  loaded_ = false;
  LoadSettings(settingsFile(program_.values.mainDataFolder, "KRtoAV"), settings());
  // Any loaded text other than NO clears the points option. The flag then becomes NO, which done
  // saves, so the next opening keeps the option as it was stored.
  if (firstTimeLoaded_->text() != "NO") tCheck2_->setChecked(false);
  firstTimeLoaded_->setText("NO");
  message_->clear();
  // Comes after the settings, since the roster field names the roster to read, and before a
  // tournament is selected, since that selection searches these courses for a match.
  LoadAVCourses();
  // Filling leaves nothing selected, so the window opens on the first tournament whatever index
  // was loaded. Selecting it runs TournamentListClick, which sets the round, the course and the
  // tees.
  fillEntries(tournamentList_, lists_.tournamentEntries(), kTournamentFileCode);
  if (tournamentList_->count() > 0) select(tournamentList_, 0);
  // Set last, because the tournament and round handlers have just written captions of their own.
  transferButton_->setText(platform::qs(pointsCaption(tCheck2_->isChecked())));
  loaded_ = true;
}

QGridLayout* KRtoAV::buildChoices() {
  tournamentList_ = list("TournamentList", 40);
  roundList_ = list("RoundList", 10);
  roundList_->hide();
  krCourse_ = label("KRCourse");
  handicapRoster_ = new QLineEdit;
  handicapRoster_->setObjectName("HandicapRoster");
  destButton_ = new QPushButton("Find Handicap Roster");
  destButton_->setObjectName("DestButton");
  courseCombo_ = list("CourseCombo", 30);
  QGridLayout* teeGrid = buildTeeGrid();
  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("Tournament to transfer from..."), 0, 0);
  choices->addWidget(tournamentList_, 1, 0);
  choices->addWidget(roundList_, 1, 1);
  choices->addWidget(new QLabel("--->--->--->Transfer to --->--->--->"), 1, 2, Qt::AlignCenter);
  choices->addWidget(new QLabel("Handicap roster.."), 0, 3);
  auto* rosterRow = new QHBoxLayout;
  rosterRow->addWidget(handicapRoster_, 1);
  rosterRow->addWidget(destButton_);
  choices->addLayout(rosterRow, 1, 3);
  choices->addWidget(new QLabel("Course played in tournament "), 2, 0);
  choices->addWidget(krCourse_, 3, 0, 1, 2);
  choices->addWidget(new QLabel("Corresponding course in Ardvale"), 2, 3);
  choices->addWidget(courseCombo_, 3, 3);
  choices->addLayout(teeGrid, 4, 0, 1, 4);
  choices->setColumnStretch(0, 1);
  choices->setColumnStretch(3, 1);
  return choices;
}

// The tee rows of men and ladies, shown for the tee groups the tournament plays.
QGridLayout* KRtoAV::buildTeeGrid() {
  auto* teeGrid = new QGridLayout;
  // t counts from 1, as in the control names and the accessors, and k from 0, as in the arrays.
  // For t = 2, k is 1, the men's controls stand in grid row 1 and the ladies' in row kTeeGroups +
  // 1.
  for (int t = 1; t <= kTeeGroups; ++t) {
    const auto k = static_cast<std::size_t>(t - 1);
    const QString element = QString("(%1)").arg(t);
    krMTeeLabel_[k] = label("KRMTeeLabel" + element, "Men");
    krMTee_[k] = label("KRMTee" + element);
    mTeeCombo_[k] = list("MTeeCombo" + element, 22);
    krLTeeLabel_[k] = label("KRLTeeLabel" + element, "Ladies");
    krLTee_[k] = label("KRLTee" + element);
    lTeeCombo_[k] = list("LTeeCombo" + element, 22);
    // showPlayedRound later shows the labels and CourseComboClick the lists, for the tee groups in
    // use. The hidden state is more than looks: TransferButtonClick takes no tee from a hidden
    // list.
    for (QWidget* hidden : std::initializer_list<QWidget*>{krMTeeLabel_[k], krMTee_[k], mTeeCombo_[k], krLTeeLabel_[k],
                                                           krLTee_[k], lTeeCombo_[k]})
      hidden->hide();
    teeGrid->addWidget(krMTeeLabel_[k], t - 1, 0);
    teeGrid->addWidget(krMTee_[k], t - 1, 1);
    teeGrid->addWidget(mTeeCombo_[k], t - 1, 2);
    teeGrid->addWidget(krLTeeLabel_[k], kTeeGroups + t - 1, 0);
    teeGrid->addWidget(krLTee_[k], kTeeGroups + t - 1, 1);
    teeGrid->addWidget(lTeeCombo_[k], kTeeGroups + t - 1, 2);
  }
  teeGrid->setColumnStretch(1, 1);
  return teeGrid;
}

QHBoxLayout* KRtoAV::buildButtons() {
  tCheck_ = new QCheckBox("Transfer scores as Tournament scores");
  tCheck_->setObjectName("TCheck");
  tCheck2_ = new QCheckBox("Transfer points won in KR to AV score value.");
  tCheck2_->setObjectName("TCheck2");
  transferButton_ = new QPushButton("Transfer Scores");
  transferButton_->setObjectName("TransferButton");
  transferButton_->setMinimumWidth(180);
  exitButton_ = new QPushButton("Exit");
  exitButton_->setObjectName("ExitButton");
  auto* options = new QVBoxLayout;
  options->addWidget(tCheck_);
  options->addWidget(tCheck2_);
  auto* buttons = new QHBoxLayout;
  buttons->addLayout(options);
  buttons->addStretch(1);
  buttons->addWidget(transferButton_);
  buttons->addWidget(exitButton_);
  return buttons;
}

// Loading and saving both take their bindings from here, so a control added to this list is
// covered in both directions. The bindings refer to the controls, which must therefore be built
// before the first call.
std::vector<SettingBinding> KRtoAV::settings() {
  std::vector<SettingBinding> bindings{textSetting(firstTimeLoaded_), valueSetting(tCheck2_), indexSetting(roundList_),
                                       textSetting(handicapRoster_)};
  for (int t = kTeeGroups; t >= 2; --t) {
    bindings.push_back(indexSetting(LTeeCombo(t)));
    bindings.push_back(indexSetting(MTeeCombo(t)));
  }
  bindings.push_back(indexSetting(courseCombo_));
  bindings.push_back(indexSetting(MTeeCombo(1)));
  bindings.push_back(indexSetting(LTeeCombo(1)));
  bindings.push_back(indexSetting(tournamentList_));
  bindings.push_back(textSetting(message_));
  bindings.push_back(valueSetting(tCheck_));
  return bindings;
}

long KRtoAV::chosenTournament() const { return tournamentOfEntry(currentEntry(tournamentList_)); }

void KRtoAV::TournamentListClick(int index) {
  if (index < 0) return;
  // The round goes back to 1 before playedRound is called, because a round number left from the
  // previous tournament need not exist in this one.
  round_ = 1;
  transferButton_->setText(QString::fromUtf8(kTournamentCaption.data(), static_cast<int>(kTournamentCaption.size())));
  played_ = lists_.playedRound(chosenTournament(), round_);
  // With the flag down, selecting the first round below makes RoundListClick set the caption and
  // nothing else. Round 1 has been read above and is shown once, after the list is complete.
  roundListFilled_ = false;
  if (played_.rounds > 1) {
    roundList_->show();
    std::vector<std::string> rounds;
    for (int r = 1; r <= played_.rounds; ++r) rounds.push_back("Round #" + std::to_string(r));
    // The code length is 0 because these items end in no record number. The position alone tells
    // the round: Round #3 is item 2, and RoundListClick adds 1 to get 3 back.
    fillEntries(roundList_, rounds, 0);
    select(roundList_, 0);
  } else {
    roundList_->hide();
  }
  roundListFilled_ = true;
  showPlayedRound();
  MatchCourse();
}

void KRtoAV::RoundListClick(int index) {
  if (index < 0) return;
  if (roundListFilled_) {
    round_ = index + 1;
    played_ = lists_.playedRound(chosenTournament(), round_);
    showPlayedRound();
    MatchCourse();
  }
  transferButton_->setText(platform::qs(roundCaption(round_)));
}

// Groups beyond the tees played are emptied as well as hidden. With two men's tees, k = 0 and k =
// 1 are shown and any later group is cleared, so no tee name of the previous round stays behind.
void KRtoAV::showPlayedRound() {
  krCourse_->setText(platform::qs(played_.course));
  for (std::size_t k = 0; k < kTeeGroups; ++k) {
    const bool men = k < played_.menTees.size();
    const bool ladies = k < played_.ladiesTees.size();
    krMTee_[k]->setVisible(men);
    krMTeeLabel_[k]->setVisible(men);
    krLTee_[k]->setVisible(ladies);
    krLTeeLabel_[k]->setVisible(ladies);
    krMTee_[k]->setText(men ? platform::qs(played_.menTees[k]) : QString());
    krLTee_[k]->setText(ladies ? platform::qs(played_.ladiesTees[k]) : QString());
  }
}

// Leaves no course selected and raises no handler, so a caller has to start a new match
// afterwards. The constructor and DestButtonClick do so by way of the tournament handler.
void KRtoAV::LoadAVCourses() {
  fillEntries(courseCombo_, lists_.handicapCourses(handicapRoster_->text().toStdString()), kCourseCode);
}

void KRtoAV::MatchCourse() { select(courseCombo_, bestNameMatch(played_.course, entriesOf(courseCombo_))); }

void KRtoAV::CourseComboClick(int index) {
  MatchTees();
  for (std::size_t k = 0; k < kTeeGroups; ++k) {
    mTeeCombo_[k]->hide();
    lTeeCombo_[k]->hide();
  }
  // Position 0 is treated like an empty selection, and the tee lists stay hidden. From position 1
  // on, a round with two men's tees and one ladies' tee shows two men's lists and one ladies'
  // list.
  if (index < 1) return;
  for (std::size_t k = 0; k < played_.menTees.size() && k < kTeeGroups; ++k) mTeeCombo_[k]->show();
  for (std::size_t k = 0; k < played_.ladiesTees.size() && k < kTeeGroups; ++k) lTeeCombo_[k]->show();
}

void KRtoAV::MatchTees() {
  // The lists must hold the tees of the chosen course before bestNameMatch can search them. The
  // bound on kTeeGroups in the loops below keeps a round with more tees than controls inside the
  // arrays.
  GetTees();
  for (std::size_t k = 0; k < played_.menTees.size() && k < kTeeGroups; ++k)
    select(mTeeCombo_[k], bestNameMatch(played_.menTees[k], entriesOf(mTeeCombo_[k])));
  for (std::size_t k = 0; k < played_.ladiesTees.size() && k < kTeeGroups; ++k)
    select(lTeeCombo_[k], bestNameMatch(played_.ladiesTees[k], entriesOf(lTeeCombo_[k])));
}

// Every group is offered the same tees, those of the chosen course. The first one is selected as a
// starting point, which MatchTees replaces for the groups the round uses.
void KRtoAV::GetTees() {
  const TeeLists tees = lists_.tees(courseOfEntry(currentEntry(courseCombo_)));
  for (std::size_t k = 0; k < kTeeGroups; ++k) {
    fillEntries(mTeeCombo_[k], tees.men, kTeeCode);
    fillEntries(lTeeCombo_[k], tees.ladies, kTeeCode);
    if (!tees.men.empty()) mTeeCombo_[k]->setCurrentIndex(0);
    if (!tees.ladies.empty()) lTeeCombo_[k]->setCurrentIndex(0);
  }
}

void KRtoAV::TCheck2Click() {
  if (loaded_) {
    // Setting the box below can raise this handler again. With loaded_ false the nested call
    // changes only the caption and does not prompt a second time. The answer decides the final
    // state, whichever way the box was just switched.
    loaded_ = false;
    const std::optional<std::string> answer = platform::prompter().input(
        {.prompt = std::string(kPointsPrompt), .title = std::string(kPointsTitle), .defaultText = "NO"});
    tCheck2_->setChecked(confirmsPoints(answer));
    loaded_ = true;
  }
  transferButton_->setText(platform::qs(pointsCaption(tCheck2_->isChecked())));
}

void KRtoAV::DestButtonClick() {
  LoadRoster chooser(program_, this);
  // The tag has to be set before exec, because the chooser hides its New and Delete buttons when
  // it is shown.
  chooser.setTag("OPENONLY");
  chooser.CancelButton()->hide();
  chooser.exec();
  // The choice comes back through the program's values and not through the result of exec. The new
  // roster brings other courses, so the tournament handler is called directly to match them, which
  // also returns to round 1.
  handicapRoster_->setText(platform::qs(program_.values.selectedHandicapRoster));
  LoadAVCourses();
  TournamentListClick(tournamentList_->currentIndex());
}

void KRtoAV::TransferButtonClick() {
  ScoreTransferChoices choices;
  choices.handicapRoster = handicapRoster_->text().toStdString();
  choices.tournamentEntry = currentEntry(tournamentList_);
  choices.coursePosition = courseCombo_->currentIndex();
  choices.courseEntry = currentEntry(courseCombo_);
  choices.round = round_;
  for (std::size_t k = 0; k < kTeeGroups; ++k) {
    // isHidden reports the list's own state. isVisible would also be false whenever the window
    // itself is not on screen, and the tees would then be lost.
    if (!mTeeCombo_[k]->isHidden()) choices.menTees[k] = currentEntry(mTeeCombo_[k]);
    if (!lTeeCombo_[k]->isHidden()) choices.ladiesTees[k] = currentEntry(lTeeCombo_[k]);
  }
  choices.tournamentScores = tCheck_->isChecked();
  choices.points = tCheck2_->isChecked();
  transferButton_->hide();
  message_->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The run blocks the event loop, so the callbacks repaint their control at once; otherwise
  // progress and messages would appear only after the run.
  KRtoAVTransfer transfer(
      program_,
      [this](const std::string& text) {
        working_->setText(platform::qs(text));
        working_->repaint();
      },
      [] { QApplication::beep(); },
      [this](const std::string& text) {
        message_->setPlainText(shownText(text));
        message_->repaint();
      });
  const ScoreTransferOutcome outcome = transfer.run(choices);
  QApplication::restoreOverrideCursor();
  // The button comes back only when nothing was run. After a completed run it stays hidden for as
  // long as this window exists.
  if (!outcome.ran) {
    transferButton_->show();
    return;
  }
  krCourse_->setText(platform::qs(outcome.playedCourse));
}

// Exit, Escape and closing the window all end here through reject, which makes this the one place
// to save. The controls are read before the data objects are reset and the dialog ends.
void KRtoAV::done(int result) {
  SaveSettings(settingsFile(program_.values.mainDataFolder, "KRtoAV"), settings());
  program_.ResetDataObjects();
  QDialog::done(result);
}

}  // namespace kr::transfer
