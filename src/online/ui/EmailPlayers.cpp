/*
 * Lets the user pick who gets the e-mail, in a grid filled from LoadRecipients(). Each toggled
 * flag or edited address is stored at once under the guid in the hidden fourth column, so there is
 * no save step and Close discards nothing. The two e-mail buttons leave their outcome in
 * playersToEmail_, either the word Selected or a single guid, and hide the dialog. Loading depends
 * on dataPath_ and rosterGuid_, which the constructor does not take, so they must be set before
 * Form_Load().
 */
#include "online/ui/EmailPlayers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/email/EmailPlayersRules.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

constexpr int kHelpContext = 1176;
constexpr long kWidths[] = {1400, 2100, 3550, 1};
constexpr const char* kHeadings[] = {"Send Email to this Player?", "Player", "Email", ""};
// Grid columns count from 1, while kWidths and kHeadings count from 0 and are read with c - 1. A
// new or moved column has to change in all three places.
constexpr long kSendCol = 1, kPlayerCol = 2, kEmailCol = 3, kGuidCol = 4;

bool yesNo(const std::string& text, const std::string& title) {
  return platform::showMessage(text, title, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
         platform::MessageResult::Yes;
}

}  // namespace

EmailPlayers::EmailPlayers(QWidget* parent) : QDialog(parent), grid_(4, 0) {
  setObjectName("EmailPlayers");
  setWindowTitle("Select Players to Email");
  setModal(true);
  view_ = new platform::GridView(grid_, this);
  view_->setObjectName("Grid1");
  auto* label = new QLabel(
      "Double-click or press spacebar to select/unselect a player.\nDouble-click Email to edit email.", this);
  auto* selectAll = new QPushButton("Select All Players", this);
  auto* unselectAll = new QPushButton("UnSelect All Players", this);
  auto* emailSelected = new QPushButton("Email all &SELECTED players", this);
  emailOne_ = new QPushButton("Email only ", this);
  auto* close = new QPushButton("Close", this);
  auto* help = new QPushButton("Help", this);
  for (auto* b : {selectAll, unselectAll, emailSelected, emailOne_, close, help}) b->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  for (auto* b : {selectAll, unselectAll, emailSelected, emailOne_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);

  connect(selectAll, &QPushButton::clicked, this, &EmailPlayers::SelectAll_Click);
  connect(unselectAll, &QPushButton::clicked, this, &EmailPlayers::UnSelectAll_Click);
  connect(emailSelected, &QPushButton::clicked, this, &EmailPlayers::EmailSelected_Click);
  connect(emailOne_, &QPushButton::clicked, this, &EmailPlayers::EmailOne_Click);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  connect(view_, &platform::GridView::Click, this, [this](long, long row) { showActiveRow(row); });
  connect(view_, &platform::GridView::KeyUp, this, [this](int, int) { showActiveRow(grid_.ActiveRow()); });
  // The email column is left out because a double-click there starts editing the address.
  connect(view_, &platform::GridView::DblClick, this, [this](long col, long row) {
    if (col == kSendCol || col == kPlayerCol) toggleRow(row);
  });
  // In the email column Space is passed on, as it may be typed into the address. Elsewhere it is
  // swallowed, so the grid does not also act on it.
  connect(view_, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key != Qt::Key_Space || grid_.ActiveCol() == kEmailCol) return;
    *swallow = true;
    toggleRow(grid_.ActiveRow());
  });
  connect(view_, &platform::GridView::EditChange, this, &EmailPlayers::addressEdited);

  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(7600), platform::twipsToPixels(6000));
}

// False means the roster could not be loaded; fill() has then already told the user.
bool EmailPlayers::Form_Load() { return fill(FlagMode::Keep); }

