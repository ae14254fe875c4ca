/*
 * Builds a three-tab form once, then refills it on each exec() for the chosen action, and on OK
 * copies the controls into plain structs handed to the member save functions. The loaded member
 * lives in the DataContext's shared player object, which filling, the age display, the ID check
 * and saving all use, so the order in which records are loaded into it matters. Records and action
 * must be set before exec(). Activation picks the path: adding and editing go on to show the
 * window, while deleting does its work during activation. With several records selected, a reduced
 * set of fields is shown and saved through a path of its own.
 */
#include "main/ui/MGolfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "main/editors/MemberSave.h"
#include "main/editors/TournamentPlayerRules.h"
#include "main/ui/EditorControls.h"
#include "model/DataContext.h"
#include "model/IDNumbersInUse.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/records/GolferRecord.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/DateBox.h"
#include "shared/ui/DateBox4DigitYear.h"
#include "shared/ui/HcpBox.h"
#include "shared/ui/IndexBox.h"

namespace kr::main::ui {

namespace {

using model::records::GolferRecord;
constexpr int kHandicapStyle = 2;  // "#0.00;+0.00"
// Maximum lengths of the MiscT boxes by position: MiscT[0] takes 30 characters, MiscT[4] takes 10.
// The order must stay in step with that array.
constexpr std::array<int, 5> kMiscTextLengths{30, 20, 20, 10, 10};
// QPlainTextEdit has no maximum length property, so the textChanged handler in buildMiscTab
// enforces this limit.
constexpr int kCommentsLength = 200;
const std::vector<std::string> kPreferredTimes{"None", "Early", "Middle", "Late"};

// Makes the object name of one control in an array, so indexed("HAddress", 1) gives "HAddress(1)".
// Most callers pass a number one above the C++ array index; Sex and EmailButton pass the index
// itself.
QString indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

// A maxLength of 0 means that no limit is set here and QLineEdit keeps its own default.
QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength = 0) {
  auto* box = named(new QLineEdit(parent), name);
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

}  // namespace

// Creates the controls only; member data is first read in exec(). The tabs must be built before
// showMiscCaptions runs, because it writes into labels that they create. emailPlayers may be
// empty: EmailButton_Click tests it before the call.
MGolfer::MGolfer(model::DataContext& data, EmailPlayers emailPlayers, QWidget* parent)
    : QDialog(parent), data_(data), emailPlayers_(std::move(emailPlayers)) {
  setObjectName("MGolfer");
  setWindowTitle("Roster Info");
  auto* layout = new QVBoxLayout(this);
  tabs_ = named(new QTabWidget(this), "SSTab1");
  layout->addWidget(tabs_);

  buildGeneralTab();
  buildDefaultsTab();
  buildMiscTab();
  layout->addLayout(buildButtons());
  showMiscCaptions();
}

// Lays out identity, addresses, phones, e-mail and rosters on a grid. The length limits come from
// the GolferRecord field widths, so that a text typed here fits the field it is saved to.
void MGolfer::buildGeneralTab() {
  generalTab_ = new QWidget;
  auto* general = new QGridLayout(generalTab_);
  IDNum = lineEdit(generalTab_, "IDNum");
  useDigitKeys(IDNum, 9);
  selectTextOnFocus(IDNum);
  FirstName = lineEdit(generalTab_, "FirstName", GolferRecord::NameFirst.width);
  LastName = lineEdit(generalTab_, "LastName", GolferRecord::NameLast.width);
  general->addWidget(new platform::TextLabel("ID #", generalTab_), 0, 0);
  general->addWidget(IDNum, 0, 1);
  general->addWidget(new platform::TextLabel("First Name", generalTab_), 1, 0);
  general->addWidget(FirstName, 1, 1);
  general->addWidget(new platform::TextLabel("Last Name", generalTab_), 2, 0);
  general->addWidget(LastName, 2, 1);
  // The two radio buttons are children of this box, which makes them exclusive of each other and
  // lets fillForm hide them together when several members are edited.
  Gender = named(new QGroupBox("Gender", generalTab_), "Gender");
  auto* gender = new QHBoxLayout(Gender);
  Sex[0] = named(new QRadioButton("Male", Gender), indexed("Sex", 0));
  Sex[1] = named(new QRadioButton("Female", Gender), indexed("Sex", 1));
  gender->addWidget(Sex[0]);
  gender->addWidget(Sex[1]);
  general->addWidget(Gender, 0, 2, 2, 1);
  PrintFlag = named(new QCheckBox("Print on Reports", generalTab_), "PrintFlag");
  // The third state is for editing several members, where the flag may be set for some and not for
  // others. Cart is treated the same way.
  makeGrayable(PrintFlag);
  general->addWidget(PrintFlag, 2, 2);

  // Builds one address frame and stores its three line boxes in the caller's array. Positions are
  // 0 to 2 but names run from 1, so HAddress[0] is named "HAddress(1)". The form layout is
  // returned with the frame so that the caller can append the phone rows below the lines.
  const auto addressFrame = [this](const char* caption, std::array<QLineEdit*, 3>& lines, const char* name) {
    auto* frame = new QGroupBox(caption, generalTab_);
    auto* form = new QFormLayout(frame);
    for (int i = 0; i < 3; ++i) {
      lines[static_cast<std::size_t>(i)] = lineEdit(frame, indexed(name, i + 1), GolferRecord::AddressHomeLine.width);
      form->addRow(new platform::TextLabel(QString("Line %1").arg(i + 1)), lines[static_cast<std::size_t>(i)]);
    }
    return std::pair{frame, form};
  };
  auto [home, homeForm] = addressFrame("Home Address", HAddress, "HAddress");
  HomePhone = lineEdit(home, "HomePhone", GolferRecord::PhoneHome.width);
  homeForm->addRow(new platform::TextLabel("Home Phone"), HomePhone);
  auto [work, workForm] = addressFrame("Work Address", WAddress, "WAddress");
  WorkPhone = lineEdit(work, "WorkPhone", GolferRecord::PhoneWork.width);
  FaxPhone = lineEdit(work, "FaxPhone", GolferRecord::PhoneFax.width);
  workForm->addRow(new platform::TextLabel("Work Phone"), WorkPhone);
  workForm->addRow(new platform::TextLabel("Fax"), FaxPhone);
  general->addWidget(home, 3, 0, 1, 2);
  general->addWidget(work, 3, 2);

  auto* emailRow = new QHBoxLayout;
  Email = lineEdit(generalTab_, "Email", GolferRecord::Email.width);
  emailRow->addWidget(Email, 1);
  const char* emailCaptions[3] = {"E-mail", "E-mail all", "Local e-mail"};
  const char* emailTips[3] = {"Internet email - this player", "Internet email - many players",
                              "Email - Use Local email program."};
  for (int i = 0; i < 3; ++i) {
    auto* button = named(new QToolButton(generalTab_), indexed("EmailButton", i));
    button->setText(emailCaptions[i]);
    button->setToolTip(emailTips[i]);
    // The index is captured by value because the loop variable is gone by the time of a click.
    // EmailButton_Click branches on this number, so the order of the captions and tips above fixes
    // what each button does.
    connect(button, &QToolButton::clicked, this, [this, i] { EmailButton_Click(i); });
    EmailButton[static_cast<std::size_t>(i)] = button;
    emailRow->addWidget(button);
  }
  general->addWidget(new platform::TextLabel("Email", generalTab_), 4, 0);
  general->addLayout(emailRow, 4, 1, 1, 2);

  auto* rosters = new QGroupBox("In Roster(s)", generalTab_);
  auto* rosterList = new QVBoxLayout(rosters);
  for (int i = 0; i < 3; ++i) {
    // The lists stay empty here; fillRosterLists fills them at each activation, so they follow the
    // rosters then on file.
    RosterCombo[static_cast<std::size_t>(i)] = named(new QComboBox(rosters), indexed("RosterCombo", i + 1));
    rosterList->addWidget(RosterCombo[static_cast<std::size_t>(i)]);
  }
  general->addWidget(rosters, 5, 0, 1, 3);
  general->setRowStretch(6, 1);
  tabs_->addTab(generalTab_, "General");
}

// The left columns hold the standard defaults and the right columns the five Misc texts, whose
// labels stay blank until showMiscCaptions sets them.
void MGolfer::buildDefaultsTab() {
  defaultsTab_ = new QWidget;
  auto* defaults = new QGridLayout(defaultsTab_);
  auto* note = new platform::TextLabel("Defaults the player will have when signed up for a tournament", defaultsTab_);
  note->setStyleSheet("font-weight: bold;");
  defaults->addWidget(note, 0, 0, 1, 4);
  Index = named(new shared::IndexBox(defaultsTab_), "Index");
  Handicap = named(new shared::HcpBox(defaultsTab_), "Handicap");
  Handicap->SetHcpStyle(kHandicapStyle);
  Flight = named(new QComboBox(defaultsTab_), "Flight");
  Group = named(new QComboBox(defaultsTab_), "Group");
  GroupText = lineEdit(defaultsTab_, "GroupText", GolferRecord::GroupText.width);
  ReportFlags = lineEdit(defaultsTab_, "ReportFlags", GolferRecord::ReportFlags.width);
  useReportFlagsKeys(ReportFlags);
  selectTextOnFocus(ReportFlags);
  Cart = named(new QCheckBox("Reserve cart", defaultsTab_), "Cart");
  makeGrayable(Cart);
  PreferredTeeTime = named(new QComboBox(defaultsTab_), "PreferredTeeTime");
  const std::pair<const char*, QWidget*> left[] = {{"Index", Index},
                                                   {"Gross Handicap", Handicap},
                                                   {"Flight", Flight},
                                                   {"Tee Group", Group},
                                                   {"Group Text", GroupText},
                                                   {"Report Flags", ReportFlags},
                                                   {"Preferred Tee Time", PreferredTeeTime}};
  // Row 0 holds the note. The seven entries take rows 1 to 7, which leaves row at 8 for the Cart
  // box and puts the stretch in row 9. The Misc fields share rows 1 to 5 on the right.
  int row = 1;
  for (const auto& [caption, control] : left) {
    defaults->addWidget(new platform::TextLabel(caption, defaultsTab_), row, 0);
    defaults->addWidget(control, row++, 1);
  }
  defaults->addWidget(Cart, row, 1);
  for (int i = 0; i < 5; ++i) {
    MiscTourTLabels[static_cast<std::size_t>(i)] =
        named(new platform::TextLabel(defaultsTab_), indexed("MiscTourTLabels", i + 1));
    Misc[static_cast<std::size_t>(i)] =
        lineEdit(defaultsTab_, indexed("Misc", i + 1), GolferRecord::MiscInTourText.width);
    defaults->addWidget(MiscTourTLabels[static_cast<std::size_t>(i)], i + 1, 2);
    defaults->addWidget(Misc[static_cast<std::size_t>(i)], i + 1, 3);
  }
  defaults->setColumnStretch(1, 1);
  defaults->setColumnStretch(3, 1);
  defaults->setRowStretch(row + 1, 1);
  tabs_->addTab(defaultsTab_, "Tournament Defaults");
}

// Builds the tab that fillForm hides when several members are edited; its fields belong to one
// member and are not part of SharedMemberFields.
void MGolfer::buildMiscTab() {
  miscTab_ = new QWidget;
  auto* misc = new QGridLayout(miscTab_);
  Payment = named(new shared::CurrBox(miscTab_), "Payment");
  DueAmount = named(new shared::CurrBox(miscTab_), "DueAmount");
  DueDate = named(new shared::DateBox(miscTab_), "DueDate");
  DueComment = lineEdit(miscTab_, "DueComment", GolferRecord::DueComment.width);
  Birthday = named(new shared::DateBox4DigitYear(miscTab_), "Birthday");
  Age = named(new platform::TextLabel("Age: ", miscTab_), "Age");
  const std::pair<const char*, QWidget*> dues[] = {
      {"Payment", Payment}, {"Amount Due", DueAmount}, {"Due Date", DueDate}, {"Due Notes", DueComment}};
  // The left side counts its rows as it goes: dues in 0 to 3, Birthday in 4, Age in 5, the two
  // MiscD dates in 6 and 7. The right side uses 0 to 4 for MiscT and 5 to 9 for MiscC. Comments
  // therefore starts at row 10; another field on either side may mean moving it.
  int row = 0;
  for (const auto& [caption, control] : dues) {
    misc->addWidget(new platform::TextLabel(caption, miscTab_), row, 0);
    misc->addWidget(control, row++, 1);
  }
  misc->addWidget(new platform::TextLabel("Birthday", miscTab_), row, 0);
  misc->addWidget(Birthday, row++, 1);
  misc->addWidget(Age, row++, 1);
  for (int i = 0; i < 2; ++i) {
    MiscDLabels[static_cast<std::size_t>(i)] = named(new platform::TextLabel(miscTab_), indexed("MiscDLabels", i + 1));
    MiscD[static_cast<std::size_t>(i)] = named(new shared::DateBox4DigitYear(miscTab_), indexed("MiscD", i + 1));
    misc->addWidget(MiscDLabels[static_cast<std::size_t>(i)], row, 0);
    misc->addWidget(MiscD[static_cast<std::size_t>(i)], row++, 1);
  }
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    MiscTLabels[k] = named(new platform::TextLabel(miscTab_), indexed("MiscTLabels", i + 1));
    MiscT[k] = lineEdit(miscTab_, indexed("MiscT", i + 1), kMiscTextLengths[k]);
    MiscCLabels[k] = named(new platform::TextLabel(miscTab_), indexed("MiscCLabels", i + 1));
    MiscC[k] = named(new shared::CurrBox(miscTab_), indexed("MiscC", i + 1));
    misc->addWidget(MiscTLabels[k], i, 2);
    misc->addWidget(MiscT[k], i, 3);
    misc->addWidget(MiscCLabels[k], i + 5, 2);
    misc->addWidget(MiscC[k], i + 5, 3);
  }
  // The input boxes are as tall as a text box, so that the rows they share do not squeeze them.
  const int boxHeight = DueComment->sizeHint().height();
  for (QWidget* box : std::initializer_list<QWidget*>{Payment, DueAmount, DueDate, Birthday, MiscD[0], MiscD[1],
                                                      MiscC[0], MiscC[1], MiscC[2], MiscC[3], MiscC[4]})
    box->setMinimumHeight(boxHeight);
  misc->addWidget(new platform::TextLabel("Comments", miscTab_), 10, 0);
  Comments = named(new QPlainTextEdit(miscTab_), "Comments");
  // Tab moves on to the next control instead of putting a tab character into the comments.
  Comments->setTabChangesFocus(true);
  misc->addWidget(Comments, 11, 0, 1, 4);
  misc->setColumnStretch(1, 1);
  misc->setColumnStretch(3, 1);
  tabs_->addTab(miscTab_, "Miscellaneous");

