/*
 * Builds the menu page from the table menuButtons() and opens the transfer window that a pressed
 * button's entry names. The entries are sorted under three headings by their column text, and each
 * button carries its entry to openTransfer, which asks the rules about the folders before any
 * window is made. The two buttons at the bottom go to the rules as well and then end the dialog.
 */
#include "transfer/ui/TransferMenu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "transfer/ui/AVCoursestoKR.h"
#include "transfer/ui/AVtoKR.h"
#include "transfer/ui/AVtoPN.h"
#include "transfer/ui/KRtoAV.h"
#include "transfer/ui/PNtoAV.h"
#include "transfer/ui/PNtoKR.h"

namespace kr::transfer {

namespace {

// These texts are compared with MenuButton::column character for character, trailing space
// included; an entry that matches none of them gets no button. Only the visible heading is
// trimmed.
constexpr std::string_view kColumns[] = {"Ardvale Transfers ", "Tournament Transfer", "League Transfers"};

}  // namespace

TransferMenu::TransferMenu(TransferProgram& program, TransferMenuRules::Launcher launch, QWidget* parent)
    : QDialog(parent), program_(program), rules_(program, std::move(launch)) {
  setObjectName("TransferMenu");
  setWindowTitle("Transfer Menu");
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget;
  auto* columns = new QGridLayout(page);
  // A twip is 1/1440 inch, so 240 of them are a sixth of an inch.
  columns->setHorizontalSpacing(platform::twipsToPixels(240));
  for (int c = 0; c < 3; ++c) {
    auto* label =
        new platform::TextLabel(QString::fromUtf8(kColumns[c].data(), static_cast<int>(kColumns[c].size())).trimmed());
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    columns->addWidget(label, 0, c);
    // Row 0 is the heading. The row advances only when a button is placed, so entries of other
    // columns leave no gaps.
    int row = 1;
    for (const MenuButton& entry : menuButtons()) {
      if (entry.column != kColumns[c]) continue;
      auto* push = new QPushButton(QString::fromUtf8(entry.caption.data(), static_cast<int>(entry.caption.size())));
      push->setObjectName(QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size())));
      push->setMinimumHeight(platform::twipsToPixels(495));
      // The lambda refers to the table's element itself, not to a copy, so the table must live as
      // long as the menu.
      connect(push, &QPushButton::clicked, this, [this, &entry] { openTransfer(entry); });
      columns->addWidget(push, row++, c);
    }
  }
  // Row 4 takes the spare height and keeps the heading and rows 1 to 3 together at the top. A
  // fourth button in a column would land in this stretched row.
  columns->setRowStretch(4, 1);
  tabs->addTab(page, "&Transfer Utilitites");

  oldTransferButton_ = new QPushButton("Transfer between 'old' versions");
  oldTransferButton_->setObjectName("OldTransferButton");
  connect(oldTransferButton_, &QPushButton::clicked, this, &TransferMenu::OldTransferButtonClick);
  exitButton_ = new QPushButton("Close");
  exitButton_->setObjectName("ExitButton");
  connect(exitButton_, &QPushButton::clicked, this, &TransferMenu::ExitButtonClick);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(oldTransferButton_);
  bottom->addStretch(1);
  bottom->addWidget(exitButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(bottom);

  move(platform::twipsToPixels(5), platform::twipsToPixels(5));
}

// Looks up by object name among all descendants, so the bottom buttons are found too; a name that
// no button has gives nullptr.
QPushButton* TransferMenu::button(std::string_view name) const {
  return findChild<QPushButton*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
}

void TransferMenu::openTransfer(const MenuButton& entry) {
  if (!rules_.foldersReady(entry)) return;
  // Every opening builds a new window, whose constructor runs afresh. The pointer destroys it when
  // this method returns, so closed windows don't pile up as children of the menu.
  std::unique_ptr<QDialog> window;
  if (entry.window == "AVtoKR") window = std::make_unique<AVtoKR>(program_, this);
  if (entry.window == "AVCoursestoKR") window = std::make_unique<AVCoursestoKR>(program_, this);
  if (entry.window == "KRtoAV") window = std::make_unique<KRtoAV>(program_, this);
  if (entry.window == "AVtoPN") window = std::make_unique<AVtoPN>(program_, this);
  if (entry.window == "PNtoKR") window = std::make_unique<PNtoKR>(program_, this);
  if (entry.window == "PNtoAV") window = std::make_unique<PNtoAV>(program_, this);
  // An entry whose window name matches none of the lines above opens nothing.
  if (window) window->exec();
}

void TransferMenu::ExitButtonClick() {
  rules_.close();
  accept();
}

void TransferMenu::OldTransferButtonClick() {
  // The menu stays open when the older program was not started.
  if (rules_.startOlderTransfer()) accept();
}

}  // namespace kr::transfer
