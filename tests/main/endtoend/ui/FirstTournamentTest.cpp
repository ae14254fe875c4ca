// A club's first tournament through the program's own windows, from an empty program folder
// to the printed results, and back again after a restart on the same folder. Every step goes
// through a window (keys, clicks, the windows' own slots); nothing is written to the data
// files directly. The results are checked against a table worked out by hand.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "main/ui/CourseForm.h"
#include "main/ui/CourseTable.h"
#include "main/ui/CourseTee.h"
#include "main/ui/Import.h"
#include "main/ui/ImportLocalRoster.h"
#include "main/ui/KRMain.h"
#include "main/ui/Kestrun.h"
#include "main/ui/LoadRosters.h"
#include "main/ui/LoadTournament.h"
#include "main/ui/MGolfer.h"
#include "main/ui/ScoreCard.h"
#include "main/ui/SheetPane.h"
#include "main/ui/TourParameters.h"
#include "model/ui/GridSortWindow.h"
#include "pairings/TeeTimeGrid.h"
#include "pairings/ui/TeeTime.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/GridView.h"
#include "reports/ui/GridPrintList.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/ReportCustParameters.h"
#include "reports/ui/ReportCustViewer.h"
#include "reports/ui/ReportFinder.h"
#include "reports/ui/ReportParameters.h"
#include "reports/ui/XReportParameters.h"
#include "shared/ui/NumberEntryBox.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"
#include "support/ZipEntry.h"

namespace kr::main {
namespace {

namespace fs = std::filesystem;
using kr::testing::waitFor;
using kr::testing::whenShown;

// A member as typed into the roster-member editor or written into the import file.
struct Member {
  const char* id;
  const char* first;
  const char* last;
  bool female;
  const char* handicap;  // as typed: "+2" is a plus handicap
};

const Member kTypedMembers[] = {
    {"101", "Ann", "Archer", true, "12"}, {"102", "Bob", "Baker", false, "4"}, {"103", "Cy", "Cole", false, "+2"},
    {"104", "Di", "Dunn", true, "20"},    {"105", "Ed", "Egan", false, "8"},   {"106", "Flo", "Ford", true, "16"},
    {"107", "Gus", "Gray", false, "10"},  {"108", "Hal", "Hunt", false, "6"},  {"109", "Ivy", "Irwin", true, "24"},
    {"110", "Jon", "Judd", false, "14"},  {"111", "Kay", "King", true, "18"},
};
// Tab-delimited, as a spreadsheet saves it: ID, first, last, sex, handicap.
const char* const kImportFile =
    "201\tLou\tLane\tM\t3\n"
    "202\tMia\tMoss\tF\t9\n"
    "203\tNed\tNoon\tM\t15\n"
    "204\tOla\tOrr\tF\t22\n";

// The course: pars and stroke indexes of the 18 holes, the same from both tees.
const int kPars[18] = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 5, 3, 4, 4};

// The cards as typed, hole by hole: a digit is the score, "X" a 10 (typed "1" then "0"),
// "F" a forfeited hole.
struct Card {
  const char* last;
  const char* holes;
};
const Card kCards[] = {
    {"Cole", "443534354453445344"},  {"Draw", "544544454463446344"}, {"Lane", "444544454453445344"},
    {"Baker", "544554455463446344"}, {"Hunt", "444544454463446344"}, {"Egan", "554554455463546354"},
    {"Moss", "554555455563556354"},  {"Gray", "554655465563556355"}, {"Archer", "554555455563546354"},
    {"Judd", "555655565574556455"},  {"Noon", "655655565574557455"}, {"Ford", "655665566574557455"},
    {"King", "665666566574657465"},  {"Dunn", "655X65566574657455"}, {"Orr", "665766576674667466"},
    {"Irwin", "66576657667566756F"},
};

// Worked out by hand from the cards and the handicaps: full handicap, a plus handicap adds
// to the score, a forfeited hole counts 99. Teams as built from low to high handicap, then
// Lane and Gray swapped by drag and drop.
struct Result {
  const char* name;
  int team;
  const char* handicap;  // as the sheet shows it
  int out, in, gross, net;
  int grossPlace, netPlace;
};
const Result kResults[] = {
    {"Gray, Gus", 1, "10", 45, 43, 88, 78, 9, 9},    {"Baker, Bob", 1, "4", 41, 38, 79, 75, 5, 6},
    {"Cole, Cy", 1, "+2", 35, 36, 71, 73, 1, 4},     {"Draw, Blind", 1, "0", 39, 38, 77, 77, 4, 8},
    {"Lane, Lou", 2, "3", 38, 36, 74, 71, 2, 2},     {"Egan, Ed", 2, "8", 42, 40, 82, 74, 6, 5},
    {"Hunt, Hal", 2, "6", 38, 38, 76, 70, 3, 1},     {"Moss, Mia", 2, "9", 43, 42, 85, 76, 8, 7},
    {"Archer, Ann", 3, "12", 43, 41, 84, 72, 7, 3},  {"Ford, Flo", 3, "16", 50, 47, 97, 81, 12, 12},
    {"Judd, Jon", 3, "14", 47, 46, 93, 79, 10, 10},  {"Noon, Ned", 3, "15", 48, 47, 95, 80, 11, 11},
    {"Dunn, Di", 4, "20", 54, 48, 102, 82, 14, 13},  {"Irwin, Ivy", 4, "24", 54, 147, 201, 177, 16, 16},
    {"King, Kay", 4, "18", 52, 49, 101, 83, 13, 14}, {"Orr, Ola", 4, "22", 54, 52, 106, 84, 15, 15},
};
// Per team: tee time, team handicap (the players' average, rounded), gross out, in and total.
struct TeamResult {
  const char* teeTime;
  const char* handicap;
  int out, in, gross;
};
const TeamResult kTeams[] = {
    {"08:00 am", "3", 160, 155, 315},
    {"08:10 am", "7", 161, 156, 317},
    {"08:20 am", "14", 188, 181, 369},
    {"08:30 am", "21", 214, 296, 510},
};

// The numbers after a player's name on a line of a printed report ("" when no line names him).
std::vector<std::string> numbersAfter(const std::string& text, const std::string& name, std::string* place = nullptr) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(name);
    if (at == std::string::npos) continue;
    if (place) {
      std::istringstream before(line.substr(0, at));
      before >> *place;
    }
    std::istringstream after(line.substr(at + name.size()));
    std::vector<std::string> words;
    for (std::string word; after >> word;) words.push_back(word);
    return words;
  }
  return {};
}

