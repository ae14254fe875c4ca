/*
 * Shows a players grid beside a matches grid and turns buttons, keys, clicks and drags into
 * sign-ups and removals. These gestures end in SignUpButton_Click or UNSignUpButton_Click, which
 * change the MatchGrid inside changeMatches, so the screen is refreshed once and the active row is
 * shown. A drag carries only the name of the grid it started from; what is moved comes from the
 * grids' own active cells and selection. Closing passes the file path to the derived window's
 * writeMatches. Grid rows and columns count from 1, Qt's model indexes from 0.
 */
#include "pairings/ui/MatchDialog.h"

#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "pairings/MatchGrid.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/RowDragPicture.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"

namespace kr::pairings::ui {

namespace {

constexpr const char* kDragFormat = "application/x-kestrun-match-drag";
constexpr long kGridHeight = 6600;  // twips

// The same text is written when a drag starts and compared when it arrives, so both ends must go
// through this function.
QByteArray dragName(MatchDialog::DragSource source) {
  return source == MatchDialog::DragSource::Players ? "players" : "matches";
}

// Wide enough for the grid's shown columns and its vertical scroll bar.
void sizeGrid(platform::GridView& view) {
  const int width =
      view.horizontalHeader()->length() + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth();
  view.setMinimumSize(width + 2, platform::twipsToPixels(kGridHeight));
}

platform::GridView* makeGrid(platform::GridModel& grid, const char* name, QWidget* parent) {
  auto* view = new platform::GridView(grid, parent);
  view->setObjectName(name);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Typing or double clicking opens no editor; a cell is edited only through an explicit edit()
  // call, as in matchesClicked.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAcceptDrops(true);
  view->viewport()->setAcceptDrops(true);
  return view;
}

}  // namespace

// Builds the views over a grid that must be complete by now, since sizeGrid measures its columns.
// It leaves the matches unread, because writeMatches and the file's format belong to the derived
// class, whose constructor loads them afterwards.
MatchDialog::MatchDialog(std::unique_ptr<MatchGrid> grid, std::filesystem::path file, const char* caption,
                         const char* objectName, const char* matchesLabel, QWidget* parent)
    : QDialog(parent), grid_(std::move(grid)), file_(std::move(file)) {
  setObjectName(objectName);
  setWindowTitle(caption);
  // CustomizeWindowHint drops the default title bar buttons, so the user leaves by Close or Esc,
  // and both save.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  PGrid = makeGrid(grid_->players(), "PGrid", this);
  PGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  MGrid = makeGrid(grid_->matches(), "MGrid", this);
  // Several match slots can be selected and removed in one go, while players are signed up from a
  // single row.
  MGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  sizeGrid(*PGrid);
  sizeGrid(*MGrid);

  auto* signUp = dialogButton(this, "SignUpButton", "--->>");
  auto* remove = dialogButton(this, "UNSignUpButton", "<<---");
  auto* close = dialogButton(this, "CloseButton", "Close");
  QFont bold = close->font();
  bold.setBold(true);
  close->setFont(bold);
  auto* help = dialogButton(this, "Help", "Help");
  help->setToolTip("Help");
  connect(signUp, &QPushButton::clicked, this, &MatchDialog::SignUpButton_Click);
  connect(remove, &QPushButton::clicked, this, &MatchDialog::UNSignUpButton_Click);
  connect(close, &QPushButton::clicked, this, &MatchDialog::CloseButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  connect(PGrid, &platform::GridView::DblClick, this, [this](long, long row) {
    // Row 0 is the header, and a double click there signs nobody up.
    if (row >= 1) SignUpButton_Click();
  });
  connect(PGrid, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return;
    *swallow = true;
    SignUpButton_Click();
  });
  connect(MGrid, &platform::GridView::Click, this, &MatchDialog::matchesClicked);
  connect(MGrid, &platform::GridView::EditChange, this, [this](long col, long row) {
    if (col == kMatchHandicapColumn) grid_->matchHandicapEdited(row);
  });
  for (platform::GridView* view : {PGrid, MGrid}) {
    const DragSource source = view == PGrid ? DragSource::Players : DragSource::Matches;
    connect(view, &platform::GridView::MouseMove, this,
            [this, view, source](int buttons, int shift, long col, long row) {
              // A drag needs a mouse button held down, or Shift while the pointer moves.
              if (buttons == 0 && (shift & platform::GridView::kShift) == 0) return;
              if (col != kMatchHandleColumn || row < 1) return;
              // An empty match slot has nothing to remove, so it cannot be dragged.
              if (source == DragSource::Matches && !grid_->isFilledSlot(row)) return;
              startDrag(*view, row, source);
            });
    // Installed on the viewport, where Qt delivers a view's drag events, and only once both views
    // exist, because eventFilter reads both pointers.
    view->viewport()->installEventFilter(this);
  }

  auto* playersLabel = new platform::TextLabel("Players", this);
  auto* matches = new platform::TextLabel(matchesLabel, this);
  auto* left = new QVBoxLayout;
  left->addWidget(playersLabel);
  left->addWidget(PGrid, 1);
  buttons_ = new QVBoxLayout;
  buttons_->addSpacing(platform::twipsToPixels(600));
  buttons_->addWidget(new platform::TextLabel("Sign Up", this), 0, Qt::AlignHCenter);
  buttons_->addWidget(signUp);
  buttons_->addSpacing(platform::twipsToPixels(200));
  buttons_->addWidget(new platform::TextLabel("Remove", this), 0, Qt::AlignHCenter);
  buttons_->addWidget(remove);
  auto* right = new QVBoxLayout;
  right->addWidget(matches);
  right->addWidget(MGrid, 1);
  auto* grids = new QHBoxLayout;
  grids->addLayout(left);
  grids->addLayout(buttons_);
  grids->addLayout(right, 1);
  bottom_ = new QHBoxLayout;
  bottom_->addStretch();
  bottom_->addWidget(help);
  bottom_->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grids, 1);
  layout->addLayout(bottom_);
}

