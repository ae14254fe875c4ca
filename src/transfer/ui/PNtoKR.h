#pragma once
// "Transfer GOLFERS from Pennick to Kestrun": the user picks a league division and a roster
// of the main program, the 18-hole and substitute options, and transfers; a transfer closes
// the window. Its choices are kept in "PNtoKR.DAT" of the main program's data folder.
#include <QCheckBox>
#include <QLineEdit>

#include "transfer/TransferSettings.h"
#include "transfer/ui/LeagueWindow.h"

namespace kr::transfer {

class PNtoKR : public LeagueWindow {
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
  LeagueChooser* Frame1() const { return chooser_; }

  void TransferButtonClick();
  // Exit: the data objects anew, the settings saved, the window closed.
  void reject() override;

 private:
  void DestButtonClick();
  std::vector<SettingBinding> settings();
  std::filesystem::path settingsPath() const;

  QPushButton* sourceButton_;
  QLineEdit* leagueRoster_;
  QPushButton* destButton_;
  QLineEdit* tournamentRoster_;
  QCheckBox* handicapTo18_;
  QCheckBox* transferSubs_;
  QPushButton* transferButton_;
  QPushButton* cancelButton_;
};

}  // namespace kr::transfer