// ---- input as the user gives it

void sendKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}
void type(QWidget* target, const QString& text) {
  if (!target) return;
  for (QChar c : text) sendKey(target, c.toUpper().unicode(), QString(c));
}
void retype(QLineEdit* box, const QString& text) {
  if (!box) return;
  box->setFocus();
  box->selectAll();
  type(box, text);
}

template <class Control>
Control* child(const QWidget& parent, const QString& name) {
  auto* found = parent.findChild<Control*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}
// A text box by name, or the text box of a validated number box.
QLineEdit* textBox(const QWidget& parent, const char* name) {
  if (auto* number = parent.findChild<shared::NumberEntryBox*>(name)) return number->textBox();
  return child<QLineEdit>(parent, name);
}
void click(const QWidget& parent, const char* button) {
  if (auto* found = child<QAbstractButton>(parent, button)) found->click();
}
void choose(QComboBox* list, const QString& text) {
  ASSERT_NE(list, nullptr) << text.toStdString();
  const int index = list->findText(text, Qt::MatchStartsWith);
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  ASSERT_GE(index, 0) << text.toStdString() << " in " << items.join(" | ").toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// Answers every "Sort by..." window: the roster sorted by the golfers' names.
class SortByName : public QObject {
 public:
  SortByName() { qApp->installEventFilter(this); }
  ~SortByName() override { qApp->removeEventFilter(this); }
  int asked = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<model::ui::GridSortWindow*>(watched);
    if (window && event->type() == QEvent::Show) {
      ++asked;
      QTimer::singleShot(0, window, [window] {
        window->SortList(1)->setCurrentIndex(window->SortList(1)->findText("Golfer"));
        window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
    }
    return false;
  }
};

// The grid cell's centre on the view's viewport.
QPoint cellCentre(platform::GridView& view, long col, long row) {
  return view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))).center();
}