  // Cuts the text back to its first 200 characters, so after a paste that makes 205 the last five
  // are dropped. setPlainText fires textChanged again, but that nested call finds 200 characters
  // and returns at the size test, which ends the recursion. The cursor is moved because
  // setPlainText puts it back at the start.
  connect(Comments, &QPlainTextEdit::textChanged, this, [this] {
    if (Comments->toPlainText().size() <= kCommentsLength) return;
    Comments->setPlainText(Comments->toPlainText().left(kCommentsLength));
    Comments->moveCursor(QTextCursor::End);
  });
  // editingFinished comes on Enter as well as on loss of focus, so the handler can run twice for
  // one entry; it copes by clearing the box after use.
  connect(Payment->textBox(), &QLineEdit::editingFinished, this, &MGolfer::Payment_LostFocus);
  // The age is worked out by the player object, not from the box, so the new date has to be stored
  // there before refreshAge. This changes the shared player while the user is still editing, ahead
  // of OK.
  connect(Birthday->dateCell(), &QDateEdit::dateChanged, this, [this] {
    data_.player().SetBirthday(Birthday->DateValue());
    refreshAge();
  });
}

QHBoxLayout* MGolfer::buildButtons() {
  auto* buttons = new QHBoxLayout;
  auto* help = named(new QPushButton("Help", this), "Help");
  OKButton = named(new QPushButton("OK", this), "OKButton");
  CancelButton = named(new QPushButton("Cancel", this), "CancelButton");
  // Push buttons in a dialog are auto-default unless told otherwise. With that off for Help and
  // Cancel, Enter goes to OK even while one of them has the focus.
  help->setAutoDefault(false);
  CancelButton->setAutoDefault(false);
  OKButton->setDefault(true);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(OKButton, &QPushButton::clicked, this, &MGolfer::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &MGolfer::CancelButton_Click);
  return buttons;
}

