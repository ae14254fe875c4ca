/*
 * Lets the user open, save or delete an item in the store's data folder, with the buttons and
 * captions chosen by the store's Action. prepare sets up the window, and fillList reads the folder
 * into items_ and the grid, where row n shows items_[n - 1]. Open, save and cancel all end in
 * finish, which hands the chosen file base, or an empty string, to the store and closes the
 * dialog. The constructor does not call prepare, so the caller sets the store first and then calls
 * it.
 */
#include "reports/ui/OpenSaveWebReportsDialog.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/DateStamps.h"
#include "shared/Settings.h"
#include "shared/Guid.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

using platform::twipsToPixels;

namespace {

constexpr long kMinWidth = 9200, kMinHeight = 3500;
constexpr long kNameWidthLimit = 5000, kDateWidth = 900, kTypeWidth = 1200, kProgramWidth = 600;
constexpr const char* kEmptyListNotice =
    "There are no reports, views, or sheets available to open.  Click CANCEL to exit.";

using platform::qs;

}  // namespace

OpenSaveWebReportsDialog::OpenSaveWebReportsDialog(OpenSaveWebReports& store, QWidget* parent)
    : QDialog(parent), store_(store), list_(5, 0) {
  setObjectName("OpenSaveWebReports");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  PathLabel = new platform::TextLabel(this);
  PathLabel->setObjectName("PathLabel");
  layout->addWidget(PathLabel);

  // Column 0 is the row header. It stays hidden because it carries the file base of each item,
  // which List_DblClick reads back.
  list_.SetDisplayRowHeaders(false);
  list_.SetColsFrozen(1);
  const char* headers[] = {"Name", "Date", "Type", "Comments", ""};
  for (long col = 1; col <= 5; ++col) list_.SetText(col, 0, headers[col - 1]);
  list_.SetColWidth(2, kDateWidth);
  list_.SetColWidth(3, kTypeWidth);
  list_.SetColWidth(5, kProgramWidth);
  list_.applyStyle(platform::GridRange::cols(1, 5), [](platform::CellStyle& s) { s.locked = true; });
  list_.applyStyle(platform::GridRange::cols(1, 1), [](platform::CellStyle& s) { s.font.bold = true; });
  list_.applyStyle(platform::GridRange::cols(2, 3),
                   [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
  ListGrid = new platform::GridView(list_, this);
  ListGrid->setObjectName("ListGrid");
  ListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(ListGrid, 1);
  // Row 0 holds the column headers, so a click there chooses nothing.
  connect(ListGrid, &platform::GridView::Click, this, [this](long, long row) {
    if (row >= 1) rowChosen();
  });
  // Acting on key release means an arrow key has already moved the active row when rowChosen reads
  // it.
  connect(ListGrid, &platform::GridView::KeyUp, this, [this](int, int) { rowChosen(); });
  connect(ListGrid, &platform::GridView::DblClick, this, [this](long, long row) { List_DblClick(row); });
  // Delete and Enter are swallowed so that the grid does not handle them as well. Delete works
  // only while its button is visible, so the key follows the same condition as the button.
  connect(ListGrid, &platform::GridView::KeyDown, this, [this](int key, int, bool* swallow) {
    if (key == Qt::Key_Delete && DeleteButton->isVisible()) {
      *swallow = true;
      DeleteButton_Click();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      *swallow = true;
      List_DblClick(activeRow());
    }
  });

  auto* nameRow = new QHBoxLayout;
  NameLabel = new platform::TextLabel("Name:", this);
  NameLabel->setObjectName("NameLabel");
  NameText = new QLineEdit(this);
  NameText->setObjectName("NameText");
  NameText->installEventFilter(this);
  nameRow->addWidget(NameLabel);
  nameRow->addWidget(NameText, 1);
  layout->addLayout(nameRow);

  auto* buttons = new QHBoxLayout;
  auto button = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise and could take the Enter
    // key. The default button is picked in prepare instead.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  HelpButton = button("HelpButton", "&Help");
  buttons->addStretch(1);
  DeleteButton = button("DeleteButton", "&Delete");
  OpenButton = button("OpenButton", "&Open");
  SaveButton = button("SaveButton", "&Save");
  CancelButton = button("CancelButton", "Cancel");
  layout->addLayout(buttons);
  connect(OpenButton, &QPushButton::clicked, this, &OpenSaveWebReportsDialog::OpenButton_Click);
  connect(SaveButton, &QPushButton::clicked, this, &OpenSaveWebReportsDialog::SaveButton_Click);
  connect(DeleteButton, &QPushButton::clicked, this, &OpenSaveWebReportsDialog::DeleteButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &OpenSaveWebReportsDialog::CancelButton_Click);
  connect(HelpButton, &QPushButton::clicked, this, &OpenSaveWebReportsDialog::HelpButton_Click);

  setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
  resize(twipsToPixels(kMinWidth + 1500), twipsToPixels(kMinHeight + 1500));
  shared::ApplyFonts(this);
}

// The view is deleted while list_ still exists; left to QDialog, it would go after its model.
OpenSaveWebReportsDialog::~OpenSaveWebReportsDialog() { delete ListGrid; }

// Needs the store's Action, type, path and name to be set. The action buttons are hidden first,
// then shown as the mode asks, so the window can be prepared again for another Action.
void OpenSaveWebReportsDialog::prepare() {
  const std::string type = store_.ReportType();
  const SavedReportListMode look = savedReportListMode(store_.Action(), type);
  DeleteButton->hide();
  OpenButton->hide();
  SaveButton->hide();
  CancelButton->setVisible(look.cancelShown);
  NameLabel->setText(qs(look.nameLabel));
  if (look.caption) setWindowTitle(qs(*look.caption));
  // A label of "Folder:" and a path of /data give "Folder: /data"; without a label the path stands
  // alone, with no leading space.
  PathLabel->setText(qs(look.pathLabel.value_or("") + (look.pathLabel ? " " : "") + store_.DataPath().string()));
  OpenButton->setVisible(look.openShown);
  SaveButton->setVisible(look.saveShown);
  // Open wins if both buttons are shown. If neither is, the loop below clears the default flag on
  // both.
  QPushButton* defaultButton = look.openShown ? OpenButton : (look.saveShown ? SaveButton : nullptr);
  if (defaultButton != nullptr) defaultButton->setText(qs(look.defaultButtonCaption));
  for (QPushButton* b : {OpenButton, SaveButton}) b->setDefault(b == defaultButton);
  NameText->setText(qs(store_.ReportName()));
  fillList();
}

// Rebuilds items_ and the grid together, since the other methods use a row number to index items_.
// A mode that lists nothing gets an empty list without reading the folder.
void OpenSaveWebReportsDialog::fillList() {
  const SavedReportListMode look = savedReportListMode(store_.Action(), store_.ReportType());
  items_ = look.listsItems
               ? listSavedReports(store_.DataPath(), store_.Action(), store_.ReportType(), shared::LocalDateFormat2())
               : std::vector<SavedReportItem>{};
  list_.SetReDraw(false);
  list_.SetMaxRows(static_cast<long>(items_.size()));
  for (long row = 1; row <= list_.MaxRows(); ++row) {
    const SavedReportItem& item = items_[static_cast<std::size_t>(row - 1)];
    list_.SetText(0, row, item.base);
    list_.SetText(1, row, item.name);
    list_.SetText(2, row, item.date);
    list_.SetText(3, row, platform::ProperCase(item.type));
    list_.SetText(4, row, item.comments);
    list_.SetText(5, row, item.program);
  }
  list_.SetReDraw(true);
  sizeColumns();
  const bool any = !items_.empty();
  // With no rows there is nothing to open or delete; Save keeps the state prepare gave it.
  if (!any) {
    OpenButton->hide();
    DeleteButton->hide();
  }
  if (any) selectRow(1);
}

// The active cell and the selected block are set separately: activeRow reads the first, the user
// sees the second.
void OpenSaveWebReportsDialog::selectRow(long row) {
  list_.SetActiveCell(1, row);
  list_.selectBlock(platform::GridRange::rows(row, row));
}

// The name column fits its text up to a limit, and the comments take what is left. With a viewport
// of 10000 twips and a name width of 3000, 10000 - 3000 - 900 - 1200 - 600 leaves 4300; comments
// needing 2500 get 4300, while comments needing 6000 get 6000 and run past the edge.
void OpenSaveWebReportsDialog::sizeColumns() {
  list_.SetColWidth(1, std::min(list_.widestText(1) + 100, kNameWidthLimit));
  const long available = static_cast<long>(platform::pixelsToTwips(ListGrid->viewport()->width())) - list_.ColWidth(1) -
                         kDateWidth - kTypeWidth - kProgramWidth;
  list_.SetColWidth(4, std::max(list_.widestText(4) + 500, available));
}

void OpenSaveWebReportsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  sizeColumns();
  const int mode = store_.Action();
  // Saving starts in the name box, and an empty folder is no obstacle there. The other modes start
  // in the list and say so when it is empty.
  if (mode == kListSave || mode == kListSaveNoCancel) {
    NameText->setFocus();
    return;
  }
  ListGrid->setFocus();
  if (list_.MaxRows() > 0) {
    selectRow(1);
  } else {
    platform::showMessage(kEmptyListNotice);
  }
}

void OpenSaveWebReportsDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The sizing waits for the event loop, when the layout has given the grid's viewport its new
  // width. With this as context, the call is dropped if the dialog is gone by then.
  QTimer::singleShot(0, this, [this] { sizeColumns(); });
}