class FirstTournamentTest : public ::testing::Test {
 protected:
  FirstTournamentTest() {
    qputenv("USER", QByteArray("kr-first-tournament-") + QByteArray::number(::getpid()));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setProgramFolder(home());
    // A window left up by a step that did not answer it fails the test instead of hanging it.
    watchdog_.setInterval(1000);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal != lastModal_) {
        lastModal_ = modal;
        modalSeconds_ = 0;
        return;
      }
      if (++modalSeconds_ < 15) return;
      ADD_FAILURE() << "left up: " << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString()
                    << "\"";
      modal->close();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    watchdog_.start();
  }
  ~FirstTournamentTest() override {
    if (program_) stop();
    platform::setProgramFolder({});
  }

  fs::path home() const { return folder_ / "kestrun"; }

  // Starts the program as its executable does and waits until its data files are open.
  KRMain& start() {
    program_ = std::make_unique<Kestrun>();
    EXPECT_TRUE(program_->Main(""));
    KRMain* window = program_->mainWindow();
    EXPECT_TRUE(waitFor([window] { return !window->isLoading(); }, 20000));
    QApplication::processEvents();
    return *window;
  }
  // Ends the program: its main window closed as the user closes it (unless a command closed
  // it already), without the end of the process that follows.
  void stop() {
    if (KRMain* window = program_->mainWindow(); window && window->isVisible()) window->close();
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    program_.reset();
  }
  KRMain& window() { return *program_->mainWindow(); }
  SheetPane& sheet() { return window().sheetPane(); }
  void answer(platform::MessageResult result) { prompter_.messageAnswers.push_back(result); }
  void toTab(int tab) { child<QTabBar>(window(), "TabforActiveSheet")->setCurrentIndex(tab); }

  // A click on the row's header: the row selected as the sheet's click handling wants it.
  void clickSheetRow(long row) {
    platform::GridModel& grid = sheet().grid();
    grid.SetActiveCell(0, row);
    grid.selectBlock(platform::GridRange::rows(row, row));
    emit sheet().view().Click(0, row);
  }
  long sheetColumn(const std::string& heading) {
    platform::GridModel& grid = sheet().grid();
    for (long col = 1; col <= grid.MaxCols(); ++col)
      if (grid.Text(col, 0) == heading) return col;
    return 0;
  }
  long sheetRowOf(const std::string& last) {
    platform::GridModel& grid = sheet().grid();
    for (long row = 1; row <= grid.MaxRows(); ++row)
      if (sheet().rows().code(row) > 0 && grid.Text(sheet().columns().name, row).rfind(last + ",", 0) == 0) return row;
    return 0;
  }
  // Every text of the sheet, headings included.
  std::vector<std::vector<std::string>> sheetTexts() {
    platform::GridModel& grid = sheet().grid();
    std::vector<std::vector<std::string>> texts;
    for (long row = 0; row <= grid.MaxRows(); ++row) {
      texts.emplace_back();
      for (long col = 1; col <= grid.MaxCols(); ++col) texts.back().push_back(grid.Text(col, row));
    }
    return texts;
  }
  std::vector<std::string> rosterNames() {
    platform::GridModel& grid = window().rosterGrid();
    std::vector<std::string> names;
    for (long row = 1; row <= grid.MaxRows(); ++row) names.push_back(grid.Text(window().nameColumn(), row));
    return names;
  }

  // ---- the steps
  void createRoster(const char* name);
  void addMember(const Member& member);
  void importMembers();
  void addCourse();
  void createTournament();
  void signUpEveryone();
  void buildTeams();
  void setTeeTimes();
  void swapByDragAndDrop(const char* fromTeam1, const char* fromTeam2);
  void dragPlayerOntoRow(long from, long to);
  void enterCards();
  void checkSheet();
  void printAndExportSheet();
  std::string printReport(const char* group, const char* title, const char* pdfName);

  kr::testing::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  std::unique_ptr<Kestrun> program_;
  SortByName sortByName_;
  QTimer watchdog_;
  QWidget* lastModal_ = nullptr;
  int modalSeconds_ = 0;
};

void FirstTournamentTest::createRoster(const char* name) {
  whenShown<ui::LoadRosters>([this, name](ui::LoadRosters& rosters) {
    answer(platform::MessageResult::Yes);  // "Start a new roster?"
    click(rosters, "NewButton");
    type(rosters.text(0), name);
    click(rosters, "AddEditRosterOK");  // the new roster becomes the chosen row
    click(rosters, "LoadButton");
  });
  window().menuItem("MCreateNewRoster")->trigger();
}

