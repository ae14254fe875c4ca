/*
 * Runs one dialog for two kinds of rows, players or teams, with kind_ choosing the texts, the
 * loader and the tournament fields. The flights, ranges and letters live in table_, and the two
 * grids are copies of it. A handler changes table_ first and then calls showRows, showRanges or
 * both to bring the grids in line. Only the high limits travel the other way, when the user edits
 * the range grid. OK hands the table to storeFlights.
 */
#include "pairings/ui/FlightDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Format.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::pairings::ui {

namespace {

constexpr platform::GridColour kReadOnlyBack = 0xF0F0F0;  // the menu bar's colour
constexpr long kBasisWidth = 1500;                        // wide enough for "Gross Handicap"

using platform::qs;

void readOnly(platform::CellStyle& s) {
  s.locked = true;
  s.backColour = kReadOnlyBack;
}

}  // namespace

// The order matters. Teams are loaded once here, whereas players are loaded by
// FlightTypeCombo_Click, which needs the basis list filled and its index set.
FlightDialog::FlightDialog(model::DataContext& data, FlightKind kind, QWidget* parent)
    : QDialog(parent), data_(data), kind_(kind), table_(kind) {
  const bool players = kind_ == FlightKind::Players;
  setObjectName(players ? "FlightPlayers" : "FlightTeams");
  setWindowTitle("Flight");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  buildControls();

  model::TournamentClass& tournament = data_.tournament();
  const int round = tournament.ActiveRound();
  const int storedFlights = players ? tournament.NumFlights() : tournament.NumTeamFlights();
  if (!players) loadRows();
  table_.setFlights(storedFlights);
  // The list starts at 1 flight, so the index is one less than the count: 4 flights are index 3.
  NumFlights->setCurrentIndex(storedFlights - 1);
  for (const std::string& item : basisItems(kind_, round)) FlightTypeCombo->addItem(qs(item));
  const int stored = players ? tournament.PlayerFlightsDeterminedBy() : tournament.TeamFlightsDeterminedBy();
  FlightTypeCombo->setCurrentIndex(shownBasis(kind_, stored, round));
  // Setting the index in code does not emit activated, so the handler is called directly to fill
  // the table and both grids.
  FlightTypeCombo_Click();
  // The stored limits go in after the handler has refreshed the ranges, so that the grid opens
  // with them. The tournament numbers flights from 1, the table from 0.
  for (int i = 0; i < table_.flights(); ++i) {
    const float high = players ? tournament.PlayerFlightRange(i + 1) : tournament.TeamFlightRange(i + 1);
    table_.setHigh(i, platform::Format(high, "0.00"));
  }
  showRanges();
  // The activated signal comes only from the user's choice, so filling the lists in code never
  // starts a recalculation.
  connect(FlightTypeCombo, &QComboBox::activated, this, &FlightDialog::FlightTypeCombo_Click);
  connect(NumFlights, &QComboBox::activated, this, &FlightDialog::NumFlights_Click);
  // Teams have no such list and the pointer stays null.
  if (ComboSex) connect(ComboSex, &QComboBox::activated, this, &FlightDialog::ComboSex_Click);
  shared::ApplyFonts(this);
}

// The grids and the settings are created first because the layouts below place them. Only the
// AutoFlight button is kept as a member, since its handler switches it off and on.
void FlightDialog::buildControls() {
  const bool players = kind_ == FlightKind::Players;
  const char* what = players ? "player" : "team";

  buildFlightGrid();
  buildRangeGrid();
  QGridLayout* settings = buildSettings();

  auto button = [this](const char* name, const QString& caption) { return dialogButton(this, name, caption); };
  AutoFlight = button("AutoFlight", "Automatically set ranges above...");
  auto* update =
      button("UpdateFlightsfromRangeTable", QString("Update %1's flights using 'Flight Ranges' above").arg(what));
  auto* equal = button("AutoFlightEqual", QString("Ignore ranges...put equal number of %1s in each flight").arg(what));
  auto* manual =
      button("FlightManual", players ? "Change Selected Player(s) Flight" : "Change Selected Team(s) Flight");
  auto* ok = button("OKButton", "OK");
  auto* cancel = button("CancelButton", "Cancel");
  auto* help = button("Help", "Help");
  help->setToolTip("Help");
  connect(AutoFlight, &QPushButton::clicked, this, &FlightDialog::AutoFlight_Click);
  connect(update, &QPushButton::clicked, this, &FlightDialog::UpdateFlightsfromRangeTable_Click);
  connect(equal, &QPushButton::clicked, this, &FlightDialog::AutoFlightEqual_Click);
  connect(manual, &QPushButton::clicked, this, &FlightDialog::FlightManual_Click);
  connect(ok, &QPushButton::clicked, this, &FlightDialog::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &FlightDialog::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  auto* left = new QVBoxLayout;
  RowsLabel = new platform::TextLabel(players ? "Players" : "Teams", this);
  left->addWidget(RowsLabel);
  left->addWidget(FGrid, 1);
  auto* right = new QVBoxLayout;
  right->addLayout(settings);
  right->addWidget(new platform::TextLabel("Flight Ranges", this));
  right->addWidget(RGrid, 1);
  for (QPushButton* b : {AutoFlight, update, equal, manual}) right->addWidget(b);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  for (QPushButton* b : {ok, cancel, help}) closing->addWidget(b);
  right->addLayout(closing);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);
}