// Fonts and the captions of the misc fields.
void MGolfer::showMiscCaptions() {
  // Runs after the tabs and buttons exist, since it is given the whole dialog to work on.
  shared::ApplyFonts(this);
  const model::ProgramClass& program = data_.program();
  // ProgramClass numbers its field names from 1, the label arrays from 0.
  for (int i = 1; i <= 5; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    MiscTourTLabels[k]->setText(qs(program.MiscTourTextFieldName(i)));
    MiscTLabels[k]->setText(qs(program.MiscTextFieldName(i)));
    MiscCLabels[k]->setText(qs(program.MiscCurrFieldName(i)));
  }
  for (int i = 1; i <= 2; ++i) MiscDLabels[static_cast<std::size_t>(i - 1)]->setText(qs(program.MiscDateFieldName(i)));
}

bool MGolfer::isAction(const char* action) const { return platform::EqualsText(action_, action); }

int MGolfer::exec() {
  // An empty selection ends here before the player is touched. This holds for "Add" too, so the
  // caller must set up one selected record even for a new member. A completed deletion also
  // returns Rejected, so the caller has to judge the outcome by Action() and not by this result.
  if (records().empty() || !Form_Activate()) return QDialog::Rejected;
  return QDialog::exec();
}

// ---- Activation and filling -----------------------------------------------------------------