void FirstTournamentTest::addMember(const Member& member) {
  whenShown<ui::MGolfer>([&member](ui::MGolfer& editor) {
    retype(child<QLineEdit>(editor, "IDNum"), member.id);
    type(child<QLineEdit>(editor, "FirstName"), member.first);
    type(child<QLineEdit>(editor, "LastName"), member.last);
    click(editor, member.female ? "Sex(1)" : "Sex(0)");
    retype(textBox(editor, "Handicap"), member.handicap);
    click(editor, "OKButton");
  });
  click(window(), "AddPlayer");
}

// Through the import wizard; a finished import closes the program.
void FirstTournamentTest::importMembers() {
  const fs::path file = folder_.write("new members.txt", kImportFile);
  whenShown<ui::ImportLocalRoster>([this, file](ui::ImportLocalRoster& first) {
    whenShown<ui::LoadRosters>([](ui::LoadRosters& rosters) {
      for (int row = 0; row < rosters.grid()->rowCount(); ++row)
        if (rosters.grid()->item(row, 0)->text() == "Meadow Club") rosters.grid()->setCurrentCell(row, 0);
      click(rosters, "LoadButton");
    });
    click(first, "DestButton");
    whenShown<ui::Import>([this, file](ui::Import& wizard) {
      prompter_.fileAnswers.push_back(file.string());
      click(wizard, "FindFile");
      click(wizard, "NextButton");
      click(wizard, "NextButton");
      const char* fields[] = {"ID#", "First name", "Last name", "Sex", "Handicap"};
      for (int column = 0; column < 5; ++column) {
        QComboBox* field = wizard.columnField(column);
        ASSERT_NE(field, nullptr) << column;
        choose(field, fields[column]);
      }
      click(wizard, "FinishButton");
      click(wizard, "CloseButton");
    });
    click(first, "NextButton");
  });
  window().menuItem("MImportData")->trigger();
}

// Two tees of the same holes: White for the men, Red for the ladies.
void FirstTournamentTest::addCourse() {
  const auto typeTee = [](ui::CourseTee& tee, const char* name, const char* rating, const char* slope) {
    tee.teeName()->setEditText(name);
    retype(child<QLineEdit>(tee, "FTeeNameAbv"), QString(name).left(1));
    for (const char* box : {"MensRating", "LadiesRating"}) retype(textBox(tee, box), rating);
    for (const char* box : {"MensSlope", "LadiesSlope"}) retype(textBox(tee, box), slope);
    for (int h = 1; h <= 18; ++h) {
      retype(tee.holeBox(HoleRow::Par, h), QString::number(kPars[h - 1]));
      retype(tee.holeBox(HoleRow::Handicap, h), QString::number(h <= 9 ? 2 * h - 1 : 2 * (h - 9)));
      retype(tee.holeBox(HoleRow::Yardage, h), "350");
    }
    click(tee, "OKButton");
  };
  whenShown<ui::CourseTable>([typeTee](ui::CourseTable& library) {
    whenShown<ui::CourseForm>([typeTee](ui::CourseForm& form) {
      type(child<QLineEdit>(form, "FCourseName"), "Meadow Links");
      whenShown<ui::CourseTee>([typeTee](ui::CourseTee& tee) { typeTee(tee, "White", "70.5", "125"); });
      form.editTeeButton()->click();
      form.grid()->setCurrentCell(1, 0);
      whenShown<ui::CourseTee>([typeTee](ui::CourseTee& tee) {
        if (!tee.activeTee()->isChecked()) tee.activeTee()->click();
        typeTee(tee, "Red", "72.0", "122");
      });
      form.editTeeButton()->click();
      click(form, "OKButton");
    });
    click(library, "AddButton");
    library.reject();
  });
  window().menuItem("MCourseLibrary")->trigger();
}

