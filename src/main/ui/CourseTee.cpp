/*
 * Edits one tee: its names, ratings, slopes, unit and the figures of up to eighteen holes. fill()
 * must run before each showing; it reads the tee into tee_ and the widgets, and gather() later
 * builds an entry from both. While the user types, holeTyped() moves the focus and the event
 * filter selects texts, screens keys and renews the sums. OK checks the entry step by step, stops
 * at the first refusal, and otherwise leaves the result in accepted_ under the tag "OK", from
 * where the course window stores it.
 */
#include "main/ui/CourseTee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "main/RosterListRules.h"
#include "main/courses/CourseUse.h"
#include "main/ui/DialogButton.h"
#include "model/CourseClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WindowPlacement.h"
#include "shared/KeyFilters.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/RatingBox.h"
#include "shared/ui/SlopeBox.h"

namespace kr::main::ui {

namespace {

using platform::qs;
// Holes count from 1 and the arrays from 0, so hole 10 is kept at index 9.
std::size_t at(int position) { return static_cast<std::size_t>(position - 1); }
int value(const QLineEdit* box) { return static_cast<int>(platform::Val(box->text().toStdString())); }

// The lists offer 1 up to this number, and fill() clamps stored numbers to the same range so that
// the index it sets names an existing entry.
constexpr int kHighestFirstHole = 64;
const char* const kTeeNames[] = {"Black", "Blue", "Gold", "Green", "Red", "Silver", "White", "Yellow"};

}  // namespace

CourseTee::CourseTee(model::CourseClass& course, QWidget* parent) : QDialog(parent), course_(course) {
  setObjectName("CourseTee");
  setWindowTitle("Edit Tee");
  build();
  shared::ApplyFonts(this);
}

void CourseTee::build() {
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  ActiveTee = new QCheckBox("Activate Tee", this);
  ActiveTee->setObjectName("ActiveTee");
  connect(ActiveTee, &QCheckBox::toggled, this, &CourseTee::applyActive);
  head->addWidget(ActiveTee);
  head->addSpacing(20);
  head->addWidget(new platform::TextLabel("Course:", this));
  courseName_ = new platform::TextLabel(this);
  courseName_->setObjectName("CourseName");
  QFont bold = courseName_->font();
  bold.setBold(true);
  courseName_->setFont(bold);
  head->addWidget(courseName_, 1);
  layout->addLayout(head);

  // One parent for everything that is disabled with an inactive tee. The check box stays outside
  // it, or an inactive tee could not be switched on again.
  teeControls_ = new QWidget(this);
  auto* controls = new QVBoxLayout(teeControls_);
  controls->setContentsMargins(0, 0, 0, 0);
  auto* tee = new QGridLayout;
  FTeeName = new QComboBox(teeControls_);
  FTeeName->setObjectName("FTeeName");
  FTeeName->setEditable(true);
  // Without this, pressing Enter would add a typed name to the list of standard names.
  FTeeName->setInsertPolicy(QComboBox::NoInsert);
  for (const char* name : kTeeNames) FTeeName->addItem(name);
  // Qt makes an editable combo box the focus proxy of its inner line edit, so focus and key events
  // reach the combo box and the filter belongs here.
  FTeeName->installEventFilter(this);
  FTeeNameAbv = new QLineEdit(teeControls_);
  FTeeNameAbv->setObjectName("FTeeNameAbv");
  FTeeNameAbv->setMaxLength(1);
  FTeeNameAbv->setFixedWidth(FTeeNameAbv->fontMetrics().horizontalAdvance("WW") + 12);
  FTeeNameAbv->installEventFilter(this);
  mensRating_ = new shared::RatingBox(teeControls_);
  mensRating_->setObjectName("MensRating");
  ladiesRating_ = new shared::RatingBox(teeControls_);
  ladiesRating_->setObjectName("LadiesRating");
  mensSlope_ = new shared::SlopeBox(teeControls_);
  mensSlope_->setObjectName("MensSlope");
  ladiesSlope_ = new shared::SlopeBox(teeControls_);
  ladiesSlope_->setObjectName("LadiesSlope");
  for (QWidget* box : std::initializer_list<QWidget*>{mensRating_, ladiesRating_, mensSlope_, ladiesSlope_})
    box->setFixedSize(fontMetrics().horizontalAdvance("888.88") + 16, QLineEdit().sizeHint().height());
  FTeeName->setMinimumWidth(fontMetrics().horizontalAdvance("WWWWWWW") + 30);
  YardsOrMeters = new QComboBox(teeControls_);
  YardsOrMeters->setObjectName("YardsOrMeters");
  YardsOrMeters->addItems({"Yards", "Meters"});
  // Connected after addItems(), which selects "Yards" and would otherwise run this before the
  // captions exist. Later it also follows the unit that fill() sets.
  connect(YardsOrMeters, &QComboBox::currentTextChanged, this, [this](const QString& unit) {
    for (QLabel* caption : yardageCaptions_) caption->setText(unit);
  });
  const auto labelled = [&](int row, int col, const char* caption, QWidget* box) {
    tee->addWidget(new platform::TextLabel(caption, teeControls_), row, col);
    tee->addWidget(box, row, col + 1, Qt::AlignLeft);
  };
  labelled(0, 0, "Tee Name", FTeeName);
  labelled(1, 0, "Abbreviation", FTeeNameAbv);
  labelled(0, 2, "Men's Rating", mensRating_);
  labelled(1, 2, "Ladies' Rating", ladiesRating_);
  labelled(0, 4, "Men's Slope", mensSlope_);
  labelled(1, 4, "Ladies' Slope", ladiesSlope_);
  tee->addWidget(YardsOrMeters, 0, 6);
  tee->setColumnStretch(7, 1);
  controls->addLayout(tee);

  auto* nines = new QHBoxLayout;
  FrontNine = buildNine(false);
  BackNine = buildNine(true);
  nines->addWidget(FrontNine);
  nines->addWidget(BackNine);
  TotalFrame = new QGroupBox("Total", teeControls_);
  TotalFrame->setObjectName("TotalFrame");
  auto* total = new QGridLayout(TotalFrame);
  YardTotal = new platform::TextLabel(TotalFrame);
  YardTotal->setObjectName("YardTotal");
  ParTotal = new platform::TextLabel(TotalFrame);
  ParTotal->setObjectName("ParTotal");
  const int rowHeight = QLineEdit().sizeHint().height();
  // Four rows as tall as an input box line the totals up with the nines beside them: yardage in
  // row 1, par in row 2.
  for (int r = 0; r < 4; ++r) total->setRowMinimumHeight(r, rowHeight);
  total->addWidget(YardTotal, 1, 0, Qt::AlignCenter);
  total->addWidget(ParTotal, 2, 0, Qt::AlignCenter);
  total->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("88888") + 8);
  nines->addWidget(TotalFrame);
  controls->addLayout(nines);
  layout->addWidget(teeControls_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKButton = dialogButton(this, "OKButton", "OK", buttons);
  CancelButton = dialogButton(this, "CancelButton", "Cancel", buttons);
  QPushButton* help = dialogButton(this, "Help", "Help", buttons);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &CourseTee::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &CourseTee::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  layout->addLayout(buttons);
}

// Builds the frame for holes 1 to 9 or 10 to 18 and fills the matching slots of the shared hole
// arrays, so that other methods can address a hole by its number without knowing its frame.
QGroupBox* CourseTee::buildNine(bool backNine) {
  auto* frame = new QGroupBox(backNine ? "Back Nine" : "Front Nine", teeControls_);
  frame->setObjectName(backNine ? "BackNine" : "FrontNine");
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(2);
  const int first = backNine ? 10 : 1;
  auto* firstHole = new QComboBox(frame);
  firstHole->setObjectName(backNine ? "BackHoleNumber" : "FrontHoleNumber");
  for (int n = 1; n <= kHighestFirstHole; ++n) firstHole->addItem(QString::number(n));
  // activated() fires for a choice made by the user and not for setCurrentIndex(), so loading a
  // tee in fill() does not renumber its holes. Index 0 is hole 1, hence index + 1.
  connect(firstHole, &QComboBox::activated, this, [this, backNine](int index) {
    renumberNine(tee_, backNine, index + 1);
    showHoleNumbers(backNine);
  });
  (backNine ? BackHoleNumber : FrontHoleNumber) = firstHole;
  grid->addWidget(new platform::TextLabel("Hole", frame), 0, 0);
  auto* yardCaption = new platform::TextLabel("Yards", frame);
  yardageCaptions_[backNine ? 1 : 0] = yardCaption;
  grid->addWidget(yardCaption, 1, 0);
  grid->addWidget(new platform::TextLabel("Par", frame), 2, 0);
  grid->addWidget(new platform::TextLabel("Handicap", frame), 3, 0);
  grid->addWidget(firstHole, 0, 1);
  const auto box = [this, frame](const QString& name, int length) {
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(name);
    edit->setMaxLength(length);
    edit->setAlignment(Qt::AlignCenter);
    // The width has room for one digit more than the box accepts.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(length + 1, '8')) + 10);
    edit->installEventFilter(this);
    return edit;
  };
  for (int h = first; h < first + 9; ++h) {
    const int col = h - first + 1;
    // The combo box in column 1 already shows the first hole's number, so that hole gets no label,
    // and showHoleNumbers() starts one hole later for the same reason.
    if (h != first) {
      holeNumbers_[at(h)] = new platform::TextLabel(frame);
      holeNumbers_[at(h)]->setAlignment(Qt::AlignCenter);
      grid->addWidget(holeNumbers_[at(h)], 0, col);
    }
    // The object names count from 0: hole 10 is FYardage9.
    FYardage[at(h)] = box(QString("FYardage%1").arg(h - 1), 3);
    FPar[at(h)] = box(QString("FPar%1").arg(h - 1), 1);
    FHandicap[at(h)] = box(QString("FHandicap%1").arg(h - 1), 2);
    grid->addWidget(FYardage[at(h)], 1, col);
    grid->addWidget(FPar[at(h)], 2, col);
    grid->addWidget(FHandicap[at(h)], 3, col);
    // textEdited() fires for typing and not for setText(), so filling the boxes in fill() does not
    // move the focus about.
    for (auto [row, edit] : {std::pair{HoleRow::Yardage, FYardage[at(h)]},
                             {HoleRow::Par, FPar[at(h)]},
                             {HoleRow::Handicap, FHandicap[at(h)]}})
      connect(edit, &QLineEdit::textEdited, this, [this, row, h] { holeTyped(row, h); });
  }
  grid->addWidget(new platform::TextLabel(backNine ? "In" : "Out", frame), 0, 10, Qt::AlignCenter);
  // References to the member pointers let the same lines below create either the "Out" or the "In"
  // labels.
  QLabel*& yards = backNine ? YardIn : YardOut;
  QLabel*& pars = backNine ? ParIn : ParOut;
  yards = new platform::TextLabel(frame);
  yards->setObjectName(backNine ? "YardIn" : "YardOut");
  pars = new platform::TextLabel(frame);
  pars->setObjectName(backNine ? "ParIn" : "ParOut");
  grid->addWidget(yards, 1, 10, Qt::AlignCenter);
  grid->addWidget(pars, 2, 10, Qt::AlignCenter);
  grid->setColumnMinimumWidth(10, fontMetrics().horizontalAdvance("8888") + 8);
  return frame;
}

QLineEdit* CourseTee::holeBox(HoleRow row, int position) const {
  const auto& boxes = row == HoleRow::Yardage ? FYardage : row == HoleRow::Par ? FPar : FHandicap;
  return boxes[at(position)];
}

// Loads tee t from the course buffer for a new showing. tee_ is read before the widgets that show
// it, and the sums and the window size come last because they depend on the filled boxes and on
// the frames then visible.
void CourseTee::fill(int t, CourseHoles holes, const std::string& courseName, long courseRecord) {
  holes_ = holes;
  teeNumber_ = t;
  courseRecord_ = courseRecord;
  // Kept from the buffer because the check box is ticked below whatever the tee's state was;
  // OKButton_Click() needs the earlier state to notice a tee being switched off.
  wasActive_ = course_.ActiveTees(t);
  tag_.clear();
  tee_ = readTee(course_, t);
  courseName_->setText(qs(courseName));
  // Opening a tee proposes it as active, so accepting an inactive one without touching the box
  // activates it.
  ActiveTee->setChecked(true);
  FTeeName->setEditText(qs(tee_.name));
  FTeeNameAbv->setText(qs(tee_.abbreviation));
  mensRating_->SetRatingValue(static_cast<platform::Single>(tee_.rating[0]));
  ladiesRating_->SetRatingValue(static_cast<platform::Single>(tee_.rating[1]));
  mensSlope_->SetSlopeValue(static_cast<std::int16_t>(tee_.slope[0]));
  ladiesSlope_->SetSlopeValue(static_cast<std::int16_t>(tee_.slope[1]));
  // A stored 0 becomes hole 1 at index 0, and 70 becomes 64 at index 63.
  FrontHoleNumber->setCurrentIndex(std::clamp(tee_.holeNumber[0], 1, kHighestFirstHole) - 1);
  BackHoleNumber->setCurrentIndex(std::clamp(tee_.holeNumber[9], 1, kHighestFirstHole) - 1);
  showHoleNumbers(false);
  showHoleNumbers(true);
  for (int h = 1; h <= kTeeHoles; ++h) {
    FYardage[at(h)]->setText(QString::number(tee_.yardage[at(h)]));
    FPar[at(h)]->setText(QString::number(tee_.par[at(h)]));
    FHandicap[at(h)]->setText(QString::number(tee_.handicap[at(h)]));
  }
  YardsOrMeters->setCurrentText(qs(tee_.unit));
  // A nine-hole course shows its one frame; the total adds something only when both nines are in
  // play.
  FrontNine->setVisible(holes != CourseHoles::BackNine);
  BackNine->setVisible(holes != CourseHoles::FrontNine);
  TotalFrame->setVisible(holes == CourseHoles::Eighteen);
  showSums();
  // toggled() is silent when the box was ticked already, so the enabled state is set by hand as
  // well.
  applyActive();
  // As small as the frames now shown allow: the layout sets the minimum anew, and the window
  // takes its full size however narrow the screen (adjustSize would cut it to two thirds).
  setMinimumSize(0, 0);
  // The layout drops its cached sizes and works them out at once, so that sizeHint() below fits
  // the frames now shown.
  layout()->invalidate();
  layout()->activate();
  resize(sizeHint());
  centreOverCourseWindow();
  OKButton->setFocus();
}

// Each opening, wherever the course window stands now (a dialog shown again keeps its place),
// the title bar kept on the screen.
void CourseTee::centreOverCourseWindow() {
  QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
  // Without a parent there is nothing to centre over, and the window stays where the system places
  // it.
  if (!over) return;
  platform::centreOn(this, over->frameGeometry());
  platform::keepOnScreen(this);
}

void CourseTee::showHoleNumbers(bool backNine) {
  const int first = backNine ? 10 : 1;
  for (int h = first + 1; h < first + 9; ++h) holeNumbers_[at(h)]->setText(QString::number(tee_.holeNumber[at(h)]));
}

void CourseTee::showSums() {
  // The sums are taken from the boxes as they stand, through gather(), so figures not yet accepted
  // count too.
  const TeeSums sums = teeSums(gather(), holes_);
  YardOut->setText(QString::number(sums.yardOut));
  YardIn->setText(QString::number(sums.yardIn));
  YardTotal->setText(QString::number(sums.yardTotal));
  ParOut->setText(QString::number(sums.parOut));
  ParIn->setText(QString::number(sums.parIn));
  ParTotal->setText(QString::number(sums.parTotal));
}

void CourseTee::applyActive() { teeControls_->setEnabled(ActiveTee->isChecked()); }

TeeEntry CourseTee::gather() {
  // Starting from tee_ carries over what no input box holds: the old name and the numbers of the
  // holes after the first of each nine, which renumbering keeps in tee_.
  TeeEntry entry = tee_;
  entry.active = ActiveTee->isChecked();
  entry.name = platform::Trim(FTeeName->currentText().toStdString());
  entry.abbreviation = platform::Trim(FTeeNameAbv->text().toStdString());
  entry.rating = {mensRating_->RatingValue(), ladiesRating_->RatingValue()};
  entry.slope = {mensSlope_->SlopeValue(), ladiesSlope_->SlopeValue()};
  entry.holeNumber[0] = FrontHoleNumber->currentIndex() + 1;
  entry.holeNumber[9] = BackHoleNumber->currentIndex() + 1;
  for (int h = 1; h <= kTeeHoles; ++h) {
    entry.yardage[at(h)] = value(FYardage[at(h)]);
    entry.par[at(h)] = value(FPar[at(h)]);
    entry.handicap[at(h)] = value(FHandicap[at(h)]);
  }
  entry.unit = YardsOrMeters->currentText().toStdString();
  return entry;
}

void CourseTee::holeTyped(HoleRow row, int position) {
  // The rule weighs the box, the value typed so far and the nines in play. It may point to OK, to
  // another box or to neither, and in the last case the focus stays.
  const HoleMove move = holeMoveAfterTyping({row, position}, value(holeBox(row, position)), holes_);
  if (move.toOK) OKButton->setFocus();
  if (move.box) holeBox(move.box->row, move.box->position)->setFocus();
}

bool CourseTee::eventFilter(QObject* watched, QEvent* event) {
  // Null for the name list, which is a combo box and is therefore recognised by comparing
  // pointers.
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // The zero timer puts the selection off until the present event is done, because the box's own
  // handling of the focus or mouse click could undo it. Tied to the box, the timer does nothing
  // once the box is gone.
  if (event->type() == QEvent::FocusIn && edit) {
    // The abbreviation selects its first character, the other boxes their whole text.
    if (edit == FTeeNameAbv)
      QTimer::singleShot(0, edit, [edit] { edit->setSelection(0, 1); });
    else
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }
  // Focus lost while the window is not visible neither asks about the name nor renews the sums.
  if (event->type() == QEvent::FocusOut && isVisible()) {
    // Opening the name list is no leaving of the box.
    if (watched == FTeeName && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) FTeeName_LostFocus();
    // Sums follow when a yardage or par box is left, not at each key. Handicap boxes are passed
    // over because they are not summed.
    for (int h = 1; h <= kTeeHoles; ++h)
      if (watched == FYardage[at(h)] || watched == FPar[at(h)]) showSums();
  }
  const bool nameBox = watched == FTeeName;
  // Hole boxes take digits, and the name takes what the letter filter passes. The abbreviation is
  // exempt, so its keys are not screened here.
  if (event->type() == QEvent::KeyPress && ((edit && edit != FTeeNameAbv) || nameBox)) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys without text, such as the arrows, and control characters below 32, such as Backspace
    // (8) or Tab (9), go on to the box; otherwise moving and correcting would stop working.
    if (typed.isEmpty() || typed.at(0).unicode() < 32) return false;
    int key = typed.at(0).unicode();
    const bool passes = nameBox ? shared::KeyFilterLetters(key, 0) != 0 : key >= '0' && key <= '9';
    // True swallows the key, so a refused character does not reach the box.
    return !passes;
  }
  return QDialog::eventFilter(watched, event);
}

