/*
 * Builds the frame of a league window: a main panel, a message box, a progress label and a league
 * chooser stacked with the panel. The constructor creates these parts but leaves the main panel
 * empty; a derived window makes its own controls, arranges them with the static helpers and passes
 * them to layOut.
 */
#include "transfer/ui/LeagueWindow.h"

#include "platform/ui/QtText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kr::transfer {

LeagueWindow::LeagueWindow(TransferProgram& program, const char* name, const char* title, const char* mainPanel,
                           const char* chooserPanel, std::function<void(const QString&)> chosen, QWidget* parent)
    : QDialog(parent), program_(program) {
  setObjectName(name);
  setWindowTitle(title);
  mainPanel_ = new QWidget;
  mainPanel_->setObjectName(mainPanel);
  message_ = new QPlainTextEdit;
  message_->setObjectName("Message");
  message_->setReadOnly(true);
  // Its lines are columns padded with blanks.
  message_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  message_->setMinimumHeight(140);
  working_ = new QLabel;
  working_->setObjectName("Working");
  // The chooser keeps the pointer to the main panel, so the panel has to be created first. The
  // name set next replaces the one the chooser gives itself.
  chooser_ = new LeagueChooser(mainPanel_, std::move(chosen));
  chooser_->setObjectName(chooserPanel);
  // The chooser takes the main panel's place; stacked, the window is sized for the larger of
  // the two once and keeps its size when the chooser comes and goes.
  auto* panels = new QStackedWidget;
  panels->addWidget(mainPanel_);
  panels->addWidget(chooser_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panels);
}

// To be called once, because a widget takes only one layout. Until then the message box and the
// progress label belong to no panel.
void LeagueWindow::layOut(QLayout* choices, QLayout* buttons) {
  auto* panel = new QVBoxLayout(mainPanel_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addLayout(choices);
  panel->addLayout(buttons);
  panel->addWidget(new QLabel("  Transfer Messages"));
  panel->addWidget(message_, 1);
  panel->addWidget(working_);
}

void LeagueWindow::setWorking(const std::string& text) {
  working_->setText(platform::qs(text));
  // A plain setText would wait for the event loop, which does not run during a long transfer.
  working_->repaint();
}

void LeagueWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape by closing the whole window, so an open chooser takes the key
  // first.
  if (event->key() == Qt::Key_Escape && chooser_->isVisible()) return chooser_->CancelLeagueClick();
  QDialog::keyPressEvent(event);
}

QPushButton* LeagueWindow::button(const char* name, const char* caption) {
  auto* push = new QPushButton(caption);
  push->setObjectName(name);
  return push;
}

QGridLayout* LeagueWindow::twoChoices(QPushButton* first, const char* firstCaption, QWidget* firstField,
                                      const char* arrows, QPushButton* second, const char* secondCaption,
                                      QWidget* secondField) {
  auto* grid = new QGridLayout;
  grid->addWidget(first, 0, 0);
  grid->addWidget(new QLabel(firstCaption), 0, 1);
  grid->addWidget(firstField, 0, 2);
  auto* arrowLabel = new QLabel(arrows);
  arrowLabel->setAlignment(Qt::AlignCenter);
  // The arrows span all three columns between the two rows of choices; only the field column grows
  // with the window.
  grid->addWidget(arrowLabel, 1, 0, 1, 3);
  grid->addWidget(second, 2, 0);
  grid->addWidget(new QLabel(secondCaption), 2, 1);
  grid->addWidget(secondField, 2, 2);
  grid->setColumnStretch(2, 1);
  return grid;
}

QLayout* LeagueWindow::buttonColumn(QPushButton* transfer, QPushButton* exit) {
  auto* column = new QVBoxLayout;
  column->addStretch(1);
  column->addWidget(transfer);
  column->addWidget(exit);
  return column;
}

}  // namespace kr::transfer