// A new tournament from the tournament list, then its parameters: one 18-hole round on the
// course, four teams of four.
void FirstTournamentTest::createTournament() {
  whenShown<ui::LoadTournament>([this](ui::LoadTournament& list) {
    list.NewButton_Click();
    type(list.nameBox(), "Spring Cup");
    click(list, "OK2Button");  // the new tournament becomes the chosen row
    whenShown<ui::TourParameters>([](ui::TourParameters& parameters) {
      choose(parameters.control<QComboBox>("NumRounds"), "1");
      retype(parameters.control<QLineEdit>("NumTeams"), "4");
      choose(parameters.control<QComboBox>("NumPlayersPerTeam"), "4");
      choose(parameters.courseCell(1), "Meadow Links");
      choose(parameters.teeCell(0, 1, 1), "White");
      choose(parameters.teeCell(1, 1, 1), "Red");
      click(parameters, "OKButton");
    });
    list.LoadButton_Click();
  });
  child<QToolButton>(window(), "ToolBarButton2")->click();
}

// Everyone on the roster but the second blind draw, signed up at once.
void FirstTournamentTest::signUpEveryone() {
  if (window().currentTab() != KRMain::kSignUpTab) toTab(KRMain::kSignUpTab);
  platform::GridModel& roster = window().rosterGrid();
  roster.clearSelection();
  bool blindDrawTaken = false;
  for (long row = 1; row <= roster.MaxRows(); ++row) {
    if (roster.Text(window().nameColumn(), row).rfind("Draw,", 0) == 0) {
      if (blindDrawTaken) continue;
      blindDrawTaken = true;
    }
    roster.addSelection(platform::GridRange::rows(row, row));
  }
  clickSheetRow(1);
  click(window(), "SignUpButton");
}

void FirstTournamentTest::buildTeams() {
  answer(platform::MessageResult::Ok);  // "Click OK to builds teams..."
  window().menuItem("MLowtoHighHandicap")->trigger();
}

// Team 1 at 8:00, the others ten minutes apart.
void FirstTournamentTest::setTeeTimes() {
  whenShown<pairings::ui::TeeTime>([](pairings::ui::TeeTime& dialog) {
    platform::GridModel& teams = dialog.teamGrid();
    ASSERT_TRUE(waitFor([&teams] { return teams.MaxRows() >= 4; }));
    retype(child<QLineEdit>(dialog, "TimeIncMinute"), "10");
    teams.SetText(pairings::kTeeTimeColumn, 1, "8:00 am");
    teams.SetActiveCell(pairings::kTeeTimeColumn, 1);
    dialog.AutoAssign_Click();
    click(dialog, "OKButton");
  });
  window().menuItem("MSetTeetimesHoleCourse")->trigger();
}

// The drag icon of a player row pulled onto another row of the sheet. Each event goes to the
// widget under the pointer, as the user's mouse does: the frozen columns lie over the table.
void FirstTournamentTest::dragPlayerOntoRow(long from, long to) {
  platform::GridView& view = sheet().view();
  const auto send = [&view](const QPoint& inViewport, auto makeEvent) {
    QWidget* under = view.childAt(view.viewport()->mapTo(&view, inViewport));
    ASSERT_NE(under, nullptr);
    const QPoint local = under->mapFromGlobal(view.viewport()->mapToGlobal(inViewport));
    auto event = makeEvent(local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &event);
  };
  const QPoint grab = cellCentre(view, 1, from);
  send(grab, [](QPoint at, QPoint global) {
    return QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  });
  send(grab + QPoint(0, 3), [](QPoint at, QPoint global) {
    return QMouseEvent(QEvent::MouseMove, at, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  });
  // The drop goes to the table, where the sheet watches for it.
  QMimeData data;
  data.setData(SheetPane::kDragFormat, "sheet");
  const QPoint target = cellCentre(view, 3, to);
  QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &enter);
  QDropEvent drop(QPointF(target), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &drop);
  send(target, [](QPoint at, QPoint global) {
    return QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  });
}

// One player of each team moves onto the other team's header row.
void FirstTournamentTest::swapByDragAndDrop(const char* fromTeam1, const char* fromTeam2) {
  const auto headerOf = [this](int team) {
    for (long row = 1; row <= sheet().grid().MaxRows(); ++row)
      if (sheet().rows().code(row) == teamHeaderCode(team)) return row;
    return 0L;
  };
  dragPlayerOntoRow(sheetRowOf(fromTeam1), headerOf(2));
  dragPlayerOntoRow(sheetRowOf(fromTeam2), headerOf(1));
}