// The players' (or teams') grid with their flights; a double click, right click or Enter
// changes the flight of the selected rows.
void FlightDialog::buildFlightGrid() {
  const bool players = kind_ == FlightKind::Players;
  fGrid_.SetMaxCols(kLastValueColumn);
  fGrid_.SetDisplayRowHeaders(false);
  fGrid_.SetRowHeight(0, 450);
  fGrid_.SetColWidth(0, 0);
  // The hidden column 0 carries each row's key.
  fGrid_.SetColHidden(0, true);
  fGrid_.SetColWidth(1, 700);
  fGrid_.SetColWidth(2, 2000);
  fGrid_.SetText(1, 0, "Flight");
  fGrid_.SetText(2, 0, players ? "Player" : "Team");
  // Centres and locks all columns; the next call then moves only the name column back to the left.
  // Swapping the two would lose the left alignment.
  fGrid_.applyStyle(platform::GridRange::cols(1, kLastValueColumn), [](platform::CellStyle& s) {
    s.hAlign = platform::HAlign::Centre;
    s.locked = true;
  });
  fGrid_.applyStyle(platform::GridRange::cols(2, 2), [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Left; });
  for (long col = kFirstValueColumn; col <= kLastValueColumn; ++col) fGrid_.SetColItemData(col, 1);
  FGrid = new platform::GridView(fGrid_, this);
  FGrid->setObjectName("FGrid");
  FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FGrid->setMinimumSize(platform::twipsToPixels(700 + 2000 + kBasisWidth + 500), platform::twipsToPixels(6000));
  // Row 0 is the header, and a click there must not open the prompt for the selected rows.
  connect(FGrid, &platform::GridView::DblClick, this, [this](long, long row) {
    if (row >= 1) FlightManual_Click();
  });
  connect(FGrid, &platform::GridView::RightClick, this, [this](long, long row) {
    if (row >= 1) FlightManual_Click();
  });
  // Both the main Enter key and the one on the number pad count. Other keys are left to the grid.
  connect(FGrid, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    *swallow = true;
    FlightManual_Click();
  });
}

