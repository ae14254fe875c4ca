#pragma once
// "Roster Info": the modal editor in which the user adds one member to the membership roster,
// edits one member or several at once (only the fields they share are shown and saved), or
// deletes members. The caller sets NumberofPlayersSelected, then GolferRecordPt of each, then
// Action ("Add", "Edit", "Delete"), shows it with exec() and reads Action: the action given
// when saved or deleted, "Cancel" when nothing was. Deleting asks and ends without showing.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "main/editors/MemberEditorRules.h"
#include "main/editors/MemberSave.h"
#include "main/editors/SelectedPlayers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kr::model {
class DataContext;
}
namespace kr::shared {
class CurrBox;
class DateBox;
class DateBox4DigitYear;
class HcpBox;
class IndexBox;
}  // namespace kr::shared

namespace kr::main::ui {

class MGolfer : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 1006;
  // Hands e-mail to the online services program: 0 this member, 1 the roster's selected players.
  using EmailPlayers = std::function<void(int selectedPlayers)>;

  MGolfer(model::DataContext& data, EmailPlayers emailPlayers, QWidget* parent = nullptr);

  void SetNumberofPlayersSelected(long players) { selected_.SetNumberofPlayersSelected(players); }
  void SetGolferRecordPt(long i, std::int16_t record) { selected_.SetGolferRecordPt(i, record); }
  // After "Add", the record the new member was saved into.
  long GolferRecordPt(long i) const { return selected_.GolferRecordPt(i); }
  void SetAction(const std::string& action) { action_ = action; }
  const std::string& Action() const { return action_; }

  // Fills the form for the action and shows it modally; a deletion and a Blind Draw edit end
  // at once without showing it.
  int exec() override;

  void OKButton_Click();
  void CancelButton_Click();
  void EmailButton_Click(int index);
  void Payment_LostFocus();
  // Cancel, Escape and the close box: nothing is saved.
  void reject() override;

 private:
  bool isAction(const char* action) const;
  bool severalMode() const { return selected_.severalMode(); }
  void buildGeneralTab();
  void buildDefaultsTab();
  void buildMiscTab();
  QHBoxLayout* buildButtons();
  void showMiscCaptions();
  // Returns false when the dialog ends at once.
  bool Form_Activate();
  void fillRosterLists();
  void fillForm();
  void showSharedFields(const SharedMemberFields& fields);
  SharedMemberFields sharedFieldsShown() const;
  MemberFields memberFieldsShown() const;
  void saveOneMember();
  void saveSeveralMembers();
  void refreshAge();

  model::DataContext& data_;
  EmailPlayers emailPlayers_;
  SelectedPlayers selected_;
  const std::vector<long>& records() const { return selected_.records(); }
  std::string action_;
  long oldId_ = kNewMemberOldId;

  QTabWidget* tabs_ = nullptr;
  QWidget* generalTab_ = nullptr;
  QWidget* defaultsTab_ = nullptr;
  QWidget* miscTab_ = nullptr;
  // General
  QLineEdit* IDNum = nullptr;
  QLineEdit* FirstName = nullptr;
  QLineEdit* LastName = nullptr;
  QGroupBox* Gender = nullptr;
  std::array<QRadioButton*, 2> Sex{};
  QCheckBox* PrintFlag = nullptr;
  std::array<QLineEdit*, 3> HAddress{};
  std::array<QLineEdit*, 3> WAddress{};
  QLineEdit* HomePhone = nullptr;
  QLineEdit* WorkPhone = nullptr;
  QLineEdit* FaxPhone = nullptr;
  QLineEdit* Email = nullptr;
  std::array<QToolButton*, 3> EmailButton{};
  std::array<QComboBox*, 3> RosterCombo{};
  // Tournament Defaults
  shared::IndexBox* Index = nullptr;
  shared::HcpBox* Handicap = nullptr;
  QComboBox* Flight = nullptr;
  QComboBox* Group = nullptr;
  QLineEdit* GroupText = nullptr;
  QLineEdit* ReportFlags = nullptr;
  QCheckBox* Cart = nullptr;
  QComboBox* PreferredTeeTime = nullptr;
  std::array<QLineEdit*, 5> Misc{};
  std::array<QLabel*, 5> MiscTourTLabels{};
  // Miscellaneous
  shared::CurrBox* Payment = nullptr;
  shared::CurrBox* DueAmount = nullptr;
  shared::DateBox* DueDate = nullptr;
  QLineEdit* DueComment = nullptr;
  std::array<shared::DateBox4DigitYear*, 2> MiscD{};
  std::array<QLabel*, 2> MiscDLabels{};
  std::array<QLineEdit*, 5> MiscT{};
  std::array<QLabel*, 5> MiscTLabels{};
  std::array<shared::CurrBox*, 5> MiscC{};
  std::array<QLabel*, 5> MiscCLabels{};
  shared::DateBox4DigitYear* Birthday = nullptr;
  QLabel* Age = nullptr;
  QPlainTextEdit* Comments = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

}  // namespace kr::main::ui
