/*
 * Lets the user pick a page type from a grid and hands back its id as text. The constructor reads
 * the type list, filters it by form type and fills one grid row per type, so a row number is also
 * an index into types_. exec() refuses to open if the list could not be read, and insert() turns
 * the current row into the result that the caller fetches afterwards.
 */
#include "designer/ui/WebNewPage.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"

namespace kr::designer::ui {

using platform::twipsToPixels;

WebNewPage::WebNewPage(const std::filesystem::path& templatesFolder, int formType, QWidget* parent) : QDialog(parent) {
  setObjectName("WebNewPage");
  setWindowTitle(formType == 0 ? "Insert Menu Item" : "New Page");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(formType == 0 ? "Menu Item points to..." : "Select type of page.", this);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid1");
  grid_->setColumnCount(3);
  grid_->setHorizontalHeaderLabels({"", " Page Type", " Description"});
  grid_->horizontalHeader()->setFont(bold);
  grid_->horizontalHeader()->setMinimumHeight(twipsToPixels(450));
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->setColumnHidden(0, true);
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(true);

  const auto types = readNewPageTypes(platform::resolveInFolder(templatesFolder, kNewPageTypesFile));
  // A constructor cannot cancel the dialog, so the failure is noted here and reported by exec().
  // The grid then simply has no rows.
  missing_ = !types;
  if (types) types_ = offeredPageTypes(*types, formType);
  grid_->setRowCount(static_cast<int>(types_.size()));
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const NewPageType& type = types_[static_cast<std::size_t>(row)];
    const QColor back = platform::fromOleColor(type.backColor);
    int column = 0;
    // Column 0 holds the id and is hidden; the user sees only type and description.
    for (const std::string& text : {type.id, type.type, type.description}) {
      auto* cell = new QTableWidgetItem(platform::qs(text));
      cell->setBackground(back);
      grid_->setItem(row, column++, cell);
    }
  }
  grid_->resizeColumnToContents(1);
  grid_->setColumnWidth(1, grid_->columnWidth(1) + twipsToPixels(150));
  // The description takes what column 1 leaves of the total width, but at least 2000 twips. If the
  // total is 686 pixels and column 1 takes 120, it gets 566.
  grid_->setColumnWidth(2, std::max(twipsToPixels(2000), twipsToPixels(10300) - grid_->columnWidth(1)));
  // Row heights depend on how the text wraps, so they are fitted after the column widths are
  // final.
  grid_->resizeRowsToContents();
  if (grid_->rowCount() > 0) grid_->selectRow(0);
  grid_->setMinimumWidth(twipsToPixels(10300) + 4);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* insertButton = buttons->addButton("Insert", QDialogButtonBox::AcceptRole);
  insertButton->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel);
  buttons->addButton(QDialogButtonBox::Help);
  connect(buttons, &QDialogButtonBox::accepted, this, &WebNewPage::insert);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { platform::showHelpTopic(1169); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &WebNewPage::insert);
  layout->addWidget(label);
  layout->addWidget(grid_, 1);
  layout->addWidget(buttons);
  // Header, 8 pixels and all rows are added up, and the minimum height is capped at 6000 twips. A
  // header of 30 and ten rows of 40 give 438.
  int height = grid_->horizontalHeader()->height() + 8;
  for (int row = 0; row < grid_->rowCount(); ++row) height += grid_->rowHeight(row);
  grid_->setMinimumHeight(std::min(height, twipsToPixels(6000)));
}

int WebNewPage::exec() {
  if (missing_) {
    platform::showMessage("Program file WebNewPage.XML is missing!  Reinstall software to retrieve this missing file,",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    // Returns as if cancelled, so the result keeps its initial "cancel".
    return Rejected;
  }
  return QDialog::exec();
}

void WebNewPage::insert() {
  const int row = grid_->currentRow();
  // Without a current row the dialog stays open and the result is unchanged.
  if (row < 0) return;
  result_ = types_[static_cast<std::size_t>(row)].id;
  accept();
}

}  // namespace kr::designer::ui

namespace kr::designer::ui {

// Only moves the selection; the result is not set until insert() runs. An unknown id returns false
// and keeps the current row.
bool WebNewPage::selectType(const std::string& id) {
  for (std::size_t row = 0; row < types_.size(); ++row) {
    if (types_[row].id != id) continue;
    grid_->selectRow(static_cast<int>(row));
    return true;
  }
  return false;
}

}  // namespace kr::designer::ui