// Each player's card, opened from the sheet and typed in.
void FirstTournamentTest::enterCards() {
  toTab(KRMain::kSheetTab);
  for (const Card& card : kCards) {
    const long row = sheetRowOf(card.last);
    ASSERT_GT(row, 0) << card.last;
    clickSheetRow(row);
    bool typed = false;
    whenShown<ui::ScoreCard>([&card, &typed](ui::ScoreCard& window) {
      typed = true;
      EXPECT_TRUE(window.windowTitle().contains(card.last)) << window.windowTitle().toStdString();
      const auto focused = [&window]() -> QWidget* {
        const CardFocus focus = window.keys().focus();
        if (focus.box == CardBox::Score) return window.scoreBox(focus.index);
        if (QWidget* box = window.box(focus.box)) return box;
        return window.findChild<QPushButton*>("OKButton");
      };
      for (const char* c = card.holes; *c; ++c) {
        if (*c == 'X') {
          type(focused(), "1");
          type(focused(), "0");
        } else {
          type(focused(), QString(QChar(*c)));
        }
      }
      type(focused(), "+");
    });
    click(window(), "ScoreCardButton");
    EXPECT_TRUE(typed) << card.last;
  }
}

// The sheet printed and exported as a workbook from "Print or Export View...", as a user
// without a printer goes: "Print" fails, "Change printer..." chooses a PDF file, "Print".
void FirstTournamentTest::printAndExportSheet() {
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  const std::size_t messagesBefore = prompter_.messages.size();
  bool printed = false;
  whenShown<reports::ui::GridPrintList>([this, &printed, messagesBefore](reports::ui::GridPrintList& dialog) {
    dialog.printButton()->click();
    ASSERT_EQ(prompter_.messages.size(), messagesBefore + 1);
    EXPECT_EQ(prompter_.messages.back().title, "Error 482");
    prompter_.printerAnswers.push_back(true);
    dialog.printerButton()->click();
    // What the print dialog leaves behind with "Print to File (PDF)" and a file name.
    platform::sharedPrinter().setOutputFileName(QString::fromStdString((folder_ / "sheet.pdf").string()));
    dialog.printButton()->click();
    printed = !dialog.isVisible();
  });
  window().menuItem("MPrintorExportView")->trigger();
  EXPECT_TRUE(printed);
  EXPECT_EQ(prompter_.messages.size(), messagesBefore + 1);
  prompter_.fileAnswers.push_back((folder_ / "sheet.xlsx").string());
  whenShown<reports::ui::GridPrintList>([](reports::ui::GridPrintList& dialog) { dialog.exportButton()->click(); });
  window().menuItem("MPrintorExportView")->trigger();
}

// A report of the finder's group shown in the report viewer and printed to PDF; its text.
std::string FirstTournamentTest::printReport(const char* group, const char* title, const char* pdfName) {
  const fs::path pdf = folder_ / pdfName;
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  bool chosen = false;
  whenShown<reports::ui::ReportFinder>([group, title, &chosen](reports::ui::ReportFinder& finder) {
    for (long row = 1; row <= finder.groups().MaxRows(); ++row)
      if (finder.groups().Text(1, row) == group) finder.showGroup(row);
    for (long row = 1; row <= finder.reports().MaxRows(); ++row)
      if (QString::fromStdString(finder.reports().Text(2, row)).trimmed() == title) {
        chosen = true;
        finder.selectReport(row);
      }
    finder.DisplayButton_Click();
  });
  // The report's options as they come.
  bool optionsDone = false;
  const auto answerOptions = [&optionsDone](auto& self, int triesLeft) -> void {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* options = qobject_cast<reports::ui::ReportParameters*>(modal)) {
      options->OKButton_Click();
      optionsDone = true;
    } else if (auto* custom = qobject_cast<reports::ui::ReportCustParameters*>(modal)) {
      custom->OKButton_Click();
      optionsDone = true;
    } else if (auto* teams = qobject_cast<reports::ui::XReportParameters*>(modal)) {
      teams->OKButton_Click();
      optionsDone = true;
    } else if (triesLeft > 0) {
      QTimer::singleShot(10, [self, triesLeft] { self(self, triesLeft - 1); });
    }
  };
  QTimer::singleShot(10, [answerOptions] { answerOptions(answerOptions, 500); });
  reports::ui::ReportCustViewer* viewer = window().reportViewer();
  if (viewer)
    viewer->menuAction("ReportsMenu")->trigger();
  else
    window().menuItem("MenuReports")->trigger();
  viewer = window().reportViewer();
  EXPECT_TRUE(viewer != nullptr);
  if (!viewer) return {};
  EXPECT_TRUE(waitFor([viewer] { return viewer->core().BodyGrid().dataRowCount() > 1; }, 10000)) << title;
  EXPECT_TRUE(chosen) << title;
  EXPECT_TRUE(optionsDone) << title;
  whenShown<reports::ui::GridPrintReport>([](reports::ui::GridPrintReport& dialog) { dialog.printButton()->click(); });
  viewer->PrintReport(1);
  printer.setOutputFileName({});
  return kr::testing::commandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

