#pragma once
// "Transfer Pennick Scores to Ardvale": the user picks a league division, one of its events
// or score periods, and a handicap roster, and posts the scores. Its choices are kept in
// "PNtoAV.DAT" of the main program's data folder.
#include <QComboBox>
#include <QLineEdit>

#include "transfer/PNtoAVTransfer.h"
#include "transfer/TransferSettings.h"
#include "transfer/ui/LeagueWindow.h"

namespace kr::transfer {

class PNtoAV : public LeagueWindow {
  Q_OBJECT

 public:
  explicit PNtoAV(TransferProgram& program, QWidget* parent = nullptr);

  QPushButton* SourceButton() const { return sourceButton_; }
  QLineEdit* LeagueRoster() const { return leagueRoster_; }
  QComboBox* EventList() const { return eventList_; }
  QPushButton* DestButton() const { return destButton_; }
  QLineEdit* HandicapRoster() const { return handicapRoster_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* ExitButton() const { return exitButton_; }
  LeagueChooser* Frame1() const { return chooser_; }

  // Opens the division named in LeagueRoster and fills EventList.
  void OpenLeagueFiles();
  void TransferButtonClick();
  // Closing, by Exit or the close box, saves the settings.
  void reject() override;

 private:
  void DestButtonClick();
  std::vector<SettingBinding> settings();
  std::filesystem::path settingsPath() const;

  PNtoAVTransfer transfer_;
  QPushButton* sourceButton_;
  QLineEdit* leagueRoster_;
  QComboBox* eventList_;
  QPushButton* destButton_;
  QLineEdit* handicapRoster_;
  QPushButton* transferButton_;
  QPushButton* exitButton_;
};

}  // namespace kr::transfer
