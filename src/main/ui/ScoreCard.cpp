/*
 * The card builds its widgets once, and every exec fills them through activate from record_ before
 * the dialog runs. Key presses on the boxes and buttons are caught in eventFilter, turned into
 * CardKey values for keys_, and apply carries the outcome out on the widgets: text, scores,
 * totals, focus or closing. keys_ holds the scores and the focus that count, and the score boxes
 * are redrawn from it, while the total and statistics boxes keep their own text until the close
 * reads it. The button, a key and reject all close through OKButton_Click, which passes the
 * entries to record_.close before the dialog ends.
 */
#include "main/ui/ScoreCard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "main/ui/DialogButton.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {

namespace {

using platform::qs;
using platform::text;

// These are limits in characters. QLineEdit cuts text set from code to its limit as well, and the
// close saves what the boxes show, so a limit below what the record can hold would shorten a
// stored value.
constexpr int kScoreBoxLength = 2;
constexpr int kPuttsLength = 3;
constexpr int kCountLength = 2;
constexpr int kEarningsLength = 10;
constexpr int kHoleRows = 5;  // Hole, Handicap, Par, Score, Adj Score

QLabel* centred(QWidget* parent, const QString& name, const QString& caption = {}) {
  auto* label = new platform::TextLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QColor colourOf(ScoreColour colour) {
  switch (colour) {
    case ScoreColour::Blue: return Qt::blue;
    case ScoreColour::Red: return Qt::red;
    case ScoreColour::Black: break;
  }
  return Qt::black;
}

}  // namespace

ScoreCard::ScoreCard(model::DataContext& data, QWidget* parent) : QDialog(parent), data_(data), record_(data) {
  setObjectName("ScoreCard");
  // CustomizeWindowHint takes away the usual title-bar controls and just the title is asked for
  // again, so there is no close box. A close request from the window system still arrives at
  // reject, which saves.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  build();
  shared::ApplyFonts(this);
}

void ScoreCard::build() {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buildHeading());
  layout->addLayout(buildHoles());
  layout->addLayout(buildTotalsAndButtons());