// Settles the name when its box is left. A confirmed rename becomes the new oldName, so later
// comparisons start from it; any other answer, or a closed prompt, puts the old name back.
void CourseTee::FTeeName_LostFocus() {
  // The question itself takes the focus and can bring this method in again while it is open; the
  // flag prevents a second question on top of the first.
  if (askingName_) return;
  std::string name = cutTeeName(platform::Trim(FTeeName->currentText().toStdString()));
  if (renameNeedsQuestion(tee_.oldName, name)) {
    askingName_ = true;
    const std::optional<std::string> answer = platform::prompter().input(
        {.prompt = "Type YES if you want to change the name of this tee from " + tee_.oldName + " to " + name + ".",
         .title = "Change tee name?",
         .defaultText = "No"});
    askingName_ = false;
    if (answer && confirmsByTypedYes(*answer))
      tee_.oldName = name;
    else
      name = tee_.oldName;
  }
  FTeeName->setEditText(qs(name));
  // The abbreviation comes after the rename decision because it is worked out from the name that
  // was finally kept.
  FTeeNameAbv->setText(qs(abbreviationFor(platform::Trim(FTeeNameAbv->text().toStdString()), name)));
}

void CourseTee::OKButton_Click() {
  // Enter presses the default button while the focus is still in the name box. The name has to be
  // settled first, or gather() would read one that was neither cut nor confirmed.
  if (FTeeName->hasFocus()) {
    OKButton->setFocus();
    FTeeName_LostFocus();
  }
  TeeEntry entry = gather();
  // A tee that is switched off skips the checks on names, ratings, slopes and holes, so unfinished
  // figures do not hold it up.
  if (entry.active) {
    if (const std::optional<TeeRefusal> refusal = checkTeeName(entry)) {
      platform::showMessage(refusal->message, refusal->title);
      return;
    }
    const int range = holes_ == CourseHoles::Eighteen ? 18 : 9;
    // The pairs give the men's rating 0 and the ladies' 1, the order used in tee_.rating. If the
    // course requires ratings, an invalid one ends OK here; otherwise the user may go back to
    // enter it or go on after a warning, once for each box.
    for (auto [box, sex] : {std::pair{mensRating_, 0}, {ladiesRating_, 1}}) {
      if (box->RatingValid(range, sex)) continue;
      if (course_.RequireRatingandSlope()) return;
      if (platform::showMessage("Do you want to enter the rating?", "Enter rating?", platform::MessageButtons::YesNo,
                                platform::MessageIcon::Question) == platform::MessageResult::Yes)
        return;
      platform::showMessage("Since you have choosen not to enter a rating, handicaps may not calculate correctly",
                            "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
    // Slopes offer no such choice: one invalid slope keeps the window open.
    if (!mensSlope_->SlopeValid() || !ladiesSlope_->SlopeValid()) return;
    if (const std::optional<TeeRefusal> refusal =
            checkTeeHoles(entry, holes_, course_.RequirePars(), course_.RequireHoleHandicaps())) {
      platform::showMessage(refusal->message, refusal->title, platform::MessageButtons::Ok,
                            platform::MessageIcon::Critical);
      // Not every refusal belongs to a box; without one the focus is left alone after the message.
      if (refusal->box) {
        // Selected even when the box kept the focus, so that the right value typed replaces it.
        QLineEdit* box = holeBox(refusal->box->row, refusal->box->position);
        box->setFocus();
        box->selectAll();
      }
      return;
    }
  }
  // The question arises only for a tee that was active when it was loaded and is now off; one that
  // was off before passes straight through.
  if (wasActive_ && !entry.active &&
      !maySwitchOffTee(course_.dataFolder(), courseRecord_, teeNumber_, tee_.oldName,
                       courseName_->text().toStdString()))
    return;
  acceptTee(entry, holes_);
  accepted_ = entry;
  // Set once nothing can refuse the entry any more, so a refused OK leaves the tag as fill()
  // cleared it and the course window stores nothing.
  tag_ = "OK";
  accept();
}

void CourseTee::CancelButton_Click() {
  // With a name in the box, an answer other than Yes returns to editing; a blank name closes
  // without a question.
  if (!FTeeName->currentText().trimmed().isEmpty() &&
      platform::showMessage("Cancel changes?", "Cancel", platform::MessageButtons::YesNo,
                            platform::MessageIcon::None) != platform::MessageResult::Yes)
    return;
  // The course window looks for "OK" alone, so with this tag it leaves the tee as it was, and
  // accepted_ is not touched.
  tag_ = "Cancel";
  QDialog::reject();
}

}  // namespace kr::main::ui