bool MGolfer::Form_Activate() {
  // Refills the lists on each run, because fillForm may have put a blank entry into them on an
  // earlier one.
  model::PlayerClass& player = data_.player();
  setComboItems(Flight, flightLetters(26));
  setComboItems(Group, {"1", "2", "3", "4", "5"});
  setComboItems(PreferredTeeTime, kPreferredTimes);
  fillRosterLists();
  // Undoes the hiding done by an earlier "Add" on the same dialog object.
  for (QToolButton* button : EmailButton) button->show();

  if (isAction("Add")) {
    for (QToolButton* button : EmailButton) button->hide();
    // A blanked player is loaded first so that fillForm clears whatever the form showed before.
    player.BlankPlayerRecord();
    fillForm();
    oldId_ = kNewMemberOldId;
    noteIdNumbersOnFile(player);
    // Proposes an ID number, with 11 and 99999 as the arguments for its range. This must come
    // after fillForm, which writes the blank record's own number into the same box.
    IDNum->setText(QString::number(model::IDNumbersInUse(11, 99999)));
    model::ProgramClass& program = data_.program();
    if (program.ActiveRoster() > 0) {
      // fillRosterLists leaves the program object on the last roster it read, so the active one is
      // loaded again before ClubName() is used. The text must be built by rosterItem, as the list
      // entries were, for the selection to find it.
      program.GetRosterRecord(program.ActiveRoster());
      selectComboText(RosterCombo[0], rosterItem(program.ClubName(), program.ActiveRoster()));
    } else if (RosterCombo[0]->count() > 0) {
      RosterCombo[0]->setCurrentIndex(0);
    }
    tabs_->setCurrentWidget(generalTab_);
    FirstName->setFocus();
    return true;
  }
  if (isAction("Edit")) {
    player.GetRecord(records().front(), false);
    // Taken before fillForm, which with several records selected goes on to load the others into
    // the same player object. OKButton_Click later passes this number to the ID check.
    oldId_ = player.idNumber();
    fillForm();
    if (isBlindDraw(records().front())) {
      platform::showMessage("Blind Draw is a permanent player and cannot be edited", "Notice");
      return false;
    }
    return true;
  }
  if (isAction("Delete")) {
    player.GetRecord(records().front(), false);
    fillForm();
    // The action stays "Delete" when the user agrees and becomes "Cancel" when not, which is how
    // the caller tells the two apart. Either way false is returned, so the window never opens.
    if (confirmMemberDelete(records().size(), player.NameFL())) {
      deleteMembers(player, records());
    } else {
      action_ = "Cancel";
    }
    return false;
  }
  // An action that matches none of the three shows nothing and leaves action_ as it was.
  return false;
}