bool OpenSaveWebReportsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NameText && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys without printable text, such as arrows and Backspace, pass through and leave the Delete
    // button as it is.
    if (key->text().isEmpty() || !key->text().at(0).isPrint()) return QDialog::eventFilter(watched, event);
    const SavedReportListMode look = savedReportListMode(store_.Action(), store_.ReportType());
    // A mode with a typing notice refuses the character: returning true keeps it out of the box,
    // and the focus goes back to the list.
    if (look.typingNotice) {
      platform::showMessage(*look.typingNotice);
      ListGrid->setFocus();
      return true;
    }
    // Typed text may no longer name the chosen row, so Delete goes away until rowChosen shows it
    // again.
    DeleteButton->hide();
  }
  return QDialog::eventFilter(watched, event);
}

// Returns 0 when the active row is the header or lies past the end, as in an empty list. Callers
// must test for it before indexing items_.
long OpenSaveWebReportsDialog::activeRow() const {
  const long row = list_.ActiveRow();
  return row >= 1 && row <= list_.MaxRows() ? row : 0;
}

void OpenSaveWebReportsDialog::rowChosen() {
  const long row = activeRow();
  if (row == 0) return;
  NameText->setText(qs(list_.Text(1, row)));
  DeleteButton->show();
}

// Also serves Enter in the list and the Open button. Opening takes the base from the row; the save
// modes save under the name in the box, not the row's. Other Action values do nothing.
void OpenSaveWebReportsDialog::List_DblClick(long row) {
  if (row < 1 || row > list_.MaxRows()) return;
  const int mode = store_.Action();
  if (mode == kListOpen || mode == kListInsertPage) {
    finish(list_.Text(0, row));
  } else if (mode == kListSave || mode == kListSaveNoCancel) {
    SaveButton_Click();
  }
}