// The mode goes to LoadRecipients() and the whole grid is rebuilt from the rows it returns, so
// selecting or unselecting everyone needs no loop over the grid here.
bool EmailPlayers::fill(FlagMode mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto rows = LoadRecipients(dataPath_, rosterGuid_, mode);
  // Override cursors stack, so each set needs its restore. It is done before the check below, or
  // the message box would appear under the wait cursor.
  QApplication::restoreOverrideCursor();
  // No value means the list is not available: the grid keeps its old rows. A list with no rows is
  // different; it passes and gives an empty grid and true.
  if (!rows) {
    platform::showMessage("Players list not yet avialable, try again in a few seconds.", "",
                          platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return false;
  }
  grid_.SetReDraw(false);
  grid_.SetMaxRows(static_cast<long>(rows->size()));
  grid_.SetDisplayRowHeaders(false);
  grid_.SetRowHeight(0, 500);
  for (long c = 1; c <= 4; ++c) {
    grid_.SetColWidth(c, kWidths[c - 1]);
    grid_.SetText(c, 0, kHeadings[c - 1]);
  }
  grid_.SetColHidden(kGuidCol, true);
  // The first heading takes two lines of the tall heading row.
  grid_.applyStyle(platform::GridRange::cell(kSendCol, 0), [](platform::CellStyle& s) { s.multiLine = true; });
  grid_.applyStyle(platform::GridRange::cols(kSendCol, kPlayerCol),
                   [](platform::CellStyle& s) { s.type = platform::CellType::Static; });
  grid_.applyStyle(platform::GridRange::cols(kSendCol, kSendCol),
                   [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    const RecipientRow& recipient = (*rows)[i];
    // The flag lives in the cell as text, Yes or empty. toggleRow() tests for empty and
    // EmailSelected_Click() for Yes, so a changed wording must suit both.
    grid_.SetText(kSendCol, row, recipient.send ? "Yes" : "");
    grid_.SetText(kPlayerCol, row, recipient.player);
    grid_.SetText(kEmailCol, row, recipient.email);
    grid_.SetText(kGuidCol, row, recipient.guid);
  }
  grid_.SetReDraw(true);
  if (grid_.MaxRows() > 0) {
    // Starts in the player column, where Space toggles the row; in the email column the key
    // handler would leave it alone.
    grid_.SetActiveCell(kPlayerCol, 1);
    showActiveRow(1);
  }
  return true;
}

// Keeps the caption of the single-player button in step with the active row, which is the one
// EmailOne_Click() uses, and gives the keyboard back to the grid.
void EmailPlayers::showActiveRow(long row) {
  if (row < 1 || row > grid_.MaxRows()) return;
  emailOne_->setText(platform::qs("Email only " + grid_.Text(kPlayerCol, row)));
  view_->setFocus();
}

// The new flag is the opposite of the cell: an empty cell becomes Yes and true is stored, a Yes
// becomes empty and false is stored.
void EmailPlayers::toggleRow(long row) {
  if (row < 1 || row > grid_.MaxRows()) return;
  const bool send = grid_.Text(kSendCol, row).empty();
  grid_.SetText(kSendCol, row, send ? "Yes" : "");
  StoreSendFlag(dataPath_, grid_.Text(kGuidCol, row), send);
}

void EmailPlayers::addressEdited(long col, long row) {
  if (col != kEmailCol || row < 1 || row > grid_.MaxRows()) return;
  // The cell is overwritten with what StoreEmailAddress() returns, so the grid shows that result
  // and not simply the typed text.
  grid_.SetText(kEmailCol, row, StoreEmailAddress(dataPath_, grid_.Text(kGuidCol, row), grid_.Text(kEmailCol, row)));
}

void EmailPlayers::SelectAll_Click() {
  if (yesNo("Select ALL players to email?", "Select?")) fill(FlagMode::SelectAll);
}

void EmailPlayers::UnSelectAll_Click() {
  if (yesNo("UNSelect ALL players to email?", "UNSelect?")) fill(FlagMode::UnselectAll);
}

// One flagged row is enough, so the loop stops at the first and leaves a marker, not a list of
// players. With none flagged the dialog stays open.
void EmailPlayers::EmailSelected_Click() {
  for (long row = 1; row <= grid_.MaxRows(); ++row) {
    if (!platform::EqualsText(grid_.Text(kSendCol, row), "Yes")) continue;
    playersToEmail_ = "Selected";
    hide();
    return;
  }
  platform::showMessage("No players are selected.  Select at least one player.", "No one selected",
                        platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

// Uses the active row whether or not it is flagged, and leaves its flag unchanged.
void EmailPlayers::EmailOne_Click() {
  const long row = grid_.ActiveRow();
  if (row < 1 || row > grid_.MaxRows()) return;
  playersToEmail_ = grid_.Text(kGuidCol, row);
  hide();
}

}  // namespace kr::online