// The sheet against the table: each player's team, handicap and score, each team's header.
void FirstTournamentTest::checkSheet() {
  const long team = sheetColumn("Team"), handicap = sheetColumn("Tour Hcp"), score = sheetColumn("Score"),
             time = sheetColumn("Time");
  ASSERT_GT(team * handicap * score * time, 0);
  platform::GridModel& grid = sheet().grid();
  for (const Result& r : kResults) {
    const long row = sheetRowOf(std::string(r.name).substr(0, std::string(r.name).find(',')));
    ASSERT_GT(row, 0) << r.name;
    EXPECT_EQ(grid.Text(team, row), std::to_string(r.team)) << r.name;
    EXPECT_EQ(grid.Text(handicap, row), r.handicap) << r.name;
    EXPECT_EQ(grid.Text(score, row), std::to_string(r.gross)) << r.name;
  }
  for (int t = 1; t <= 4; ++t) {
    long header = 0;
    for (long row = 1; row <= grid.MaxRows(); ++row)
      if (sheet().rows().code(row) == teamHeaderCode(t)) header = row;
    ASSERT_GT(header, 0) << t;
    const TeamResult& expected = kTeams[t - 1];
    EXPECT_EQ(grid.Text(time, header), expected.teeTime) << t;
    EXPECT_EQ(grid.Text(handicap, header), expected.handicap) << t;
    EXPECT_EQ(grid.Text(score, header), std::to_string(expected.gross)) << t;
  }
}