void MGolfer::fillRosterLists() {
  model::ProgramClass& program = data_.program();
  std::vector<std::string> items;
  // Roster records count from 1. Inactive ones are skipped without renumbering: with three records
  // of which the second is inactive, the items carry the numbers 1 and 3.
  for (long r = 1; r <= program.RosterListFileLength(); ++r) {
    program.GetRosterRecord(r);
    if (program.IsRosterActive()) items.push_back(rosterItem(program.ClubName(), static_cast<int>(r)));
  }
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> list = items;
    // Only the second and third lists offer the "no other roster" entry; the first has just real
    // rosters. The entry is added before the sort, so it takes its place among the names.
    if (i > 0) list.push_back(kNoOtherRosterItem);
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return platform::StrCompText(a, b) < 0; });
    setComboItems(RosterCombo[static_cast<std::size_t>(i)], list, rosterItemName);
  }
}

// Shows the member currently loaded in the player object, so the caller must have loaded the first
// selected record or blanked the player. With several records it then loads the rest in turn, and
// the player ends up holding the last one.
void MGolfer::fillForm() {
  model::PlayerClass& player = data_.player();
  setWindowTitle(qs("Roster Info - " + player.NameLF()));
  IDNum->setText(qs(player.IDNum()));
  FirstName->setText(qs(player.NameFirst()));
  LastName->setText(qs(player.NameLast()));
  // The index must be 0 or 1: 0 is Male and 1 is Female, the same order in which memberFieldsShown
  // turns the buttons back into "M" or "F".
  Sex[static_cast<std::size_t>(player.SexIndice())]->setChecked(true);
  for (int i = 1; i <= 3; ++i) {
    HAddress[static_cast<std::size_t>(i - 1)]->setText(qs(player.AddressHomeLine(i)));
    WAddress[static_cast<std::size_t>(i - 1)]->setText(qs(player.AddressWorkLine(i)));
  }
  HomePhone->setText(qs(player.PhoneHome()));
  WorkPhone->setText(qs(player.PhoneWork()));
  FaxPhone->setText(qs(player.PhoneFax()));
  Email->setText(qs(player.Email()));
  Index->SetIndexText(player.Index());
  Handicap->SetHcpStyle(kHandicapStyle);
  Handicap->SetHcpText(player.Handicap(2));
  for (int i = 1; i <= 2; ++i) MiscD[static_cast<std::size_t>(i - 1)]->SetDateValue(player.MiscDate(i));
  for (int i = 1; i <= 5; ++i) {
    MiscT[static_cast<std::size_t>(i - 1)]->setText(qs(player.MiscText(i)));
    MiscC[static_cast<std::size_t>(i - 1)]->SetCurrValue(player.miscCurrencyAmount(i));
  }
  DueDate->SetDateValue(player.DueDate());
  DueAmount->SetCurrValue(player.dueAmountCurrency());
  // An empty payment makes Payment_LostFocus do nothing until the user enters an amount.
  Payment->SetCurrValue({});
  DueComment->setText(qs(player.DueComment()));
  {
    // Without the blocker, showing the date would fire dateChanged and write it back into the
    // player. As the signal is held back, refreshAge is called by hand below.
    const QSignalBlocker quiet(Birthday->dateCell());
    Birthday->SetDateValue(player.Birthday());
  }
  refreshAge();
  Comments->setPlainText(qs(player.Comments()));

  // Copied before the loop below, which overwrites the player with the other records.
  SharedMemberFields shown = sharedMemberFieldsOf(player);
  const bool several = severalMode();
  if (several) {
    // Gives each list a blank entry, so that it has something to show where the selected members
    // differ.
    for (QComboBox* list : {Flight, Group, PreferredTeeTime, RosterCombo[0], RosterCombo[1], RosterCombo[2]})
      list->insertItem(0, " ");
    setWindowTitle(qs(std::to_string(records().size()) + " players selected"));
    // Starts at 1 because the first record already supplied the starting values. Each further
    // member narrows them through keepSharedMemberFields.
    for (std::size_t j = 1; j < records().size(); ++j) {
      player.GetRecord(records()[j], false);
      keepSharedMemberFields(shown, sharedMemberFieldsOf(player));
    }
  }
  showSharedFields(shown);

  // Fields that belong to one person are emptied and locked when several are selected. The
  // enabling is set both ways, so a later run for a single member unlocks them again.
  QLineEdit* personal[] = {IDNum,       FirstName,   LastName,  HAddress[0], HAddress[1], HAddress[2], WAddress[0],
                           WAddress[1], WAddress[2], HomePhone, WorkPhone,   FaxPhone,    Email};
  for (QLineEdit* box : personal) {
    box->setEnabled(!several);
    if (several) box->clear();
  }
  Index->SetEnabled(!several);
  Handicap->SetEnabled(!several);
  if (several) {
    Index->SetIndexText("");
    Handicap->SetHcpText("");
  }
  Gender->setVisible(!several);
  tabs_->setTabVisible(tabs_->indexOf(miscTab_), !several);
}