// Derived constructors use this for loading too, so it may rely only on what the base constructor
// has built.
void MatchDialog::changeMatches(const std::function<void()>& change) {
  platform::GridModel& matches = grid_->matches();
  matches.SetReDraw(false);
  change();
  matches.SetReDraw(true);
  const long row = matches.ActiveRow();
  // With no valid active row, as in an empty grid, the selection and scroll position stay as they
  // are.
  if (row < 1 || row > matches.MaxRows()) return;
  matches.selectBlock(platform::GridRange::rows(row, row));
  // The model counts from 0: active row 5 is model row 4.
  MGrid->scrollTo(MGrid->model()->index(static_cast<int>(row - 1), static_cast<int>(kMatchNameColumn - 1)));
}

void MatchDialog::SignUpButton_Click() {
  changeMatches([this] { grid_->signUp(); });
}

void MatchDialog::UNSignUpButton_Click() {
  changeMatches([this] { grid_->remove(); });
  MGrid->setFocus();
}

void MatchDialog::CloseButton_Click() {
  // A failed save is reported, but the window still closes, with the same Accepted result.
  if (!writeMatches(file_)) {
    platform::prompter().message(
        {.text = "The matches could not be saved in " + file_.string() + ". The file keeps the matches it held before.",
         .title = "Notice",
         .icon = platform::MessageIcon::Warning,
         .defaultButton = std::nullopt});
  }
  // Calls done() and not reject(), which is overridden to come back here and would never end.
  done(QDialog::Accepted);
}

// Only the handicap cell of a filled slot opens for typing; the edit then reaches the grid through
// the EditChange connection.
void MatchDialog::matchesClicked(long col, long row) {
  if (col != kMatchHandicapColumn || !grid_->isFilledSlot(row)) return;
  MGrid->edit(MGrid->model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1)));
}

void MatchDialog::dropOnMatches(long row, DragSource source) {
  if (source != DragSource::Players) return;
  // Makes the drop row active first, so that the sign-up lands there. A drop below the last row
  // arrives as 0 and leaves the active cell where it was.
  if (row >= 1 && row <= grid_->matches().MaxRows()) grid_->matches().SetActiveCell(kMatchNameColumn, row);
  SignUpButton_Click();
}

void MatchDialog::dropOnPlayers(DragSource source) {
  if (source == DragSource::Matches) UNSignUpButton_Click();
}

void MatchDialog::startDrag(platform::GridView& view, long row, DragSource source) {
  auto* data = new QMimeData;
  data->setData(kDragFormat, dragName(source));
  // QDrag takes over the mime data, and Qt deletes the drag object itself after exec(), so neither
  // is deleted here.
  auto* drag = new QDrag(&view);
  drag->setMimeData(data);
  platform::setRowDragPicture(*drag, view, row);
  // Returns only when the drag is over; the drop is handled by dragEvent in the meantime.
  drag->exec(Qt::MoveAction);
}

// Returns true for the drags it handles, which keeps the view's own drag code from running, and
// false for foreign formats and other events.
bool MatchDialog::dragEvent(QWidget* target, QEvent* event) {
  const bool onMatches = target == MGrid->viewport();
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Fits both cases, as QDragEnterEvent derives from QDragMoveEvent.
      auto* move = static_cast<QDragMoveEvent*>(event);
      if (!move->mimeData()->hasFormat(kDragFormat)) return false;
      const bool fromMatches = move->mimeData()->data(kDragFormat) == dragName(DragSource::Matches);
      // A match slot held over the empty space below the match rows shows as refused. Over a match
      // row it is accepted, though dropOnMatches then does nothing with it.
      if (onMatches && fromMatches && MGrid->rowAt(move->position().toPoint().y()) < 0)
        move->ignore();
      else
        move->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasFormat(kDragFormat)) return false;
      const DragSource source = drop->mimeData()->data(kDragFormat) == dragName(DragSource::Matches)
                                    ? DragSource::Matches
                                    : DragSource::Players;
      if (onMatches)
        dropOnMatches(MGrid->rowAt(drop->position().toPoint().y()) + 1, source);
      else
        dropOnPlayers(source);
      drop->acceptProposedAction();
      return true;
    }
    default: return false;
  }
}

// The views go before the grid they show, and their drag filters before them.
MatchDialog::~MatchDialog() {
  // Left to Qt, the child views would be deleted in the QWidget destructor, after the member grid_
  // is gone. The filter comes off first because eventFilter reads the views' pointers.
  for (platform::GridView* view : {PGrid, MGrid}) {
    view->viewport()->removeEventFilter(this);
    delete view;
  }
}

bool MatchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PGrid->viewport() || watched == MGrid->viewport())
    return dragEvent(static_cast<QWidget*>(watched), event) || QDialog::eventFilter(watched, event);
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::pairings::ui
