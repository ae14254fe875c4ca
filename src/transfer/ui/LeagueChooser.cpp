/*
 * Offers a list of leagues in place of a window's main panel and hands the chosen one back through
 * a callback. The owning window fills the list with LoadLeagueList and then calls open; OK, double
 * click and Enter all end in OKLEagueClick. The panel swaps visibility with mainPanel_, which has
 * to exist for as long as the chooser is used.
 */
#include "transfer/ui/LeagueChooser.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "transfer/LeagueFiles.h"

namespace kr::transfer {

LeagueChooser::LeagueChooser(QWidget* mainPanel, std::function<void(const QString&)> chosen, QWidget* parent)
    : QFrame(parent), mainPanel_(mainPanel), chosen_(std::move(chosen)) {
  setObjectName("LeagueChooser");
  setFrameShape(QFrame::StyledPanel);
  label_ = new QLabel;
  label_->setObjectName("LoadLeagueLabel");
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  list_ = new QListWidget;
  list_->setObjectName("LeagueList");
  // The key stands at the right end of each entry, behind its blanks.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->installEventFilter(this);
  connect(list_, &QListWidget::itemDoubleClicked, this, &LeagueChooser::OKLEagueClick);
  ok_ = new QPushButton("&OK");
  ok_->setObjectName("OKLEague");
  cancel_ = new QPushButton("&Cancel");
  cancel_->setObjectName("CancelLeague");
  connect(ok_, &QPushButton::clicked, this, &LeagueChooser::OKLEagueClick);
  connect(cancel_, &QPushButton::clicked, this, &LeagueChooser::CancelLeagueClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  hide();
}

void LeagueChooser::LoadLeagueList(const std::filesystem::path& leagueFolder) {
  list_->clear();
  for (const std::string& entry : leagueListEntries(leagueFolder)) list_->addItem(platform::qs(entry));
  if (list_->count() > 0) list_->setCurrentRow(0);
}

// Does not refill the list, so LoadLeagueList has to run first. The focus goes to the list so that
// Enter reaches eventFilter.
void LeagueChooser::open(const QString& labelText) {
  label_->setText(labelText);
  mainPanel_->hide();
  show();
  list_->setFocus();
}

void LeagueChooser::close() {
  mainPanel_->show();
  hide();
}

// The main panel is back before chosen_ runs, so the callback works on a visible window. With no
// current item, chosenLeagueEntry gets an empty text and the callback is still called.
void LeagueChooser::OKLEagueClick() {
  close();
  const QListWidgetItem* item = list_->currentItem();
  chosen_(platform::qs(chosenLeagueEntry(item ? item->text().toStdString() : std::string())));
}

void LeagueChooser::CancelLeagueClick() { close(); }

bool LeagueChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and the keypad's Enter are separate keys in Qt. Returning true ends the event here;
    // passed on, it could also press the default button of the surrounding dialog.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OKLEagueClick();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace kr::transfer