  // The three buttons exist only once buildTotalsAndButtons has run, so the connections come after
  // the layouts.
  connect(OKButton, &QPushButton::clicked, this, &ScoreCard::OKButton_Click);
  connect(ClearCard, &QPushButton::clicked, this, &ScoreCard::ClearCard_Click);
  connect(Help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
}

QLineEdit* ScoreCard::entryBox(QWidget* parent, const QString& name, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  box->setAlignment(Qt::AlignCenter);
  // Pasting from the context menu or dropping text would change a box without a key press, so
  // keys_ would not hear of it and the next showScores would put the old score back.
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setAcceptDrops(false);
  // Room for one digit more than the limit: a hole score of two characters gets the width of three
  // eights plus 12 pixels, Earnings with ten the width of eleven.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(std::max(maxLength, 2) + 1, '8')) + 12);
  // The card sees the focus and key events of the box before the box does; the key rules depend on
  // that.
  box->installEventFilter(this);
  return box;
}

// Course, tee, handicaps, ratings and the net line.
QHBoxLayout* ScoreCard::buildHeading() {
  auto* top = new QHBoxLayout;
  auto* info = new QGridLayout;
  const auto infoRow = [&](int row, const char* caption, const char* name) {
    info->addWidget(new platform::TextLabel(caption, this), row, 0);
    auto* value = new platform::TextLabel(this);
    value->setObjectName(name);
    info->addWidget(value, row, 1);
    return value;
  };
  Course = infoRow(0, "Course:", "Course");
  Tee = infoRow(1, "Tee:", "Tee");
  CourseHandicap = infoRow(2, "Course Hcp:", "CourseHandicap");
  TourHandicap = infoRow(3, "Tournament Hcp:", "TourHandicap");
  info->setColumnStretch(1, 1);
  top->addLayout(info, 1);
  TeeNum = new platform::TextLabel(this);
  TeeNum->setObjectName("TeeNum");
  TeeNum->hide();

  RatingSlopeFrame = new QGroupBox(this);
  RatingSlopeFrame->setObjectName("RatingSlopeFrame");
  auto* ratings = new QGridLayout(RatingSlopeFrame);
  ratings->addWidget(new platform::TextLabel("Rating   Slope", RatingSlopeFrame), 0, 1, 1, 2, Qt::AlignCenter);
  ratings->addWidget(new platform::TextLabel("Men's", RatingSlopeFrame), 1, 0);
  ratings->addWidget(new platform::TextLabel("Ladies'", RatingSlopeFrame), 2, 0);
  MRating = centred(RatingSlopeFrame, "MRating");
  MSlope = centred(RatingSlopeFrame, "MSlope");
  LRating = centred(RatingSlopeFrame, "LRating");
  LSlope = centred(RatingSlopeFrame, "LSlope");
  ratings->addWidget(MRating, 1, 1);
  ratings->addWidget(MSlope, 1, 2);
  ratings->addWidget(LRating, 2, 1);
  ratings->addWidget(LSlope, 2, 2);
  top->addWidget(RatingSlopeFrame);

  // Caption and figure share one widget so that activate can hide both together on a total-entry
  // card.
  netFrame_ = new QWidget(this);
  auto* net = new QVBoxLayout(netFrame_);
  net->addWidget(new platform::TextLabel("Gross - Hcp = Net", netFrame_), 0, Qt::AlignCenter);
  NetScore = centred(netFrame_, "NetScore");
  QFont bold = NetScore->font();
  bold.setBold(true);
  NetScore->setFont(bold);
  net->addWidget(NetScore);
  top->addWidget(netFrame_);
  return top;
}

// The two nines and the totals, their rows at one height.
QHBoxLayout* ScoreCard::buildHoles() {
  auto* holes = new QHBoxLayout;
  // A throwaway line edit gives the height of the tallest kind of row. The three frames use it for
  // all five rows, so Par, Score and Adj Score stand level from one frame to the next although
  // just one row has entry boxes.
  const int rowHeight = QLineEdit().sizeHint().height();
  // Builds one nine and hands its three sum labels back through the reference parameters. first is
  // the index of its first hole counted from 0, so 0 makes the front nine and 9 the back nine.
  const auto nine = [&](const char* name, const char* title, int first, const char* sumCaption, QLabel*& parSum,
                        QLabel*& scoreSum, QLabel*& adjustedSum) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(name);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(2);
    const char* rows[kHoleRows] = {"Hole", "Handicap", "Par", "Score", "Adj Score"};
    for (int r = 0; r < kHoleRows; ++r) {
      grid->setRowMinimumHeight(r, rowHeight);
      // The back nine stands to the right of the front nine with rows at the same height, so the
      // captions are needed once.
      if (first == 0) grid->addWidget(new platform::TextLabel(rows[r], frame), r, 0);
    }
    for (int i = first; i < first + 9; ++i) {
      const auto at = static_cast<std::size_t>(i);
      // Column 0 is kept for the row captions in both nines. Index 9 goes to column 1 and index 17
      // to column 9, which leaves column 10 for the sums.
      const int col = i - first + 1;
      Hole[at] = centred(frame, QString("Hole%1").arg(i));
      Handicap[at] = centred(frame, QString("Handicap%1").arg(i));
      Par[at] = centred(frame, QString("Par%1").arg(i));
      Score[at] = entryBox(frame, QString("Score%1").arg(i), kScoreBoxLength);
      AdjScore[at] = centred(frame, QString("AdjScore%1").arg(i));
      QFont holeFont = Hole[at]->font();
      holeFont.setBold(true);
      Hole[at]->setFont(holeFont);
      grid->addWidget(Hole[at], 0, col);
      grid->addWidget(Handicap[at], 1, col);
      grid->addWidget(Par[at], 2, col);
      grid->addWidget(Score[at], 3, col);
      grid->addWidget(AdjScore[at], 4, col);
    }
    grid->addWidget(centred(frame, {}, sumCaption), 0, 10);
    parSum = centred(frame, first == 0 ? "ParOut" : "ParIn");
    scoreSum = centred(frame, first == 0 ? "ScoreOut" : "ScoreIn");
    adjustedSum = centred(frame, first == 0 ? "AdjScoreOut" : "AdjScoreIn");
    grid->addWidget(parSum, 2, 10);
    grid->addWidget(scoreSum, 3, 10);
    grid->addWidget(adjustedSum, 4, 10);
    // Keeps room for a three-digit sum, because the sums may be short when activate fixes the size
    // of the card.
    grid->setColumnMinimumWidth(10, fontMetrics().horizontalAdvance("888") + 8);
    holes->addWidget(frame);
    return frame;
  };
  FrontNineFrame = nine("FrontNineFrame", "Front Nine", 0, "Out", ParOut, ScoreOut, AdjScoreOut);
  BackNineFrame = nine("BackNineFrame", "Back Nine", 9, "In", ParIn, ScoreIn, AdjScoreIn);
  TotalFrame = new QGroupBox("Totals", this);
  TotalFrame->setObjectName("TotalFrame");
  auto* totals = new QGridLayout(TotalFrame);
  for (int r = 0; r < kHoleRows; ++r) totals->setRowMinimumHeight(r, rowHeight);
  ParTotal = centred(TotalFrame, "ParTotal");
  ScoreTotal = centred(TotalFrame, "ScoreTotal");
  AdjScoreTotal = centred(TotalFrame, "AdjScoreTotal");
  totals->addWidget(ParTotal, 2, 0);
  totals->addWidget(ScoreTotal, 3, 0);
  totals->addWidget(AdjScoreTotal, 4, 0);
  totals->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("Totals") + 8);
  holes->addWidget(TotalFrame);
  return holes;
}

