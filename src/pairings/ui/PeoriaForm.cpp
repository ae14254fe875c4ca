/*
 * Lets the user mark the holes a Peoria handicap is worked out from, then runs the calculation for
 * the chosen flights. The constructor fills an 18-row grid from the course and the stored marks,
 * and clicks or Space change the marks in that grid only. Calculate copies them to the tournament,
 * checks them against both pars, asks for the flights and runs. Callers must open the window with
 * exec(), which first checks whether the tournament can be handled at all.
 */
#include "pairings/ui/PeoriaForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "pairings/HandicapFlightAnswer.h"
#include "pairings/HandicapTools.h"
#include "pairings/Peoria.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::pairings::ui {

namespace {

constexpr long kUseColumn = 1;
constexpr const char* kInstructions =
    "Select six holes to use to determine a golfer's handicap. Select a par-3 hole, a par 5 hole and four par-4 "
    "holes.  The par-4s should be representative in difficulty with two chosen from the front nine and two from "
    "the back nine.";

using platform::qs;

// Reads a grid column as 18 numbers, moving from rows 1 to 18 to indexes 0 to 17.
model::HoleArray column(const platform::GridModel& grid, long col) {
  model::HoleArray values{};
  for (long row = 1; row <= 18; ++row) values[static_cast<std::size_t>(row - 1)] = platform::CInt(grid.Value(col, row));
  return values;
}

}  // namespace

