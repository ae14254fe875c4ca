/*
 * Lets the user choose the text and target of a hyperlink, the target being a page from a list or
 * a typed address. The current row of the list decides which: row 0 stands for the typed address,
 * and row n for entry n - 1 of the stored pages. A button lies over the address box and covers it
 * while a page is chosen. The data path and the existing link have to be set before showing, since
 * the list is filled and its row preselected then. The outcome is read from the action string, as
 * the dialog code is the same for every button.
 */
#include "sheeteditor/ui/WebLink.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::sheeteditor::ui {

using platform::twipsToPixels;

namespace {

using platform::qs;
constexpr int kHelpTopic = 1192;

}  // namespace

// With these flags the window has a title bar but asks for no close button. Escape still reaches
// reject(), which closes with "Cancel".
WebLink::WebLink(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("WebLink");
  setWindowTitle("Insert Hyperlink");
  setFixedSize(twipsToPixels(8400), twipsToPixels(5400));

  auto* textLabel = new platform::TextLabel("Text to display:", this);
  textLabel->setGeometry(twipsToPixels(120), twipsToPixels(150), twipsToPixels(1500), twipsToPixels(300));
  LinkText = new QLineEdit(this);
  LinkText->setObjectName("LinkText");
  LinkText->setGeometry(twipsToPixels(1680), twipsToPixels(120), twipsToPixels(6480), twipsToPixels(330));

  auto* listLabel = new platform::TextLabel("Link to page in your website", this);
  listLabel->setGeometry(twipsToPixels(120), twipsToPixels(600), twipsToPixels(6000), twipsToPixels(300));
  Grid1 = new QTableWidget(0, 2, this);
  Grid1->setObjectName("Grid1");
  // The list and both boxes end at the same right edge: 120 + 8040 and 1680 + 6480 are both 8160
  // twips.
  Grid1->setGeometry(twipsToPixels(120), twipsToPixels(900), twipsToPixels(8040), twipsToPixels(2550));
  Grid1->setHorizontalHeaderLabels({" Page Type", " Description"});
  Grid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Grid1->horizontalHeader()->setFixedHeight(twipsToPixels(350));
  Grid1->horizontalHeader()->setStretchLastSection(true);
  Grid1->setColumnWidth(0, twipsToPixels(1300));
  Grid1->setColumnWidth(1, twipsToPixels(5000));
  Grid1->verticalHeader()->hide();
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The signal carries four numbers, and the lambda takes just the first, the new row. It fires
  // for keyboard moves as well as clicks.
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int row) { chooseRow(row); });

  auto* addressLabel = new platform::TextLabel("Web Address:", this);
  addressLabel->setGeometry(twipsToPixels(120), twipsToPixels(3570), twipsToPixels(1500), twipsToPixels(300));
  LinkAddress = new QLineEdit(this);
  LinkAddress->setObjectName("LinkAddress");
  LinkAddress->setGeometry(twipsToPixels(1680), twipsToPixels(3540), twipsToPixels(6480), twipsToPixels(330));
  LinkAddresstoInternalWebsite = new QPushButton(this);
  LinkAddresstoInternalWebsite->setObjectName("LinkAddresstoInternalWebsite");
  // The button takes the exact place of the address box, which stays underneath with its text
  // unchanged.
  LinkAddresstoInternalWebsite->setGeometry(LinkAddress->geometry());
  LinkAddresstoInternalWebsite->setStyleSheet("QPushButton { text-align: left; padding-left: 4px; }");
  LinkAddresstoInternalWebsite->setToolTip("Click to type an internet address instead");
  LinkAddresstoInternalWebsite->hide();
  connect(LinkAddresstoInternalWebsite, &QPushButton::clicked, this, [this] { pageBoxClicked(); });

  WebAddressLabel = new platform::TextLabel(
      "To link to any page on the internet, type in the full address.\nExample:  http://www.example.org/events.htm",
      this);
  WebAddressLabel->setObjectName("WebAddressLabel");
  WebAddressLabel->setGeometry(twipsToPixels(1680), twipsToPixels(3930), twipsToPixels(6480), twipsToPixels(500));

  const std::array<std::pair<const char*, std::function<void()>>, 4> buttons{{
      {"OK", [this] { okClicked(); }},
      {"Cancel", [this] { close("Cancel"); }},
      {"&Remove Link", [this] { close("Remove"); }},
      {"Help", [] { platform::showHelpTopic(kHelpTopic); }},
  }};
  // The buttons start at 120, 1800, 3480 and 5160 twips; a step of 1680 leaves 180 between buttons
  // 1500 wide.
  int left = 120;
  for (const auto& [caption, action] : buttons) {
    auto* button = new QPushButton(caption, this);
    button->setGeometry(twipsToPixels(left), twipsToPixels(4650), twipsToPixels(1500), twipsToPixels(400));
    connect(button, &QPushButton::clicked, this, action);
    // Wrapping the caption in a string_view compares characters; two plain pointers would compare
    // addresses.
    if (std::string_view(caption) == "OK") button->setDefault(true);
    left += 1680;
  }
  shared::ApplyFonts(this);
}

