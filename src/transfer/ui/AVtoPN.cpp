#include "transfer/ui/AVtoPN.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

namespace {

QLabel* fieldLabel(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(360);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

AVtoPN::AVtoPN(TransferProgram& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("AVtoPN");
  setWindowTitle("Transfer GOLFERS from Ardvale to Pennick");

  frame1_ = new QWidget;
  frame1_->setObjectName("Frame1");
  findARVButton_ = new QPushButton("Find Handicap Roster");
  findARVButton_->setObjectName("FindARVButton");
  sourcePath_ = fieldLabel("SourcePath");
  findPNButton_ = new QPushButton("Find League");
  findPNButton_->setObjectName("FindPNButton");
  destLabel_ = fieldLabel("DestLabel");
  auto* arrows = new QLabel("--->--->--->Transfer GOLFERS to--->--->--->");
  arrows->setAlignment(Qt::AlignCenter);

  auto* handicapFrame = new QGroupBox("Transfer");
  nineHole_ = new QRadioButton(" 9 Hole Handicap");
  nineHole_->setObjectName("HandicapType(0)");
  eighteenHole_ = new QRadioButton("18 Hole Handicap");
  eighteenHole_->setObjectName("HandicapType(1)");
  eighteenHole_->setChecked(true);
  handicapPrct_ = new QLineEdit("100");
  handicapPrct_->setObjectName("HandicapPrct");
  handicapPrct_->setMaximumWidth(60);
  auto* handicapGrid = new QGridLayout(handicapFrame);
  handicapGrid->addWidget(new QLabel("AV is transferring a ---"), 0, 0, 1, 2);
  handicapGrid->addWidget(nineHole_, 1, 0);
  handicapGrid->addWidget(new QLabel("(Divide by 2)"), 1, 1);
  handicapGrid->addWidget(eighteenHole_, 2, 0);
  auto* percentRow = new QHBoxLayout;
  percentRow->addWidget(handicapPrct_);
  percentRow->addWidget(new QLabel("% of handicap"));
  percentRow->addStretch(1);
  handicapGrid->addLayout(percentRow, 3, 0, 1, 2);

  transferButton_ = new QPushButton("&Transfer Golfers");
  transferButton_->setObjectName("TransferButton");
  cancelButton_ = new QPushButton("E&xit");
  cancelButton_->setObjectName("CancelButton");
  message_ = new QPlainTextEdit;
  message_->setObjectName("Message");
  message_->setReadOnly(true);
  message_->setMinimumHeight(140);
  working_ = new QLabel;
  working_->setObjectName("Working");

  auto* choices = new QGridLayout;
  choices->addWidget(findARVButton_, 0, 0);
  choices->addWidget(new QLabel("Ardvale Roster"), 0, 1);
  choices->addWidget(sourcePath_, 0, 2);
  choices->addWidget(arrows, 1, 0, 1, 3);
  choices->addWidget(findPNButton_, 2, 0);
  choices->addWidget(new QLabel("LEAGUE to Transfer to..."), 2, 1);
  choices->addWidget(destLabel_, 2, 2);
  choices->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(handicapFrame);
  buttons->addStretch(1);
  auto* buttonColumn = new QVBoxLayout;
  buttonColumn->addStretch(1);
  buttonColumn->addWidget(transferButton_);
  buttonColumn->addWidget(cancelButton_);
  buttons->addLayout(buttonColumn);
  auto* frameLayout = new QVBoxLayout(frame1_);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->addLayout(choices);
  frameLayout->addLayout(buttons);
  frameLayout->addWidget(new QLabel("  Transfer Messages"));
  frameLayout->addWidget(message_, 1);
  frameLayout->addWidget(working_);

  chooser_ = new LeagueChooser(frame1_, [this](const QString& text) { destLabel_->setText(text); });
  chooser_->setObjectName("Frame2");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1_, 1);
  layout->addWidget(chooser_, 1);

  connect(findARVButton_, &QPushButton::clicked, this, &AVtoPN::FindARVButtonClick);
  connect(findPNButton_, &QPushButton::clicked, this,
          [this] { chooser_->open("Select the DESTINATION League"); });
  connect(transferButton_, &QPushButton::clicked, this, &AVtoPN::TransferButtonClick);
  connect(cancelButton_, &QPushButton::clicked, this, &AVtoPN::reject);

  program_.ResetDataObjects();
  chooser_->LoadLeagueList(program_.values.leagueDataFolder);
  const std::vector<std::string> lines = LoadAVtoPNSettings(program_.values.programFolder);
  if (lines.size() > 0) {
    program_.values.selectedHandicapRoster = lines[0];
    sourcePath_->setText(QString::fromStdString(lines[0]));
  }
  if (lines.size() > 1) destLabel_->setText(QString::fromStdString(lines[1]));
  if (lines.size() > 2) (lines[2] == "True" ? nineHole_ : eighteenHole_)->setChecked(true);
  if (lines.size() > 3) handicapPrct_->setText(QString::fromStdString(lines[3]));
}

void AVtoPN::setWorking(const std::string& text) {
  working_->setText(QString::fromStdString(text));
  working_->repaint();
}

void AVtoPN::FindARVButtonClick() {
  LoadRoster chooser(program_, this);
  chooser.setTag("OPENONLY");
  chooser.exec();
  sourcePath_->setText(QString::fromStdString(program_.values.selectedHandicapRoster));
}

void AVtoPN::TransferButtonClick() {
  const AVtoPNChoices choices{sourcePath_->text().toStdString(), destLabel_->text().toStdString(),
                              nineHole_->isChecked(), handicapPrct_->text().toStdString()};
  transferButton_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AVtoPNTransfer transfer(program_, [this](const std::string& text) { setWorking(text); },
                          [] { QApplication::beep(); });
  const AVtoPNOutcome outcome = transfer.run(choices);
  QApplication::restoreOverrideCursor();
  transferButton_->show();
  if (outcome.handicapPrct) handicapPrct_->setText(QString::fromStdString(*outcome.handicapPrct));
  if (outcome.message) message_->setPlainText(shownText(*outcome.message));
}

void AVtoPN::reject() {
  program_.ResetDataObjects();
  SaveAVtoPNSettings(program_.values.programFolder,
                     {sourcePath_->text().toStdString(), destLabel_->text().toStdString(), nineHole_->isChecked(),
                      handicapPrct_->text().toStdString()});
  QDialog::reject();
}

void AVtoPN::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && chooser_->isVisible()) return chooser_->CancelLeagueClick();
  QDialog::keyPressEvent(event);
}

}  // namespace kr::transfer