void OpenSaveWebReportsDialog::OpenButton_Click() {
  const long row = activeRow();
  if (row == 0) {
    platform::showMessage("Select " + store_.ReportType() + " to open.", "Open " + store_.ReportType());
    return;
  }
  List_DblClick(row);
}

void OpenSaveWebReportsDialog::SaveButton_Click() {
  const std::string type = store_.ReportType();
  const std::string name = platform::Trim(NameText->text().toStdString());
  if (name.empty()) {
    platform::showMessage("You must give the " + type + " you are saving a name", "No " + type + " name");
    NameText->setFocus();
    return;
  }
  std::string base;
  // An existing name reuses its file base, so the save replaces that item. A new name gets a fresh
  // GUID, so the file name does not come from what the user typed.
  if (const SavedReportItem* existing = findSavedReportByName(items_, name)) {
    const auto answer =
        platform::showMessage("A " + platform::ProperCase(existing->type) +
                                  " with this name has already been saved. Do you wish to replace it?",
                              "Replace " + type, platform::MessageButtons::YesNo, platform::MessageIcon::Question);
    if (answer != platform::MessageResult::Yes) return;
    base = existing->base;
  } else {
    base = shared::NewGuid();
  }
  // FileSave is not passed the name, so the store must hold it first. A failed save leaves the
  // dialog open for another try.
  store_.SetReportName(name);
  if (!store_.FileSave(store_.DataPath() / base, false, false)) {
    platform::showMessage("The " + type + " '" + name + "' could not be saved in " + store_.DataPath().string() + ".");
    return;
  }
  finish(base);
}

void OpenSaveWebReportsDialog::DeleteButton_Click() {
  const long row = activeRow();
  if (row == 0) {
    platform::showMessage("Select " + store_.ReportType() + " to delete.", "DELETE " + store_.ReportType());
    return;
  }
  // This refers into items_, which fillList replaces, so it must not be used after that call.
  const SavedReportItem& item = items_[static_cast<std::size_t>(row - 1)];
  if (platform::EqualsText(item.type, "Program")) {
    platform::showMessage("Sorry, you can not delete a PROGRAM page.", "Cannot delete");
    return;
  }
  const auto answer = platform::showMessage("DELETE '" + platform::UCase(item.name) + "'.", "DELETE " + item.type + "?",
                                            platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  if (answer != platform::MessageResult::Yes) return;
  deleteSavedReport(store_.DataPath(), item.base);
  fillList();
  // The selection stays near the deleted item: deleting row 2 of 5 selects the new row 2, deleting
  // row 5 selects row 4. This overrides the row 1 chosen in fillList.
  if (list_.MaxRows() > 0) selectRow(std::min(row, list_.MaxRows()));
  NameText->clear();
}

void OpenSaveWebReportsDialog::CancelButton_Click() { finish(""); }

// Escape and the window's close box arrive here. Going through finish empties the store's
// ReportDiskFile, so a value from an earlier use cannot pass for a choice.
void OpenSaveWebReportsDialog::reject() { finish(""); }

void OpenSaveWebReportsDialog::HelpButton_Click() {
  const std::string configured = shared::readSetting(shared::settings::savedreportshelpaddress);
  // The browser opens only when savedReportsHelpAddress returns an address; otherwise the
  // configured text is shown to the user.
  if (const auto address = savedReportsHelpAddress(configured)) {
    QDesktopServices::openUrl(QUrl(qs(*address)));
  } else {
    platform::showMessage("The address of the help page in the settings is not a web address:  " + configured);
  }
}

void OpenSaveWebReportsDialog::finish(std::string base) {
  store_.SetReportDiskFile(std::move(base));
  // base has been moved from, so the result is decided from the store's copy.
  done(store_.ReportDiskFile().empty() ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace kr::reports::ui