std::string WebLink::linkText() const { return LinkText->text().toStdString(); }
void WebLink::setLinkText(const std::string& text) { LinkText->setText(qs(text)); }

void WebLink::SetLinkedAddress(const std::string& link) { LinkAddress->setText(qs(link)); }

// The row is -1 when no cell is current, and that counts as a typed address, like row 0. Row 3
// gives pages_[2]. This holds only while list and pages_ are filled together, as fillPages() does;
// at() throws if they ever disagree.
std::string WebLink::LinkedAddress() const {
  const int row = Grid1->currentRow();
  if (row <= 0) return internetAddress(LinkAddress->text().toStdString());
  return pageLink(pages_.at(static_cast<std::size_t>(row - 1)));
}

// The list is rebuilt at each showing, so changed page records appear without creating the dialog
// again.
void WebLink::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  fillPages();
}

void WebLink::fillPages() {
  pages_ = webLinkPages(dataPath_);
  // While the list is rebuilt, its signals would call chooseRow() on rows that may not have their
  // items yet. They are held back until the function ends, which is why chooseRow() is called by
  // hand below.
  const QSignalBlocker quiet(Grid1);
  Grid1->setRowCount(static_cast<int>(pages_.size()) + 1);
  auto put = [this](int row, const std::string& type, const std::string& description, bool bold) {
    for (int col = 0; col < 2; ++col) {
      auto* item = new QTableWidgetItem(qs(col == 0 ? type : description));
      QFont font = item->font();
      font.setBold(bold);
      item->setFont(font);
      // The table takes ownership of the item and deletes the one it replaces, so refilling does
      // not leak.
      Grid1->setItem(row, col, item);
    }
  };
  put(0, "Internet", "Type in the website address you wish to link to below.", true);
  for (std::size_t i = 0; i < pages_.size(); ++i)
    put(static_cast<int>(i) + 1, pages_[i].type, pages_[i].description, false);
  // Page types longer than the column's 1300 twips widen it rather than being cut.
  Grid1->resizeColumnToContents(0);
  // Fitting to the contents can also shrink the column, so 1300 twips is restored as the least
  // width.
  Grid1->setColumnWidth(0, std::max(Grid1->columnWidth(0), twipsToPixels(1300)));
  // Page index i sits in row i + 1, so index 2 selects row 3 and an index of -1 selects the
  // internet row.
  const int row = pageOfLink(pages_, LinkAddress->text().toStdString()) + 1;
  Grid1->setCurrentCell(row, 0);
  chooseRow(row);
}

// Brings the address area in line with the list. For the internet row, or none, the box is
// uncovered and gets the focus; for a page, the button shows the description from column 1. The
// text in the box is not touched, so a typed address survives a look through the pages.
void WebLink::chooseRow(int row) {
  if (row <= 0) {
    LinkAddresstoInternalWebsite->hide();
    LinkAddress->setFocus();
    return;
  }
  // A button reads "&" as its access key; a page name shows as it is written.
  LinkAddresstoInternalWebsite->setText(platform::captionText(Grid1->item(row, 1)->text().toStdString()));
  LinkAddresstoInternalWebsite->show();
  LinkAddresstoInternalWebsite->raise();
}

// Goes back from a chosen page to typing an address. The row is moved with signals blocked, since
// the hiding and focusing that chooseRow() would do are done here.
void WebLink::pageBoxClicked() {
  LinkAddresstoInternalWebsite->hide();
  {
    const QSignalBlocker quiet(Grid1);
    Grid1->setCurrentCell(0, 0);
  }
  // A leading brace marks a page link such as "{id} - description", which is no use as a start for
  // typing. Other text is kept.
  if (LinkAddress->text().startsWith('{')) LinkAddress->clear();
  LinkAddress->setFocus();
}

void WebLink::okClicked() {
  // Text of spaces alone is refused too. Both checks return with the dialog still open, so the
  // user can correct the entry.
  if (platform::Trim(linkText()).empty()) {
    platform::showMessage("You must display some text for your link.", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    LinkText->setFocus();
    return;
  }
  if (LinkedAddress().empty()) {
    platform::showMessage("No 'Web Address' was entered.  Enter a 'Web Address' or click Cancel to exit.",
                          "No 'Web Address'", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return;
  }
  // Only a page of the list names a record; a typed address never becomes a path.
  if (const int row = Grid1->currentRow(); row > 0)
    markPageOnWeb(dataPath_, pages_.at(static_cast<std::size_t>(row - 1)));
  close("OK");
}

// The action is stored before done(), because done() emits signals and ends exec(), and the caller
// may read Action() at once. "Cancel" finishes as Accepted too, so callers must go by the action
// and not by the dialog code.
void WebLink::close(const char* action) {
  action_ = action;
  hide();
  done(QDialog::Accepted);
}

}  // namespace kr::sheeteditor::ui
