/*
 * Shows the saved templates in a grid, with the subject in column 1 and the body in a hidden
 * column 2 that feeds the text box. Grid row r stands for the stored template at index r - 1, and
 * deleting relies on that order. Loading only records the subject and accepts the dialog, while
 * the delete commands change the store first and then bring the grid into line. No template store
 * is kept open: each operation makes its own from dataPath_.
 */
#include "online/ui/EmailList.h"

#include <QAction>
#include <algorithm>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/email/EmailPlayersRules.h"
#include "online/email/EmailTemplates.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {
constexpr int kHelpContext = 1174;
}

EmailList::EmailList(const std::filesystem::path& dataPath, QWidget* parent)
    : QDialog(parent), dataPath_(dataPath), grid_(2, 0) {
  setObjectName("EmailList");
  setWindowTitle("Emails");
  setModal(true);
  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu("&File");
  loadAction_ = file->addAction("&Load Email", this, &EmailList::Load_Click);
  deleteAction_ = file->addAction("Delete Email", this, &EmailList::Delete_Click);
  deleteAction_->setShortcut(QKeySequence::Delete);
  deleteAllAction_ = file->addAction("&Delete ALL Emails", this, &EmailList::DeleteAll_Click);
  file->addAction("&Exit", QKeySequence("Ctrl+E"), this, &QDialog::reject);

  view_ = new platform::GridView(grid_, this);
  view_->setObjectName("Grid1");
  body_ = new QPlainTextEdit(this);
  body_->setObjectName("BodyText");
  body_->setReadOnly(true);
  load_ = new QPushButton("&Load Email", this);
  delete_ = new QPushButton("&Delete Email", this);
  auto* cancel = new QPushButton("Cancel", this);
  auto* help = new QPushButton("Help", this);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {load_, delete_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(cancel);
  auto* lists = new QHBoxLayout;
  lists->addWidget(view_, 3);
  lists->addWidget(body_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  connect(load_, &QPushButton::clicked, this, &EmailList::Load_Click);
  connect(delete_, &QPushButton::clicked, this, &EmailList::Delete_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  connect(view_, &platform::GridView::Click, this, [this](long, long row) { showBody(row); });
  // The key release comes after an arrow key has moved the active cell, so ActiveRow() is already
  // the new row.
  connect(view_, &platform::GridView::KeyUp, this, [this](int, int) { showBody(grid_.ActiveRow()); });
  // Load_Click() works on the active row and not on the row clicked, so without this test a
  // double-click on the heading would load whichever template is active.
  connect(view_, &platform::GridView::DblClick, this, [this](long, long row) {
    if (row >= 1) Load_Click();
  });

  // Has to come after the widgets and actions are created, because fill() ends in refresh(), which
  // uses the buttons, the menu actions and body_.
  fill();
  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(11000), platform::twipsToPixels(5200));
}

void EmailList::fill() {
  const std::vector<EmailTemplate> templates = EmailTemplates(dataPath_).templates();
  grid_.SetReDraw(false);
  grid_.SetMaxRows(static_cast<long>(templates.size()));
  grid_.SetDisplayRowHeaders(false);
  grid_.SetRowHeight(0, 400);
  grid_.SetColWidth(1, 6500);
  grid_.SetText(1, 0, "Email");
  grid_.SetColHidden(2, true);
  grid_.applyStyle(platform::GridRange::cols(1, 2),
                   [](platform::CellStyle& s) { s.type = platform::CellType::Static; });
  for (std::size_t i = 0; i < templates.size(); ++i) {
    grid_.SetText(1, static_cast<long>(i) + 1, templates[i].subject);
    grid_.SetText(2, static_cast<long>(i) + 1, templates[i].body);
  }
  grid_.SetReDraw(true);
  refresh();
}

// Runs after every fill and confirmed delete. With no templates left it hides the load and delete
// commands and empties the body; otherwise it settles on a valid active row and shows its body.
void EmailList::refresh() {
  const bool any = grid_.MaxRows() > 0;
  for (QAction* action : {loadAction_, deleteAction_, deleteAllAction_}) action->setVisible(any);
  load_->setVisible(any);
  delete_->setVisible(any);
  if (!any) {
    body_->clear();
    return;
  }
  // Deleting the last row can leave the active row past the end: with 5 rows and row 5 deleted, 5
  // is clamped to 4, and a 0 becomes 1. std::clamp needs an upper bound of at least 1, which the
  // return above ensures.
  const long row = std::clamp(grid_.ActiveRow(), 1L, grid_.MaxRows());
  grid_.SetActiveCell(1, row);
  showBody(row);
}

void EmailList::showBody(long row) {
  if (row < 1 || row > grid_.MaxRows()) return;
  body_->setPlainText(platform::qs(grid_.Text(2, row)));
}

void EmailList::Load_Click() {
  const long row = grid_.ActiveRow();
  if (row < 1 || row > grid_.MaxRows()) return;
  openEmail_ = grid_.Text(1, row);
  accept();
}

// Deletes by position, so row 3 removes index 2 of the store. The grid row goes only when
// DeleteAt() reports success, which keeps rows and indexes matched without a reload.
void EmailList::Delete_Click() {
  const long row = grid_.ActiveRow();
  if (row < 1 || row > grid_.MaxRows()) return;
  if (platform::showMessage("Delete this email?", "Delete", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageResult::Yes)
    return;
  // The chosen row goes, also when another template has the same subject.
  if (EmailTemplates(dataPath_).DeleteAt(static_cast<std::size_t>(row - 1))) grid_.DeleteRows(row, 1);
  refresh();
}

void EmailList::DeleteAll_Click() {
  const std::string answer =
      platform::inputBox("Type 'YES' below to delete ALL saved email templates.", "Delete ALL?", "NO");
  if (!ConfirmsDeleteAll(answer)) return;
  EmailTemplates(dataPath_).DeleteAll();
  // Reads the store again instead of just emptying the grid, so the list shows what is really left
  // there.
  fill();
}

}  // namespace kr::online