TEST_F(FirstTournamentTest, AClubRunsItsFirstTournamentThroughTheWindows) {
  // An empty program folder: the program lays it down and opens on the empty roster.
  start();
  createRoster("Meadow Club");
  for (const Member& member : kTypedMembers) addMember(member);
  importMembers();
  EXPECT_FALSE(window().isVisible());  // a finished import ends the program
  stop();

  start();
  EXPECT_EQ(rosterNames().size(), 15u);
  addCourse();
  createTournament();
  signUpEveryone();
  buildTeams();
  setTeeTimes();
  swapByDragAndDrop("Lane", "Gray");
  enterCards();
  checkSheet();

  printAndExportSheet();
  const std::string sheetPdf =
      kr::testing::commandOutput("pdftotext -layout '" + (folder_ / "sheet.pdf").string() + "' -");
  const std::string workbook = kr::testing::zipEntry(folder_ / "sheet.xlsx", "xl/sharedStrings.xml") +
                               kr::testing::zipEntry(folder_ / "sheet.xlsx", "xl/worksheets/sheet1.xml");
  for (const Result& r : kResults) {
    const std::vector<std::string> printed = numbersAfter(sheetPdf, r.name);
    EXPECT_NE(std::find(printed.begin(), printed.end(), std::to_string(r.gross)), printed.end()) << r.name << "\n"
                                                                                                 << sheetPdf;
    EXPECT_NE(workbook.find(r.name), std::string::npos) << r.name;
    EXPECT_NE(workbook.find(">" + std::to_string(r.gross) + "<"), std::string::npos) << r.name;
  }

  // The results from the report viewer, printed and read back.
  const std::string gross = printReport("Tournament Reports", "Individual Stroke Summary - Gross", "gross.pdf");
  const std::string net = printReport("Tournament Reports", "Individual Stroke Summary - Net", "net.pdf");
  const std::string teams = printReport("Tournament Reports", "Aggregate Stroke - Gross", "teams.pdf");
  for (const Result& r : kResults) {
    std::string place;
    // Pos, Name, Hcp, Front, Back, Today, Round 1, Total, Flight
    const std::vector<std::string> g = numbersAfter(gross, r.name, &place);
    ASSERT_GE(g.size(), 6u) << r.name << "\n" << gross;
    EXPECT_EQ(place, std::to_string(r.grossPlace)) << r.name;
    EXPECT_EQ(g[1], std::to_string(r.out)) << r.name;
    EXPECT_EQ(g[2], std::to_string(r.in)) << r.name;
    EXPECT_EQ(g[5], std::to_string(r.gross)) << r.name;
    // Pos, Name, Hcp, Round 1, Front, Back, Net, Gross, Total Gross, Total Net, Flight
    const std::vector<std::string> n = numbersAfter(net, r.name, &place);
    ASSERT_GE(n.size(), 8u) << r.name << "\n" << net;
    EXPECT_EQ(place, std::to_string(r.netPlace)) << r.name;
    EXPECT_EQ(n[0], r.handicap) << r.name;
    EXPECT_EQ(n[4], std::to_string(r.net)) << r.name;
    EXPECT_EQ(n[5], std::to_string(r.gross)) << r.name;
  }
  std::size_t from = 0;  // the teams in the order of their totals
  for (const TeamResult& t : kTeams) {
    const std::string line = std::to_string(t.out) + " " + std::to_string(t.in) + " " + std::to_string(t.gross);
    const std::size_t at = teams.find("Aggregate-Gross", from);
    ASSERT_NE(at, std::string::npos) << teams;
    std::istringstream words(teams.substr(at + 15, teams.find('\n', at) - at - 15));
    std::string out, in, total;
    words >> out >> in >> total;
    EXPECT_EQ(out + " " + in + " " + total, line) << teams;
    from = at + 1;
  }
  // The score cards: one card a team, its players in the team's order with their handicaps.
  const std::string cards = printReport("Tournament Reports", "Score Cards", "cards.pdf");
  EXPECT_NE(cards.find("Course: Meadow Links"), std::string::npos) << cards;
  std::size_t previous = 0;
  for (const Result& r : kResults) {
    const std::string name(r.name);
    const std::string last = name.substr(0, name.find(',')), first = name.substr(name.find(", ") + 2);
    const std::size_t at = cards.find("\n" + first + "\n" + last + " ");
    ASSERT_NE(at, std::string::npos) << name << "\n" << cards;
    EXPECT_GT(at, previous) << name;
    previous = at;
    const std::vector<std::string> words = numbersAfter(cards.substr(at), last);
    ASSERT_FALSE(words.empty()) << name;
    EXPECT_EQ(words[0], r.handicap) << name;
  }
  if (reports::ui::ReportCustViewer* viewer = window().reportViewer()) viewer->close();

  // The same folder after a restart: roster, tournament, scores and view as they were.
  toTab(KRMain::kSheetTab);
  const auto sheetBefore = sheetTexts();
  const QString tournamentBefore = child<QComboBox>(window(), "ComboTournaments")->itemText(0);
  const QString viewBefore = child<QComboBox>(window(), "ComboViews")->currentText();
  toTab(KRMain::kMembershipTab);
  const std::vector<std::string> rosterBefore = rosterNames();
  stop();
  start();
  EXPECT_EQ(rosterNames(), rosterBefore);
  EXPECT_EQ(child<QComboBox>(window(), "ComboTournaments")->itemText(0), tournamentBefore);
  EXPECT_TRUE(tournamentBefore.startsWith("Active Tournament: Spring Cup")) << tournamentBefore.toStdString();
  toTab(KRMain::kSheetTab);
  EXPECT_EQ(child<QComboBox>(window(), "ComboViews")->currentText(), viewBefore);
  EXPECT_EQ(sheetTexts(), sheetBefore);
  checkSheet();
  EXPECT_EQ(sortByName_.asked, 1);  // the roster's sort keys were asked for once and kept

  // No other failure than the printing error of the first "Print" without a printer.
  for (const platform::MessageRequest& m : prompter_.messages)
    if (m.icon == platform::MessageIcon::Critical && m.title != "Error 482") ADD_FAILURE() << m.title << ": " << m.text;
  EXPECT_EQ(std::count_if(prompter_.messages.begin(), prompter_.messages.end(),
                          [](const platform::MessageRequest& m) { return m.title == "Error 482"; }),
            1);
}

}  // namespace
}  // namespace kr::main