// Total entry, statistics and the buttons.
QHBoxLayout* ScoreCard::buildTotalsAndButtons() {
  auto* bottom = new QHBoxLayout;
  TotalEntryFrame = new QGroupBox(this);
  TotalEntryFrame->setObjectName("TotalEntryFrame");
  auto* entry = new QGridLayout(TotalEntryFrame);
  // These two boxes take the place of the hole frames when the round is entered as totals;
  // activate shows one or the other.
  GrossScore = entryBox(TotalEntryFrame, "GrossScore", kTotalDigits);
  AdjustedScore = entryBox(TotalEntryFrame, "AdjustedScore", kTotalDigits);
  entry->addWidget(new platform::TextLabel("Gross Score", TotalEntryFrame), 0, 0);
  entry->addWidget(GrossScore, 0, 1);
  entry->addWidget(new platform::TextLabel("Adjusted Gross Score", TotalEntryFrame), 1, 0);
  entry->addWidget(AdjustedScore, 1, 1);
  bottom->addWidget(TotalEntryFrame);

  StatsFrame = new QGroupBox(this);
  StatsFrame->setObjectName("StatsFrame");
  auto* stats = new QGridLayout(StatsFrame);
  Putts = entryBox(StatsFrame, "Putts", kPuttsLength);
  Fairways = entryBox(StatsFrame, "Fairways", kCountLength);
  Greens = entryBox(StatsFrame, "Greens", kCountLength);
  Earnings = entryBox(StatsFrame, "Earnings", kEarningsLength);
  Earnings->setAlignment(Qt::AlignRight);
  int col = 0;
  // The first pair names its type so that the bare braces after it take the same one. The column
  // moves on only after the box is placed, so a caption and its box share a column.
  for (auto [caption, box] :
       {std::pair{"Putts", Putts}, {"Fairways", Fairways}, {"Greens", Greens}, {"Earnings", Earnings}}) {
    stats->addWidget(new platform::TextLabel(caption, StatsFrame), 0, col, Qt::AlignCenter);
    stats->addWidget(box, 1, col++, Qt::AlignCenter);
  }
  bottom->addWidget(StatsFrame);
  bottom->addStretch();

  bottom->addLayout(buildButtons());
  return bottom;
}

