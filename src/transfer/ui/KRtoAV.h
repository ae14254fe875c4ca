#pragma once
// "Transfer Kestrun to Ardvale": the user picks a tournament and its round, a handicap roster,
// the handicap course standing for the tournament's course and the handicap tee of each tee
// group (both preselected by name), and the two options; the button posts the round's scores
// (KRtoAVTransfer). A list or check box set by code raises its handler as a user's choice
// does; the loaded and round-list flags keep the window from reacting to its own settings.
// The choices are kept in "KRtoAV.DAT" of the main program's data folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "transfer/KRtoAVLists.h"
#include "transfer/KRtoAVTransfer.h"
#include "transfer/TransferSettings.h"

class QGridLayout;
class QHBoxLayout;

namespace kr::transfer {

class KRtoAV : public QDialog {
  Q_OBJECT

 public:
  explicit KRtoAV(TransferProgram& program, QWidget* parent = nullptr);

  QComboBox* TournamentList() const { return tournamentList_; }
  QComboBox* RoundList() const { return roundList_; }
  QLabel* KRCourse() const { return krCourse_; }
  QLabel* KRMTee(int t) const { return krMTee_[static_cast<std::size_t>(t - 1)]; }
  QLabel* KRLTee(int t) const { return krLTee_[static_cast<std::size_t>(t - 1)]; }
  QLineEdit* HandicapRoster() const { return handicapRoster_; }
  QPushButton* DestButton() const { return destButton_; }
  QComboBox* CourseCombo() const { return courseCombo_; }
  QComboBox* MTeeCombo(int t) const { return mTeeCombo_[static_cast<std::size_t>(t - 1)]; }
  QComboBox* LTeeCombo(int t) const { return lTeeCombo_[static_cast<std::size_t>(t - 1)]; }
  QCheckBox* TCheck() const { return tCheck_; }
  QCheckBox* TCheck2() const { return tCheck2_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* ExitButton() const { return exitButton_; }
  QPlainTextEdit* Message() const { return message_; }
  QLabel* Working() const { return working_; }
  QLineEdit* FirstTimeLoaded() const { return firstTimeLoaded_; }
  int chosenRound() const { return round_; }

  void TransferButtonClick();
  void done(int result) override;

 private:
  QGridLayout* buildChoices();
  QGridLayout* buildTeeGrid();
  QHBoxLayout* buildButtons();
  void TournamentListClick(int index);
  void RoundListClick(int index);
  void CourseComboClick(int index);
  void TCheck2Click();
  void DestButtonClick();
  void LoadAVCourses();
  void showPlayedRound();
  void MatchCourse();
  void MatchTees();
  void GetTees();
  long chosenTournament() const;
  std::vector<SettingBinding> settings();

  TransferProgram& program_;
  KRtoAVLists lists_;
  bool loaded_ = false;
  bool roundListFilled_ = false;
  int round_ = 1;
  PlayedRound played_;
  QComboBox* tournamentList_;
  QComboBox* roundList_;
  QLabel* krCourse_;
  std::array<QLabel*, kTeeGroups> krMTee_, krLTee_, krMTeeLabel_, krLTeeLabel_;
  QLineEdit* handicapRoster_;
  QPushButton* destButton_;
  QComboBox* courseCombo_;
  std::array<QComboBox*, kTeeGroups> mTeeCombo_, lTeeCombo_;
  QCheckBox* tCheck_;
  QCheckBox* tCheck2_;
  QPushButton* transferButton_;
  QPushButton* exitButton_;
  QPlainTextEdit* message_;
  QLabel* working_;
  QLineEdit* firstTimeLoaded_;
};

}  // namespace kr::transfer