// Counterpart of sharedFieldsShown: a field added to one must be added to the other, or it will be
// shown without being saved, or saved without having been loaded.
void MGolfer::showSharedFields(const SharedMemberFields& fields) {
  setCheckValue(PrintFlag, fields.printPlayer);
  setCheckValue(Cart, fields.cart);
  for (std::size_t i = 0; i < RosterCombo.size(); ++i) selectComboText(RosterCombo[i], fields.rosters[i]);
  selectComboText(Flight, fields.flight);
  selectComboText(Group, fields.groupTee);
  selectComboText(PreferredTeeTime, fields.preferredTime);
  ReportFlags->setText(qs(fields.reportFlags));
  GroupText->setText(qs(fields.groupText));
  for (std::size_t i = 0; i < Misc.size(); ++i) Misc[i]->setText(qs(fields.misc[i]));
}

// Reads the controls as they stand, including blank entries and the third check state; what these
// mean for saving is left to the save functions.
SharedMemberFields MGolfer::sharedFieldsShown() const {
  SharedMemberFields fields;
  fields.printPlayer = checkValue(PrintFlag);
  fields.cart = checkValue(Cart);
  for (std::size_t i = 0; i < RosterCombo.size(); ++i) fields.rosters[i] = comboText(RosterCombo[i]);
  fields.flight = comboText(Flight);
  fields.groupTee = comboText(Group);
  fields.preferredTime = comboText(PreferredTeeTime);
  fields.reportFlags = text(ReportFlags);
  fields.groupText = text(GroupText);
  for (std::size_t i = 0; i < Misc.size(); ++i) fields.misc[i] = text(Misc[i]);
  return fields;
}