PeoriaForm::PeoriaForm(model::DataContext& data, QWidget* parent) : QDialog(parent), data_(data), grid_(6, 18) {
  setObjectName("PeoriaForm");
  setWindowTitle("Modified Peoria System");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  const PeoriaCourse course = loadPeoriaCourse(data_);
  grid_.SetDisplayRowHeaders(false);
  grid_.SetRowHeight(0, 500);
  const char* headers[] = {"Use", "Hole", "Men's\nPar", "Men's\nHdcp", "Ladies'\nPar", "Ladies'\nHdcp"};
  const long widths[] = {525, 525, 800, 800, 800, 800};
  for (long col = 1; col <= 6; ++col) {
    // Row 0 is the header row, so the holes take rows 1 to 18 and a hole's row is also its number
    // in SetPeoriaHole.
    grid_.SetText(col, 0, headers[col - 1]);
    grid_.SetColWidth(col, widths[col - 1]);
  }
  grid_.applyStyle(platform::GridRange::cols(1, 6), [](platform::CellStyle& s) {
    s.hAlign = platform::HAlign::Centre;
    // Every column is locked, the Use column too, so marks change only through toggleMark.
    s.locked = true;
  });
  for (long row = 1; row <= 18; ++row) {
    grid_.SetRowHeight(row, 255);
    const PeoriaHoleRow& hole = course.holes[static_cast<std::size_t>(row - 1)];
    // Marks are kept as the texts 1 and 0, which toggleMark compares and column() reads back as
    // numbers.
    grid_.SetText(kUseColumn, row, hole.marked ? "1" : "0");
    grid_.SetText(2, row, platform::Trim(hole.hole));
    grid_.SetText(3, row, hole.mensPar);
    grid_.SetText(4, row, hole.mensHandicap);
    grid_.SetText(5, row, hole.ladiesPar);
    grid_.SetText(6, row, hole.ladiesHandicap);
  }
  Grid1 = new platform::GridView(grid_, this);
  Grid1->setObjectName("Grid1");
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The columns add up to 4250 twips, so 4600 leaves 350 to spare. The height is 500 for the
  // header, 4590 for 18 rows and 400 extra, 5490 in all.
  Grid1->setMinimumSize(platform::twipsToPixels(4600), platform::twipsToPixels(500 + 18 * 255 + 400));
  // A single click marks a hole only in the Use column, while a double click works anywhere in its
  // row.
  connect(Grid1, &platform::GridView::Click, this, [this](long col, long row) {
    if (col == kUseColumn) toggleMark(row);
  });
  connect(Grid1, &platform::GridView::DblClick, this, [this](long, long row) { toggleMark(row); });
  connect(Grid1, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Space) return;
    *swallow = true;
    toggleMark(grid_.ActiveRow());
  });

  auto* courseRow = new QHBoxLayout;
  courseRow->addWidget(new platform::TextLabel("Course:", this));
  auto* courseLabel = new platform::TextLabel(qs(course.course), this);
  courseLabel->setObjectName("CourseLabel");
  courseRow->addWidget(courseLabel, 1);
  auto* tees = new QHBoxLayout;
  auto* mensTee = new platform::TextLabel(qs(course.mensTee), this);
  mensTee->setObjectName("MTeeLabel");
  auto* ladiesTee = new platform::TextLabel(qs(course.ladiesTee), this);
  ladiesTee->setObjectName("WTeeLabel");
  // The indent is as wide as the Use and Hole columns, and each tee label as wide as a par and a
  // handicap column, so each tee name stands over its own pair.
  tees->addSpacing(platform::twipsToPixels(525 + 525));
  for (QLabel* tee : {mensTee, ladiesTee}) {
    tee->setFixedWidth(platform::twipsToPixels(800 + 800));
    tee->setAlignment(Qt::AlignHCenter);
    tees->addWidget(tee);
  }
  tees->addStretch();

  auto* text = new platform::TextLabel(kInstructions, this);
  text->setObjectName("TextLabel");
  text->setWordWrap(true);
  text->setMinimumWidth(platform::twipsToPixels(3000));
  auto button = [this](const char* name, const QString& caption) { return dialogButton(this, name, caption); };
  auto* calculate = button("CalculateButton", "Calculate");
  auto* cancel = button("CancelButton", "Cancel");
  auto* help = button("Help", "Help");
  connect(calculate, &QPushButton::clicked, this, &PeoriaForm::CalculateButton_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  auto* left = new QVBoxLayout;
  left->addLayout(courseRow);
  left->addLayout(tees);
  left->addWidget(Grid1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(text);
  right->addStretch();
  for (QPushButton* b : {calculate, cancel, help}) right->addWidget(b);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  // Comes last so that all the controls made above already exist when the fonts are set.
  shared::ApplyFonts(this);
}

// Checks for a refusal before the window appears. The caller then gets Rejected, the same result
// as for Cancel.
int PeoriaForm::exec() {
  if (const std::optional<std::string> refusal = peoriaRefusal(data_)) {
    platform::prompter().message({.text = *refusal,
                                  .title = "Notice",
                                  .icon = platform::MessageIcon::Information,
                                  .defaultButton = std::nullopt});
    return QDialog::Rejected;
  }
  return QDialog::exec();
}

void PeoriaForm::toggleMark(long row) {
  // Keeps out the header row and a missing active row, which would otherwise be written to as if
  // they were holes.
  if (row < 1 || row > 18) return;
  // Changes the grid alone, so cancelling before any Calculate leaves the tournament's marks as
  // they were.
  grid_.SetText(kUseColumn, row, grid_.Text(kUseColumn, row) == "1" ? "0" : "1");
}

void PeoriaForm::CalculateButton_Click() {
  model::TournamentClass& tournament = data_.tournament();
  const model::HoleArray marks = column(grid_, kUseColumn);
  // Stored before the check, so the tournament keeps even a set of marks that is then refused.
  // Hole 1 takes index 0.
  for (int h = 1; h <= 18; ++h) tournament.SetPeoriaHole(h, marks[static_cast<std::size_t>(h - 1)]);
  // Columns 3 and 5 hold the men's and the ladies' par, so the marked holes are judged with both.
  if (!peoriaMarksValid(marks, column(grid_, 3), column(grid_, 5))) {
    platform::prompter().message({.text = "Invalid number/type of holes marked",
                                  .title = "Can't Calculate",
                                  .icon = platform::MessageIcon::Critical,
                                  .defaultButton = std::nullopt});
    // The window stays open, with the marks still in the grid for correction.
    return;
  }
  const std::optional<ChosenFlights> chosen = askFlightsToHandicap(peoriaQuestions());
  // No choice of flights means no calculation; the user is back in the window and can press
  // Calculate again.
  if (!chosen) return;
  const HandicapRun run = runPeoria(data_, chosen->flights);
  platform::prompter().message({.text = closingNotice("PEORIA handicap calculated for ", *chosen, run),
                                .title = "Notice",
                                .icon = platform::MessageIcon::Information,
                                .defaultButton = std::nullopt});
  // Reached only after a run, so Accepted tells the caller that runPeoria was carried out.
  accept();
}

}  // namespace kr::pairings::ui