QGridLayout* ScoreCard::buildButtons() {
  auto* buttons = new QGridLayout;
  const auto button = [this](const char* name, const char* caption) {
    QPushButton* b = dialogButton(this, name, caption);
    // With a button in focus, keys still have to go through keys_, so the buttons get the same
    // filter as the boxes.
    b->installEventFilter(this);
    return b;
  };
  OKButton = button("OKButton", "Close");
  ClearCard = button("ClearCard", "Clear card");
  Help = button("Help", "Help");
  PlusKeyLabel = new platform::TextLabel("Press \"+\" key to close", this);
  PlusKeyLabel->setObjectName("PlusKeyLabel");
  buttons->addWidget(ClearCard, 0, 0);
  buttons->addWidget(OKButton, 0, 1);
  buttons->addWidget(Help, 0, 2);
  buttons->addWidget(PlusKeyLabel, 1, 0, 1, 3, Qt::AlignCenter);
  return buttons;
}

// Gives null for a hole score and for the buttons. apply relies on this: a character is typed
// straight into total and statistics boxes only, since the score boxes take their text from keys_.
QLineEdit* ScoreCard::box(CardBox which) const {
  switch (which) {
    case CardBox::GrossScore: return GrossScore;
    case CardBox::AdjustedScore: return AdjustedScore;
    case CardBox::Putts: return Putts;
    case CardBox::Fairways: return Fairways;
    case CardBox::Greens: return Greens;
    case CardBox::Earnings: return Earnings;
    default: return nullptr;
  }
}

// The index counts only for a hole score and must then lie within the card's holes; it is not
// checked here.
QWidget* ScoreCard::widgetFor(CardFocus focus) const {
  switch (focus.box) {
    case CardBox::Score: return Score[static_cast<std::size_t>(focus.index)];
    case CardBox::OKButton: return OKButton;
    case CardBox::ClearCard: return ClearCard;
    case CardBox::Help: return Help;
    default: return box(focus.box);
  }
}

// The reverse of widgetFor. A new box has to be added to the list below too, otherwise a mouse
// click into it would not move the focus that keys_ holds.
std::optional<CardFocus> ScoreCard::focusOf(QObject* widget) const {
  for (int i = 0; i < kCardHoles; ++i)
    if (widget == Score[static_cast<std::size_t>(i)]) return CardFocus{CardBox::Score, i};
  for (CardBox b : {CardBox::GrossScore, CardBox::AdjustedScore, CardBox::Putts, CardBox::Fairways, CardBox::Greens,
                    CardBox::Earnings, CardBox::OKButton, CardBox::ClearCard, CardBox::Help})
    if (widget == widgetFor({b})) return CardFocus{b};
  return std::nullopt;
}

// The filling hangs on exec, so opening the card with show or open would leave it empty and the
// key rules not started.
int ScoreCard::exec() {
  activate();
  return QDialog::exec();
}