void FlightDialog::buildRangeGrid() {
  const bool players = kind_ == FlightKind::Players;
  rGrid_.SetMaxCols(4);
  rGrid_.SetDisplayRowHeaders(false);
  rGrid_.SetRowHeight(0, 450);
  const char* rangeHeaders[] = {"Flight", players ? "# Players" : "# Teams", "Low Range", "High Range"};
  const long rangeWidths[] = {700, 1000, 1200, 1200};
  for (long col = 1; col <= 4; ++col) {
    rGrid_.SetText(col, 0, rangeHeaders[col - 1]);
    rGrid_.SetColWidth(col, rangeWidths[col - 1]);
  }
  rGrid_.applyStyle(platform::GridRange::cols(1, 4),
                    [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
  // Flight, count and low limit are worked out by the table and locked; the high limit is the only
  // column to type in.
  rGrid_.applyStyle(platform::GridRange::cols(1, 3), readOnly);
  rGrid_.applyStyle(platform::GridRange::cols(4, 4), [](platform::CellStyle& s) { s.maxEditLen = 10; });
  RGrid = new platform::GridView(rGrid_, this);
  RGrid->setObjectName("RGrid");
  RGrid->setMinimumSize(platform::twipsToPixels(4500), platform::twipsToPixels(3200));
  // While showRanges writes the cells, showing_ keeps those writes from being taken for edits,
  // which would call showRanges again from within itself.
  connect(RGrid, &platform::GridView::EditChange, this, [this](long col, long) {
    if (col == 4 && !showing_) RGrid_Change();
  });
}

QGridLayout* FlightDialog::buildSettings() {
  auto* settings = new QGridLayout;
  if (kind_ == FlightKind::Players) {
    ComboSex = new QComboBox(this);
    ComboSex->setObjectName("ComboSex");
    // The order must match the values of SexFilter, because loadRows casts the list index straight
    // to it.
    ComboSex->addItems({"Men & Ladies", "Men only", "Ladies only"});
    settings->addWidget(ComboSex, 0, 1);
  }
  settings->addWidget(new platform::TextLabel("Determine flights using", this), 1, 0);
  FlightTypeCombo = new QComboBox(this);
  FlightTypeCombo->setObjectName("FlightTypeCombo");
  FlightTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  settings->addWidget(FlightTypeCombo, 1, 1);
  settings->addWidget(new platform::TextLabel("Number of flights (1-26)", this), 2, 0);
  NumFlights = new QComboBox(this);
  NumFlights->setObjectName("NumFlights");
  for (int i = 1; i <= kMaxFlights; ++i) NumFlights->addItem(QString::number(i));
  settings->addWidget(NumFlights, 2, 1, Qt::AlignLeft);
  return settings;
}

// An empty list has index -1, which is read here as the first basis.
int FlightDialog::chosenBasis() const { return std::max(FlightTypeCombo->currentIndex(), 0); }
// Turns the index back into a count, index 3 being 4 flights. With nothing selected the result is
// 0.
int FlightDialog::chosenFlights() const { return NumFlights->currentIndex() + 1; }

// Replaces the table's rows and leaves both grids as they are, so a caller has to show them
// afterwards. Players depend on the filter and the basis, teams on neither. The title gives the
// number of rows loaded.
void FlightDialog::loadRows() {
  if (kind_ == FlightKind::Players) {
    const auto filter = static_cast<SexFilter>(std::max(ComboSex->currentIndex(), 0));
    table_.rows() = loadFlightPlayers(data_, filter, chosenBasis());
  } else {
    table_.rows() = loadFlightTeams(data_);
  }
  const std::string what = kind_ == FlightKind::Players ? " players" : " teams";
  setWindowTitle(qs("Flight " + std::to_string(table_.rows().size()) + what));
}

// The grid keeps every value column and shows just the one the flights are based on. It reads the
// table's basis column, so setBasisColumn has to run first.
void FlightDialog::showBasisColumn() {
  const std::vector<std::string> headers = valueHeaders(kind_, chosenBasis(), data_.tournament().ActiveRound());
  for (long col = kFirstValueColumn; col <= kLastValueColumn; ++col) {
    fGrid_.SetText(col, 0, headers[static_cast<std::size_t>(col - kFirstValueColumn)]);
    const bool shown = col == table_.basisColumn();
    fGrid_.SetColWidth(col, shown ? kBasisWidth : 0);
    fGrid_.SetColHidden(col, !shown);
  }
}

// Grid row r shows rows()[r - 1]. FlightManual_Click turns selected grid rows back into table rows
// by the same rule, so after any sort or reload the grid must be filled again before the user can
// select.
void FlightDialog::showRows() {
  const std::vector<FlightRow>& rows = table_.rows();
  fGrid_.SetReDraw(false);
  fGrid_.SetMaxRows(static_cast<long>(rows.size()));
  for (long r = 1; r <= fGrid_.MaxRows(); ++r) {
    const FlightRow& row = rows[static_cast<std::size_t>(r - 1)];
    fGrid_.SetRowHeight(r, 225);
    fGrid_.SetText(0, r, std::to_string(row.key));
    fGrid_.SetText(1, r, row.letter);
    fGrid_.SetText(2, r, row.name);
    for (long col = kFirstValueColumn; col <= kLastValueColumn; ++col)
      fGrid_.SetText(col, r, row.values[static_cast<std::size_t>(col - kFirstValueColumn)]);
  }
  fGrid_.SetReDraw(true);
}

// Fills the range grid and also rewrites the letters in the row grid. A handler that changes
// letters but not the order of the rows therefore needs no showRows.
void FlightDialog::showRanges() {
  showing_ = true;
  const std::vector<FlightRange>& ranges = table_.ranges();
  rGrid_.SetMaxRows(static_cast<long>(ranges.size()));
  for (long r = 1; r <= rGrid_.MaxRows(); ++r) {
    const FlightRange& range = ranges[static_cast<std::size_t>(r - 1)];
    rGrid_.SetText(1, r, range.letter);
    rGrid_.SetText(2, r, std::to_string(range.count));
    rGrid_.SetText(3, r, range.low);
    rGrid_.SetText(4, r, range.high);
  }
  showing_ = false;
  // The letters may have changed with the table.
  for (long r = 1; r <= fGrid_.MaxRows() && r <= static_cast<long>(table_.rows().size()); ++r)
    fGrid_.SetText(1, r, table_.rows()[static_cast<std::size_t>(r - 1)].letter);
}

// New rows need new ranges, and the letters are then assigned from these. The second refresh
// follows because the count per flight depends on the letters just given.
void FlightDialog::ComboSex_Click() {
  loadRows();
  table_.refreshRanges(true);
  table_.assignFlightsFromRanges();
  table_.refreshRanges(true);
  showRows();
  showRanges();
}

// Players are loaded again because their loader takes the basis. The basis column is set before it
// is shown and sorted by, since both steps read it. Letters are kept here, not reassigned from the
// ranges.
void FlightDialog::FlightTypeCombo_Click() {
  if (kind_ == FlightKind::Players) loadRows();
  table_.setBasisColumn(basisColumn(kind_, chosenBasis()));
  showBasisColumn();
  table_.sortByBasis();
  table_.refreshRanges(true);
  showRows();
  showRanges();
  // Sorting has moved the rows, so an old selection would now cover different ones; it goes back
  // to the first row.
  fGrid_.selectBlock(platform::GridRange::rows(1, 1));
  fGrid_.SetActiveCell(1, 1);
}

// The flight count must be in the table before the ranges are refreshed, as there is one range per
// flight. The order of the rows does not change, so showRanges is enough.
void FlightDialog::rebuildTable() {
  table_.setFlights(chosenFlights());
  table_.refreshRanges(true);
  table_.assignFlightsFromRanges();
  table_.refreshRanges(true);
  showRanges();
}

// The signal also comes when the present number is picked again. Returning early then keeps
// letters set by hand, which rebuildTable would assign anew from the ranges.
void FlightDialog::NumFlights_Click() {
  if (kind_ == FlightKind::Teams) {
    model::TournamentClass& tournament = data_.tournament();
    if (chosenFlights() == tournament.NumTeamFlights()) return;
    tournament.SetNumTeamFlights(chosenFlights());
  } else if (chosenFlights() == table_.flights()) {
    return;
  }
  rebuildTable();
}

void FlightDialog::AutoFlight_Click() {
  if (kind_ == FlightKind::Players) AutoFlight->setEnabled(false);
  table_.autoRanges();
  showRows();
  showRanges();
  AutoFlight->setEnabled(true);
}

// Uses the limits as they stand in the table. The letters reach the row grid through showRanges.
void FlightDialog::UpdateFlightsfromRangeTable_Click() {
  table_.assignFlightsFromRanges();
  table_.refreshRanges(false);
  showRanges();
}

void FlightDialog::AutoFlightEqual_Click() {
  table_.equalSplit();
  showRows();
  showRanges();
}

// Offers the active row's letter as the default, or nothing when no data row is active, but the
// answer applies to all selected rows. An answer without a value is read as empty text, and a
// result that is neither a move nor invalid changes nothing.
void FlightDialog::FlightManual_Click() {
  const std::string last = table_.lastLetter();
  const long active = fGrid_.ActiveRow();
  const std::string current = active >= 1 && active <= fGrid_.MaxRows() ? fGrid_.Text(1, active) : "";
  const std::string what = kind_ == FlightKind::Players ? "player(s)" : "team(s)";
  const std::optional<std::string> answer =
      platform::prompter().input({.prompt = "Type the flight (A-" + last + ") you want the selected " + what + " in.",
                                  .title = "Type in flight.",
                                  .defaultText = current});
  const ManualFlightAnswer read = table_.readManualAnswer(answer.value_or(""));
  if (read.kind == ManualFlightAnswer::Kind::Move) {
    std::vector<std::size_t> selected;
    // Grid rows count from 1 and table rows from 0, so grid row 5 becomes index 4; the header row
    // is left out.
    for (long row : fGrid_.selectedRows())
      if (row >= 1) selected.push_back(static_cast<std::size_t>(row - 1));
    table_.moveRows(selected, read.letter);
    showRanges();
  } else if (read.kind == ManualFlightAnswer::Kind::Invalid) {
    platform::prompter().message({.text = invalidFlightLetterMessage(last),
                                  .title = "Not a valid flight letter",
                                  .icon = platform::MessageIcon::Information,
                                  .defaultButton = std::nullopt});
  }
  // Returns the focus to the rows after the prompt, whatever the answer, so that the keyboard goes
  // on working there.
  FGrid->setFocus();
}

// Takes over the high limits of all flights, not just the edited one, before correctRanges runs.
// The correction may alter other cells, so the whole range grid is written again.
void FlightDialog::RGrid_Change() {
  for (long r = 1; r <= rGrid_.MaxRows(); ++r) table_.setHigh(static_cast<int>(r - 1), rGrid_.Text(4, r));
  table_.correctRanges();
  showRanges();
}

void FlightDialog::OKButton_Click() {
  // Rows, flight count and basis are stored together, before the dialog closes.
  storeFlights(data_, table_, chosenFlights(), chosenBasis());
  accept();
}

void FlightDialog::CancelButton_Click() {
  // Without the confirmation the dialog stays open with the table unchanged. The qualified name
  // calls the base class directly, past any override of reject in this class.
  if (cancelChangesConfirmed()) QDialog::reject();
}

}  // namespace kr::pairings::ui