// Collects the form for a single member. Payment is left out on purpose of the data flow: it has
// already been worked into DueAmount by Payment_LostFocus, and only the amount due is kept.
MemberFields MGolfer::memberFieldsShown() const {
  MemberFields fields;
  fields.idNumber = platform::CLng(platform::Val(text(IDNum)));
  fields.nameFirst = text(FirstName);
  fields.nameLast = text(LastName);
  fields.sex = Sex[0]->isChecked() ? "M" : "F";
  for (std::size_t i = 0; i < 3; ++i) {
    fields.addressHome[i] = text(HAddress[i]);
    fields.addressWork[i] = text(WAddress[i]);
  }
  fields.phoneHome = text(HomePhone);
  fields.phoneWork = text(WorkPhone);
  fields.phoneFax = text(FaxPhone);
  fields.email = text(Email);
  fields.index = Index->IndexValue();
  fields.handicap = Handicap->HcpValue();
  fields.shared = sharedFieldsShown();
  fields.dueDate = DueDate->DateValue();
  fields.dueAmount = DueAmount->CurrValue();
  fields.dueComment = text(DueComment);
  for (std::size_t i = 0; i < MiscD.size(); ++i) fields.miscDates[i] = MiscD[i]->DateValue();
  fields.birthday = Birthday->DateValue();
  for (std::size_t i = 0; i < MiscT.size(); ++i) {
    fields.miscTexts[i] = text(MiscT[i]);
    fields.miscCurrencies[i] = MiscC[i]->CurrValue();
  }
  fields.comments = Comments->toPlainText().toStdString();
  return fields;
}

