#pragma once
// "Transfer GOLFERS from Pennick to Kestrun": the user picks a league division and a roster
// of the main program, the 18-hole and substitute options, and transfers; a transfer closes
// the window. Its choices are kept in "PNtoKR.DAT" of the main program's data folder.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "transfer/TransferProgram.h"
#include "transfer/TransferSettings.h"
#include "transfer/ui/LeagueChooser.h"

namespace kr::transfer {

class PNtoKR : public QDialog {
  Q_OBJECT

 public:
  explicit PNtoKR(TransferProgram& program, QWidget* parent = nullptr);

  QPushButton* SourceButton() const { return sourceButton_; }
  QLineEdit* LeagueRoster() const { return leagueRoster_; }
  QPushButton* DestButton() const { return destButton_; }
  QLineEdit* TournamentRoster() const { return tournamentRoster_; }
  QCheckBox* Handicapto18() const { return handicapTo18_; }
  QCheckBox* TransferSubs() const { return transferSubs_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPlainTextEdit* Message() const { return message_; }
  QLabel* Working() const { return working_; }
  LeagueChooser* Frame1() const { return chooser_; }

  void TransferButtonClick();
  // Exit: the data objects anew, the settings saved, the window closed.
  void reject() override;

 protected:
  // Escape is the chooser's Cancel while it shows, else Exit.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DestButtonClick();
  void LoadLeagueList();
  std::vector<SettingBinding> settings();
  std::filesystem::path settingsPath() const;
  void setWorking(const std::string& text);

  TransferProgram& program_;
  QWidget* frame2_;
  QPushButton* sourceButton_;
  QLineEdit* leagueRoster_;
  QPushButton* destButton_;
  QLineEdit* tournamentRoster_;
  QCheckBox* handicapTo18_;
  QCheckBox* transferSubs_;
  QPushButton* transferButton_;
  QPushButton* cancelButton_;
  QPlainTextEdit* message_;
  QLabel* working_;
  LeagueChooser* chooser_;
};

}  // namespace kr::transfer
