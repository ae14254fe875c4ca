/*
 * Lists the views stored in a folder and lets the user load, create, edit or delete one. The
 * outcome is left in tag_: the name of the picked view, or "CANCEL". Creating and editing run a
 * nested builder dialog, and after that or a deletion the folder is listed again, so the grid
 * follows the files. The dialog has two states, the normal buttons or the panel for naming a new
 * view, and showNewPanel() switches between them.
 */
#include "reports/ui/GridLoadList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "reports/editors/LayoutNames.h"
#include "reports/editors/ViewList.h"
#include "reports/ui/BuilderPrompts.h"
#include "reports/ui/GridBuildList.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {
namespace {

using platform::qs;

}  // namespace

GridLoadList::GridLoadList(std::filesystem::path dataFolder, const ColumnValueSource* source, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), source_(source) {
  setObjectName("GridLoadList");
  setWindowTitle("Views");
  auto* layout = new QVBoxLayout(this);

  Grid1 = new QTableWidget(0, 3, this);
  Grid1->setObjectName("Grid1");
  Grid1->setHorizontalHeaderLabels({"Columns", "  Views", "Style"});
  QFont bold = Grid1->horizontalHeader()->font();
  bold.setBold(true);
  Grid1->horizontalHeader()->setFont(bold);
  Grid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid1->verticalHeader()->hide();
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells must stay read-only, because activeName() takes the view's name from the cell text and
  // uses it to load, edit or delete.
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setColumnWidth(0, platform::twipsToPixels(1000));
  Grid1->setColumnWidth(1, platform::twipsToPixels(5000));
  // The style is filled in for each row but kept out of sight.
  Grid1->setColumnHidden(2, true);
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->installEventFilter(this);
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { LoadButton_Click(); });
  layout->addWidget(Grid1, 1);

  FolderLabel = new platform::TextLabel(this);
  FolderLabel->setObjectName("FolderLabel");
  FolderLabel->setWordWrap(true);
  FolderLabel->setText("Views in: " + qs(dataFolder_.string()));
  layout->addWidget(FolderLabel);

  // Auto-default is off so that focus alone never makes a button the target of Enter; listViews()
  // picks the default button explicitly.
  auto makeButton = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  buttonPanel_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(buttonPanel_);
  buttons->setContentsMargins(0, 0, 0, 0);
  LoadButton = makeButton("LoadButton", "&Load \\ Use View");
  auto* newButton = makeButton("NewButton", "&New View");
  EditButton = makeButton("EditButton", "&Edit View");
  DeleteButton = makeButton("DeleteButton", "&Delete View");
  auto* cancel = makeButton("CancelButton", "Cancel");
  auto* help = makeButton("Help", "Help");
  for (QPushButton* b : {LoadButton, newButton, EditButton, DeleteButton}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addWidget(buttonPanel_);
  connect(LoadButton, &QPushButton::clicked, this, &GridLoadList::LoadButton_Click);
  connect(newButton, &QPushButton::clicked, this, &GridLoadList::NewButton_Click);
  connect(EditButton, &QPushButton::clicked, this, &GridLoadList::EditButton_Click);
  connect(DeleteButton, &QPushButton::clicked, this, &GridLoadList::DeleteButton_Click);
  connect(cancel, &QPushButton::clicked, this, &GridLoadList::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  NewFrame = new QGroupBox("Create a View", this);
  NewFrame->setObjectName("NewFrame");
  auto* newLayout = new QHBoxLayout(NewFrame);
  newLayout->addWidget(new platform::TextLabel("View Name", NewFrame));
  ViewName = new QLineEdit(NewFrame);
  ViewName->setObjectName("ViewName");
  useNameBoxRules(ViewName);
  newLayout->addWidget(ViewName, 1);
  auto* ok = makeButton("NewOK", "&OK");
  auto* newCancel = makeButton("NewCancel", "&Cancel");
  newLayout->addWidget(ok);
  newLayout->addWidget(newCancel);
  connect(ok, &QPushButton::clicked, this, &GridLoadList::NewOK_Click);
  connect(ViewName, &QLineEdit::returnPressed, this, &GridLoadList::NewOK_Click);
  connect(newCancel, &QPushButton::clicked, this, [this] { showNewPanel(false); });
  layout->addWidget(NewFrame);
  NewFrame->hide();

  resize(platform::twipsToPixels(7000), 420);
  shared::ApplyFonts(this);
}

void GridLoadList::showEvent(QShowEvent* event) {
  // Starting from "CANCEL" means that only LoadButton_Click() can leave a view's name behind. A
  // dialog shown a second time does not keep the earlier pick.
  tag_ = "CANCEL";
  showNewPanel(false);
  listViews();
  QDialog::showEvent(event);
}

// Offers to remove each view that could not be read, then rebuilds the grid from the same listing
// and selects the first row.
void GridLoadList::listViews() {
  // The qualifier is needed: inside the class the plain name would find this method instead of the
  // namespace function.
  ViewListing listing = reports::listViews(dataFolder_, fileExtension_);
  for (const std::string& name : listing.unreadable) {
    const auto answer = platform::prompter().message(
        {.text =
             "View Layout '" + name + "' is invalid, and cannot be loaded.  Click YES to remove it from the system.",
         .title = "Problem listing a view layout",
         .buttons = platform::MessageButtons::YesNo,
         .icon = platform::MessageIcon::Critical,
         .defaultButton = std::nullopt});
    // Answering No keeps the file, so the question comes up again at the next listing if the view
    // is still unreadable.
    if (answer == platform::MessageResult::Yes) removeViewFile(dataFolder_, name, fileExtension_);
  }
  Grid1->setRowCount(static_cast<int>(listing.rows.size()));
  for (int r = 0; r < Grid1->rowCount(); ++r) {
    const ViewRow& row = listing.rows[static_cast<std::size_t>(r)];
    auto* columns = new QTableWidgetItem(qs(row.columns));
    columns->setTextAlignment(Qt::AlignCenter);
    // The grid owns its items, and setting a new one deletes the one it replaces, so refilling
    // does not leak.
    Grid1->setItem(r, 0, columns);
    Grid1->setItem(r, 1, new QTableWidgetItem(qs(row.name)));
    Grid1->setItem(r, 2, new QTableWidgetItem(qs(row.style)));
  }
  const bool any = Grid1->rowCount() > 0;
  // An empty folder leaves only New, Cancel and Help, as the other three buttons need a row to act
  // on.
  for (QPushButton* b : {LoadButton, EditButton, DeleteButton}) b->setVisible(any);
  if (any) Grid1->setCurrentCell(0, 1);
  LoadButton->setDefault(any);
  Grid1->setFocus();
}

// With no current row the grid returns no item, and the name comes back empty.
std::string GridLoadList::activeName() const {
  const QTableWidgetItem* item = Grid1->item(Grid1->currentRow(), 1);
  return item ? item->text().toStdString() : std::string();
}

void GridLoadList::LoadButton_Click() {
  if (Grid1->currentRow() < 0 || Grid1->rowCount() == 0) {
    platform::showMessage("Select View to load.", "Load View");
    return;
  }
  // The name is stored before accept(), which ends the modal loop and hands control back to the
  // caller.
  tag_ = activeName();
  accept();
}

// Disabling the grid while a name is typed keeps the selection from changing and its Enter and
// Insert keys from acting. The name box is cleared on opening, so text from an abandoned attempt
// does not return.
void GridLoadList::showNewPanel(bool shown) {
  NewFrame->setVisible(shown);
  buttonPanel_->setVisible(!shown);
  Grid1->setEnabled(!shown);
  if (shown) {
    ViewName->clear();
    ViewName->setFocus();
  }
}

void GridLoadList::NewButton_Click() {
  // No is the default answer, so a stray Enter does not start a new view.
  if (platform::prompter().message({.text = "Create a new View?",
                                    .title = "New View",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .icon = platform::MessageIcon::Question,
                                    .defaultButton = platform::MessageResult::No}) != platform::MessageResult::Yes)
    return;
  showNewPanel(true);
}

void GridLoadList::NewOK_Click() {
  // The checks and the builder all use this converted name, not the raw text. Each refusal below
  // returns with the panel still open, so the user can correct what was typed.
  const std::string name = typedLayoutName(ViewName->text().toStdString());
  if (name.empty()) {
    platform::showMessage("You did not enter a name for your View.", "Notice");
    return;
  }
  if (!isAcceptableLayoutName(name, fileExtension_, "")) {
    tell(kNameRefusedNotice);
    return;
  }
  // An existing view is not replaced from here; the user has to delete it first or pick another
  // name.
  if (viewFileExists(dataFolder_, name, fileExtension_)) {
    tell("First DELETE View " + name + "\rif you what to replace it.", "Can't replace View");
    return;
  }
  // The panel closes before the builder opens, so the grid is enabled again by the time
  // listViews() gives it the focus.
  showNewPanel(false);
  openBuilder("NEW", name);
}

void GridLoadList::EditButton_Click() {
  if (Grid1->currentRow() < 0) return;
  openBuilder("EDIT", activeName());
}

// The setters and the name must come before exec(), because the builder reads them when it is
// first shown.
void GridLoadList::openBuilder(const std::string& tag, const std::string& name) {
  GridBuildList builder(dataFolder_, source_, this);
  builder.SetListType(listType_);
  builder.SetFileExtension(fileExtension_);
  builder.SetTag(tag);
  builder.ListName->setText(qs(name));
  builder.exec();
  // The list is refreshed whatever exec() returned: a builder left through Cancel may still have
  // saved its view, and then reports Rejected.
  listViews();
}

void GridLoadList::DeleteButton_Click() {
  if (Grid1->currentRow() < 0) {
    platform::showMessage("Select View to delete.", "DELETE View");
    return;
  }
  const std::string name = activeName();
  // Permanent views are refused before the confirmation is asked, so their files are never removed
  // by this button.
  if (isPermanentName(name)) {
    platform::showMessage("This is a permanent system view and cannot be deleted.", "Notice");
    return;
  }
  const std::string answer = platform::inputBox("Type 'YES' to DELETE View - '" + name + "'.", "DELETE View?", "NO");
  // Only the first letter is compared, so "Y" is enough and "YES" works too. The preset answer
  // "NO" leaves the view in place.
  if (!platform::EqualsText(platform::Left(answer, 1), "Y")) return;
  removeViewFile(dataFolder_, name, fileExtension_);
  listViews();
}

void GridLoadList::CancelButton_Click() {
  tag_ = "CANCEL";
  // Calls the base version, since this class's reject() leads back to this method.
  QDialog::reject();
}

void GridLoadList::reject() {
  // Escape first closes the new-view panel and keeps the dialog; a second Escape then cancels it.
  if (NewFrame->isVisible()) {
    showNewPanel(false);
    return;
  }
  CancelButton_Click();
}

bool GridLoadList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter loads the current row. The key is consumed even when the list is empty, so neither
      // the grid nor the dialog acts on it as well.
      if (Grid1->rowCount() > 0) LoadButton_Click();
      return true;
    }
    if (key == Qt::Key_Insert) {
      NewButton_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::reports::ui