// Refills everything from the record, so one card object can be shown repeatedly. keys_.start has
// to come before showScores, CalculateCard and the focus, which all read keys_.
void ScoreCard::activate() {
  shown_ = record_.show(golferRecordPt_);
  setWindowTitle(qs(shown_.caption));
  Course->setText(qs(shown_.course));
  Tee->setText(qs(shown_.tee));
  TeeNum->setText(QString::number(shown_.teeNumber));
  CourseHandicap->setText(qs(shown_.courseHandicap));
  TourHandicap->setText(qs(shown_.tourHandicap));
  MRating->setText(qs(shown_.mensRating));
  MSlope->setText(qs(shown_.mensSlope));
  LRating->setText(qs(shown_.ladiesRating));
  LSlope->setText(qs(shown_.ladiesSlope));
  const bool total = shown_.totalEntry;
  GrossScore->setText(qs(shown_.gross));
  AdjustedScore->setText(qs(shown_.adjusted));
  for (int i = 0; i < kCardHoles; ++i) {
    const ScoreCardHole& hole = shown_.holes[static_cast<std::size_t>(i)];
    Hole[static_cast<std::size_t>(i)]->setText(qs(hole.number));
    Handicap[static_cast<std::size_t>(i)]->setText(qs(hole.handicap));
    Par[static_cast<std::size_t>(i)]->setText(qs(hole.par));
    AdjScore[static_cast<std::size_t>(i)]->clear();
  }
  ParOut->setText(qs(shown_.parOut));
  ParIn->setText(qs(shown_.parIn));
  ParTotal->setText(qs(shown_.parTotal));
  // With total entry the pars are not on view, so the warning is left out. It is answered before
  // the card itself appears.
  if (!total && shown_.missingPars)
    platform::showMessage(kMissingParsWarning, "Warning", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
  Putts->setText(qs(shown_.putts));
  Fairways->setText(qs(shown_.fairways));
  Greens->setText(qs(shown_.greens));
  Earnings->setText(qs(shown_.earnings));

  // From here the key rules are active, and eventFilter begins to act on focus and keys.
  keys_.start(total, shown_.lastScoreBox, shown_.scores());
  // A nine-hole card keeps just the front frame with its Out sums. A total-entry card hides the
  // three hole frames, the net line and the clear button, and shows the two total boxes instead.
  FrontNineFrame->setVisible(!total);
  BackNineFrame->setVisible(!total && !shown_.nineHoles);
  TotalFrame->setVisible(!total && !shown_.nineHoles);
  TotalEntryFrame->setVisible(total);
  ClearCard->setVisible(!total);
  netFrame_->setVisible(!total);
  showScores();
  if (!total) CalculateCard();
  StatsFrame->show();
  // An earlier showing left its fixed size as both minimum and maximum. Without lifting them the
  // window could not adapt to the frames visible this time.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  setFixedSize(sizeHint());
  // The window is not on screen yet; Qt remembers the widget and gives it the focus once the
  // window becomes active.
  widgetFor(keys_.focus())->setFocus();
}

// The boxes show the key rules' scores: the box with the focus by its score, a box left
// holding a lone "1" in red.
void ScoreCard::showScores() {
  for (int i = 0; i < kCardHoles; ++i) {
    QLineEdit* box = Score[static_cast<std::size_t>(i)];
    const std::string& score = keys_.score(i);
    // Setting the same text again would still drop the selection and move the cursor to the end,
    // so a box that already agrees is left alone.
    if (box->text().toStdString() != score) box->setText(qs(score));
    const int par = shown_.holes[static_cast<std::size_t>(i)].parValue;
    const bool focused = keys_.focus() == CardFocus{CardBox::Score, i};
    colourScore(i, focused ? scoreColour(score, par) : leftBoxColour(score, par));
  }
}

void ScoreCard::colourScore(int i, ScoreColour colour) {
  QLineEdit* box = Score[static_cast<std::size_t>(i)];
  // Works on a copy of the palette with one role changed, so the other colours of the box stay as
  // they are.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, colourOf(colour));
  box->setPalette(palette);
}

// The sums are worked out by the record from the scores in keys_, not from the box texts, and come
// back as text ready to show. The par sums do not depend on typing and are set in activate.
void ScoreCard::CalculateCard() {
  const ScoreCardTotals totals = record_.CalculateCard(keys_.scores());
  for (int i = 0; i < kCardHoles; ++i)
    AdjScore[static_cast<std::size_t>(i)]->setText(qs(totals.adjusted[static_cast<std::size_t>(i)]));
  ScoreOut->setText(qs(totals.scoreOut));
  ScoreIn->setText(qs(totals.scoreIn));
  ScoreTotal->setText(qs(totals.scoreTotal));
  AdjScoreOut->setText(qs(totals.adjustedOut));
  AdjScoreIn->setText(qs(totals.adjustedIn));
  AdjScoreTotal->setText(qs(totals.adjustedTotal));
  NetScore->setText(qs(totals.netLine));
}

// Carries out what the key rules decided. The order matters: typed text first, then scores and
// totals, then closing, and the focus last, when the card is still open.
void ScoreCard::apply(const ScoreCardKeys::Outcome& outcome) {
  if (outcome.typeIntoBox) {
    // The character goes to the box that has the focus after the key was handled, so an outcome
    // that types must leave the focus where the key was pressed.
    if (QLineEdit* edit = box(keys_.focus().box)) {
      // Both calls work on the selection. As a box selects its text when it gets the focus, the
      // first digit typed replaces the old entry.
      if (outcome.typeIntoBox == '\b')
        edit->backspace();
      else
        edit->insert(QString(QChar(outcome.typeIntoBox)));
    }
  }
  showScores();
  if (outcome.calculate) CalculateCard();
  if (outcome.close) {
    OKButton_Click();
    return;
  }
  // setFocus comes back through eventFilter as FocusIn. keys_ already holds that focus by then, so
  // apply is not entered a second time.
  if (QWidget* target = widgetFor(keys_.focus()); target && focusWidget() != target)
    target->setFocus(Qt::TabFocusReason);
}

bool ScoreCard::eventFilter(QObject* watched, QEvent* event) {
  // Before activate and after closing the key rules are off, and events take Qt's normal way.
  if (!keys_.active()) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // A difference from keys_ means the focus was moved from outside, by a mouse click for
    // instance; keys_ is told so that the next key is judged for the right box.
    if (const std::optional<CardFocus> focus = focusOf(watched); focus && !(keys_.focus() == *focus))
      apply(keys_.moveFocus(*focus));
    // Put off until the current events are done, because the mouse press that brought the focus
    // would otherwise set the cursor and lose the selection. With the box as context the call is
    // dropped if the box is destroyed.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    return false;
  }
  if (event->type() == QEvent::FocusOut && watched == GrossScore) GrossScore_LostFocus();
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  CardKey cardKey;
  switch (key->key()) {
    case Qt::Key_Tab: cardKey = CardKey::tab(); break;
    case Qt::Key_Backtab: cardKey = CardKey::backTab(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: cardKey = CardKey::enter(); break;
    case Qt::Key_Escape: cardKey = CardKey::escape(); break;
    case Qt::Key_Backspace: cardKey = CardKey::typed('\b'); break;
    default: {
      const QString typed = key->text();
      // Returning true swallows the key. In a score box this covers control characters as well, so
      // cursor keys, Delete and Ctrl shortcuts cannot change the text without keys_ knowing.
      const bool scoreBox = keys_.focus().box == CardBox::Score;
      // Keys without a character (arrows, Delete) work in the other boxes as usual.
      if (typed.isEmpty() || typed.at(0).unicode() < 32) return scoreBox;
      const char16_t c = typed.at(0).unicode();
      // CardKey carries a plain char. Cutting a wider character down could make a digit of it:
      // U+0131 would become 0x31, which is '1'. Characters from 128 up are therefore passed as
      // 0x7F.
      cardKey = CardKey::typed(c < 128 ? static_cast<char>(c) : '\x7f');
    }
  }
  apply(keys_.press(cardKey));
  // The widget never sees a key handled here, so Tab does not also move Qt's own focus and Enter
  // does not also press a button.
  return true;
}

void ScoreCard::GrossScore_LostFocus() {
  AdjustedScore->setText(qs(adjustedAfterGross(text(GrossScore), text(AdjustedScore))));
}

// The scores are emptied in keys_ first, since showScores copies them into the boxes. The record
// learns of it when the card closes.
void ScoreCard::ClearCard_Click() {
  keys_.clearScores();
  showScores();
  for (QLabel* label : AdjScore) label->clear();
}

void ScoreCard::OKButton_Click() {
  // Hiding the dialog can set off further focus or close events. closing_ and the stopped key
  // rules make sure that such a second call does not save again.
  if (closing_ || !keys_.active()) return;
  closing_ = true;
  // Closing by key leaves the focus in the Gross Score box, so the adjusted score is brought up to
  // date here before it is read.
  if (shown_.totalEntry) GrossScore_LostFocus();
  // All entries must be read and saved before keys_.stop and before accept, because callers of
  // exec count on the record being saved when it returns.
  record_.close({keys_.scores(), text(GrossScore), text(AdjustedScore), text(Putts), text(Fairways), text(Greens),
                 text(Earnings)});
  keys_.stop();
  QDialog::accept();
  // Reset so that the same card can be shown and closed again.
  closing_ = false;
}

// There is no way to leave the card without saving; a cancel from Qt closes it like the button.
void ScoreCard::reject() { OKButton_Click(); }

// Blocks until the card is closed, so the caller can read the saved record straight after the
// call.
void openScoreCard(model::DataContext& data, long record, QWidget* parent) {
  ScoreCard card(data, parent);
  card.SetGolferRecordPt(record);
  card.exec();
}

}  // namespace kr::main::ui