// Uses the birthday held by the player, so a changed date must be stored there first.
void MGolfer::refreshAge() { Age->setText(qs("Age: " + std::to_string(data_.player().Age()))); }

// ---- OK, Cancel and the other controls -------------------------------------------------------

void MGolfer::OKButton_Click() {
  // The checks below do not apply to several members, whose ID and name boxes were cleared by
  // fillForm and would fail them.
  if (severalMode()) {
    saveSeveralMembers();
    return;
  }
  if (platform::Val(platform::Trim(text(IDNum))) <= 0) {
    platform::showMessage("ID Number required.", "Golfer needs a ID#.", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    tabs_->setCurrentWidget(generalTab_);
    IDNum->setFocus();
    return;
  }
  // Both names are needed, and blanks do not count: "Ann" with a last name of two spaces is
  // refused.
  if (platform::Trim(text(FirstName)).empty() || platform::Trim(text(LastName)).empty()) {
    platform::showMessage("Full name required.", "Golfer needs a name.", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    tabs_->setCurrentWidget(generalTab_);
    FirstName->setFocus();
    return;
  }
  // The numbers on file are gathered anew at each OK, ahead of the check that relies on them.
  noteIdNumbersOnFile(data_.player());
  const IdCheck check = checkIdNumber(text(IDNum), oldId_, isAction("Edit"));
  // The check may hand back a different text. It goes into the box even when the check fails, and
  // before saveOneMember, which reads the number from the box.
  IDNum->setText(qs(check.idText));
  if (!check.passed) {
    tabs_->setCurrentWidget(generalTab_);
    IDNum->setFocus();
    return;
  }
  saveOneMember();
}

void MGolfer::saveOneMember() {
  model::PlayerClass& player = data_.player();
  if (isAction("Add")) {
    // The record is chosen at saving time, not when the form opens. If it lies past the last
    // golfer record, the message is shown and the window stays open with the entries intact.
    const long record = recordForNewMember(player, records().front());
    if (record > kLastGolferRecord) {
      platform::showMessage(kRosterFullNotice, "Roster is full", platform::MessageButtons::Ok,
                            platform::MessageIcon::Information);
      return;
    }
    // Replaces the first selected record with the new one, so that records().front() below names
    // the place to save to and the caller can read it back through GolferRecordPt(1).
    selected_.SetGolferRecordPt(1, static_cast<std::int16_t>(record));
  }
  saveMember(player, records().front(), memberFieldsShown());
  accept();
}

void MGolfer::saveSeveralMembers() {
  // Goes over all selected records with the shared fields alone; the personal boxes, empty at this
  // point, are not read.
  saveSharedMemberFields(data_.player(), records(), sharedFieldsShown());
  accept();
}

void MGolfer::CancelButton_Click() { reject(); }

void MGolfer::reject() {
  // QDialog sends Escape and the close box here as well as the Cancel button, so setting the
  // action in this one place covers them all. It overwrites the caller's action, which must be set
  // again before the dialog is reused.
  action_ = "Cancel";
  QDialog::reject();
}

void MGolfer::Payment_LostFocus() {
  const platform::Currency payment = Payment->CurrValue();
  if (payment == platform::Currency{}) return;
  DueAmount->SetCurrValue(dueAfterPayment(DueAmount->CurrValue(), payment));
  // Clearing the box keeps the same payment from being applied again when editingFinished fires a
  // second time, for example on Enter and then on leaving the box.
  Payment->SetCurrValue({});
}

void MGolfer::EmailButton_Click(int index) {
  // An address that differs from the loaded player's goes through the normal OK path first, with
  // its checks and messages. A successful save closes the window, and the steps below then still
  // run.
  if (!platform::EqualsText(text(Email), data_.player().Email())) OKButton_Click();
  // Button 2 opens a mailto link with the address in the box through the desktop's mail program; 0
  // and 1 go to the caller's function, if one was given.
  if (index == 2) {
    QDesktopServices::openUrl(QUrl(qs(mailtoAddress(text(Email))), QUrl::StrictMode));
  } else if (emailPlayers_) {
    emailPlayers_(index);
  }
}

}  // namespace kr::main::ui
