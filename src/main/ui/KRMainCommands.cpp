// The main window's commands: the menu tree declared as data, the tool bar's buttons and the
// handlers of the menu commands.
#include "main/ui/KRMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "main/CommandName.h"
#include "main/CompanionCommands.h"
#include "main/OnlineCommands.h"
#include "main/ProgramValues.h"
#include "main/ui/CourseTable.h"
#include "main/ui/ImportLocalRoster.h"
#include "main/ui/ImportLocalTour.h"
#include "main/ui/LoadRosters.h"
#include "main/ui/Options.h"
#include "main/ui/RosterPane.h"
#include "main/ui/SheetPane.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/process/ProgramVersion.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/MenuTable.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WebPageOpener.h"
#include "reports/ui/ReportCustViewer.h"
#include "reports/ui/GridLoadList.h"
#include "reports/ui/GridPrintList.h"
#include "shared/Settings.h"
#include "shared/WebAddress.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Fonts.h"

namespace kr::main {

namespace {

// Bit n stands for tab n, so tabs({0, 3}) is 1 + 8 = 9 and tabs({3, 4}) is 8 + 16 = 24. Tab
// numbers have to stay below 8, since bit 8 is taken by kNeverShown. An empty list gives 0, which
// reads as kAllTabs.
constexpr unsigned tabs(std::initializer_list<int> list) {
  unsigned mask = 0;
  for (int t : list) mask |= 1u << t;
  return mask;
}
// Zero is a marker rather than a mask: createMenus leaves such lines out of tabSwitchedItems_, so
// no tab mask is kept for them.
constexpr unsigned kAllTabs = 0;           // not switched by tab
// The value 256 lies above the bits of tabs 0 to 4, so an item with this mask is entered among the
// switched items and yet matches none of those tabs.
constexpr unsigned kNeverShown = 1u << 8;  // on no tab

// Help topics of the work tabs.
constexpr int kTabHelpTopics[] = {1004, 1000, 1000, 1013, 1016};
constexpr int kVideosTopic = 1053;

// The display boxes the main window's printing offers: all but "Row Headers".
constexpr int kMainWindowDisplayOptions =
    reports::kShowColumnHeaders | reports::kShowGridLines | reports::kShowPrintInColor | reports::kShowShadowHeaders;

// Pages of the maker's site.
constexpr const char* kKnowledgeBasePath = "/knowledgemanager/categories.php?categoryid=2";
// openWebPage joins these paths directly onto the makersite setting, so the leading slash belongs
// to the constant.
constexpr const char* kForumPath = "/forum/login.asp";

using platform::qs;

// What a command name stands for: a menu item or other action, a control, or one tab of a
// tab strip ("Name(index)", which is otherwise the control "Name<index>" of a control array).
struct CommandTarget {
  // findCommand sets at most one of the three pointers. All three null means that the window has
  // no such command, which commandEnabled turns into an empty optional.
  QAction* action = nullptr;
  QWidget* widget = nullptr;
  QTabBar* strip = nullptr;
  // Has a meaning just with strip; findCommand then guarantees that it is below the strip's tab
  // count.
  int tab = -1;
};

// Resolves a name through Qt object names, so a control or item that is given no object name
// cannot be found here. Without an index an action is tried before a widget. With one,
// "RoundTab(2)" is tab 2 of the strip RoundTab, while for a name that is no strip the same form
// leads to the widget whose name ends in 2.
CommandTarget findCommand(const QWidget& window, std::string_view command) {
  const CommandName name = splitCommandName(command);
  const QString control = qs(std::string(name.control));
  if (name.index < 0) {
    if (auto* action = window.findChild<QAction*>(control)) return {.action = action};
    return {.widget = window.findChild<QWidget*>(control)};
  }
  // Once a strip of that name exists the search ends here. A strip with 2 tabs asked for index 2
  // gives an empty target, and no widget with a numbered name is tried.
  if (auto* strip = window.findChild<QTabBar*>(control))
    return name.index < strip->count() ? CommandTarget{.strip = strip, .tab = name.index} : CommandTarget{};
  // May be null as well, which the caller sees as an empty target.
  return {.widget = window.findChild<QWidget*>(control + QString::number(name.index))};
}

// One line of the main window's menus (a menu, an item, a submenu or a separator "-") with the
// tabs it shows on; named lines are found by menuItem().
struct MainMenuLine {
  // Depth in the tree: 0 is a menu of the menu bar, and a deeper line belongs to the nearest line
  // above it that is one level up. The order of the lines is therefore the structure of the menus.
  int level;
  // Null for lines that no code looks up. A separator can have a name too, as "w2" does so that it
  // can be hidden.
  const char* name;
  // A view, not a copy: text built at run time, such as goTo in createMenus, must outlive the
  // table.
  std::string_view caption;
  std::string_view shortcut = {};
  unsigned tabs = kAllTabs;
  // Empty for menus, submenus and separators, so it has to be tested before it is called.
  std::function<void()> action = {};
};

}  // namespace

// Builds the menus from one flat table and then walks table and result in parallel:
// built.actions[i] belongs to lines[i]. That pairing carries the names, the tab masks and the
// commands, so a new line needs just its place in the table. Lines added before Tools need care
// where they add a top-level menu, because Reports is placed by menu position.
void KRMain::createMenus() {
  // The masks are 9, 24 and 16. Tab 3 is in both roster and sheet, so the commands of both grids
  // are offered there.
  const unsigned roster = tabs({0, 3}), sheet = tabs({3, 4}), sheetOnly = tabs({4});
  // Declared before the table because the "WebSite" line keeps a view of this string. The setting
  // is read once, so the caption stays as it is when the setting changes later.
  const std::string goTo = "Go to " + shared::readSetting(shared::settings::makersite);
  const std::vector<MainMenuLine> lines = {
      {0, nullptr, "&Roster "},
      {1, "MCreateNewRoster", "Create &New Roster...", "", roster, [this] { MCreateNewRoster_Click(); }},
      {1, "MOpenExistingRoster", "&Open Existing Roster...", "Ctrl+O", roster, [this] { MCreateNewRoster_Click(); }},
      {1, "MDeleteRoster", "&Delete Roster", "", roster, [this] { MCreateNewRoster_Click(); }},
      {1, nullptr, "-"},
      {1, "MPrintorExportView", "Print or Export View...", "Ctrl+P", tabs({0, 4}),
       [this] { MPrintorExportView_Click(); }},
      {1, nullptr, "-"},
      {1, "MImportData", "&Import Data to Roster...", "", kAllTabs, [this] { MImportData_Click(); }},
      {1, "MImportDataToTournament", "&Import Data to Tournament...", "", sheet,
       [this] { MImportDataToTournament_Click(); }},
      {1, "BackupData", "&Backup / Restore Data...", "", kAllTabs, [this] { BackupData_Click(); }},
      {1, nullptr, "-"},
      {1, "MExitProgram", "&Exit", "Ctrl+E", kAllTabs, [this] { close(); }},
      {0, "MenuEdit", "&Edit "},
      {1, "MAddPlayer", "Add a new player...", "", roster, [this] { AddPlayer->click(); }},
      {1, "MEditPlayer", "Edit player>", "", kAllTabs,
       [this] {
         // One menu item serves three buttons: the first one shown, in this order, is clicked, and
         // with none shown nothing happens. isVisibleTo asks whether the button would show with
         // this window, so the window itself need not be on screen. A disabled button ignores
         // click().
         for (QPushButton* button : {EditPlayer, EditTPlayer, EditTeamButton}) {
           if (!button->isVisibleTo(this)) continue;
           button->click();
           return;
         }
       }},
      {1, "MDeletePlayer", "Delete player>", "", roster, [this] { DeletePlayer->click(); }},
      {1, "MSelectAll", "Select &All", "Ctrl+A", kAllTabs, [this] { MSelectAll_Click(); }},
      {0, nullptr, "&View "},
      {1, "MCustomViews", "Custom Views (&Membership Roster)", "", roster, [this] { MCustomViews_Click(); }},
      {1, "TCustomViews", "Custom Views (&Tournament Sheet)", "", sheet, [this] { TCustomViews_Click(); }},
      {1, "MDefaultViews", "&Default View", "", kNeverShown, [this] { MDefaultViews_Click(); }},
      {1, nullptr, "-"},
      {1, "MSortRoster", "&Sort Membership Roster", "F3", roster, [this] { MSortRoster_Click(); }},
      {1, "TSortSheet", "&Sort Tournament Sheet", "", sheet, [this] { sheetPane_->TSortSheet_Click(); }},
      {1, "MShowTeams", "Show &Teams", "", sheet, [this] { ShowTeams->click(); }},
      {1, nullptr, "-"},
      {1, "MRefresh", "&Refresh", "F5", kAllTabs, [this] { MRefresh_Click(); }},
      {1, "ResetColumnWidths", "Reset Column &Widths", "", kAllTabs, [this] { ResetColumnWidths_Click(); }},
      {1, "MNavigator", "Navigator", "", kAllTabs, [this] { showNavigator(true); }},
      {0, nullptr, "&Tools "},
      {1, nullptr, "Automatically flight", {}, sheetOnly},
      {2, "MFlightPlayers", "Players...", "Ctrl+F", kAllTabs, [this] { MFlightPlayers_Click(); }},
      {2, "MFlightTeams", "Teams...", "", kAllTabs, [this] { MFlightTeams_Click(); }},
      {1, "MSetTeetimesHoleCourse", "Set teetimes...", "Ctrl+H", sheetOnly, [this] { MSetTeetimesHoleCourse_Click(); }},
      {1, nullptr, "Automatically build teams", {}, sheetOnly},
      {2, "MEqualXsomes", "Equal...", "", kAllTabs, [this] { openXsomes('E'); }},
      {2, "MBalancedXsomes", "Balanced...", "", kAllTabs, [this] { openXsomes('B'); }},
      {2, "MFlightedXsomes", "Flighted...", "", kAllTabs, [this] { openXsomes('F'); }},
      {2, "MLowtoHighHandicap", "Low to High Handicap...", "", kAllTabs, [this] { buildTeamsInOrder(1); }},
      {2, "MHightoLowHandicap", "High to Low Handicap...", "", kAllTabs, [this] { buildTeamsInOrder(2); }},
      {2, "MPlayWithAll", "Play with All", "", kAllTabs, [this] { MPlayWithAll_Click(); }},
      {2, nullptr, "Total Gross Score"},
      {3, "MHighGrosstoLowGross", "High Gross to Low Gross", "", kAllTabs, [this] { buildTeamsInOrder(3); }},
      {3, "MLowGrosstoHighGross", "Low Gross to High Gross", "", kAllTabs, [this] { buildTeamsInOrder(4); }},
      {2, nullptr, "Total Net Score"},
      {3, "MHighNettoLowNet", "High Net to Low Net", "", kAllTabs, [this] { buildTeamsInOrder(5); }},
      {3, "MLowNettoHighNet", "Low Net to High Net", "", kAllTabs, [this] { buildTeamsInOrder(6); }},
      {1, nullptr, "Automatically handicap players", {}, sheetOnly},
      {2, "MHandicapScheid", "Scheid System (Callaway Style)", "", kAllTabs, [this] { MHandicapScheid_Click(); }},
      {2, "MHandicapPeroria", "Modified Peoria System", "", kAllTabs, [this] { MHandicapPeroria_Click(); }},
      {2, "MSystem36", "System 36 (Calculate handicap from points)", "", kAllTabs, [this] { MSystem36_Click(); }},
      {1, nullptr, "-", {}, sheetOnly},
      {1, "MSwapTeams", "Swap &teams", "Ctrl+T", sheetOnly, [this] { MSwapTeams_Click(); }},
      {1, "MRemoveVacantTeams", "&Remove all vacant teams...", "", sheetOnly, [this] { MRemoveVacantTeams_Click(); }},
      {1, nullptr, "-", {}, sheetOnly},
      {1, "MUpdateHandicapFromMembershipRoster", "Update handicaps from roster", "", sheet,
       [this] { MUpdateHandicapFromMembershipRoster_Click(); }},
      {1, "MTransfertoothermodules", "Transfer to\\from other modules...", "", kAllTabs,
       [this] { startCompanion(transferCommand()); }},
      {0, nullptr, "&Internet "},
      {1, "MSaveViewToWebsite", "&Save current 'view' for display on website...", "", kAllTabs,
       [this] { MSaveViewToWebsite_Click(); }},
      {1, "MTarvish", "&Tarvish (Build your website)", "Ctrl+W", kAllTabs, [this] { OpenCustomerPanel(); }},
      {1, "w2", "-"},
      {1, "MEnlistra", "&Enlistra (Administer online signup sheets)", "", kAllTabs, [this] { OpenCustomerPanel(); }},
      {1, "MImportSignups", "&Import Signups", "", kAllTabs, [this] { MImportSignups_Click(); }},
      {1, "MEmailPlayers", "&Email Players", "", kAllTabs, [this] { EmailPlayers(1); }},
      {1, "MVantor", "Vantor (Obsolete)", "", kAllTabs, [this] { startCompanion(designerCommand()); }},
      {0, nullptr, "E&ditor "},
      {1, "mSendtoEditor", "Send current 'view' to Editor...", "", kAllTabs, [this] { mSendtoEditor_Click(); }},
      {1, "mEditor", "Run Editor - (Edit reports, views, && sheets previously saved)", "", kAllTabs,
       [this] { startCompanion(editorCommand(false)); }},
      {0, nullptr, "&Setup "},
      {1, "MiMatchIndividals", "m-Match (Individuals)", "", sheet, [this] { MiMatchIndividals_Click(); }},
      {1, "MiMatchTeams", "m-Match (Teams)", "", sheet, [this] { MiMatchTeams_Click(); }},
      {1, nullptr, "-", {}, sheet},
      {1, "MOptions", "Options...", "", kAllTabs,
       [this] {
         Options options(program_.data->program(), this);
         options.exec();
       }},
      {1, "MCourseLibrary", "&Course Library...", "F2", kAllTabs, [this] { MCourseLibrary_Click(); }},
      {1, "MFontSetup", "Fonts...", "", kAllTabs, [this] { MFontSetup_Click(); }},
      {0, nullptr, "&Help"},
      {1, "MHelpTopics", "&Help Manual - View manual", "F1", kAllTabs, [] { platform::showHelpTopic(kManualTopic); }},
      {1, "HelpVideos", "Help &Videos - Best way to see how to do something", "", kAllTabs,
       [] { platform::showHelpTopic(kVideosTopic); }},
      {1, "KnowledgeBase", "&Knowledge Base - Answers to most frequent questions", "", kAllTabs,
       [this] { openWebPage(kKnowledgeBasePath); }},
      {1, "HelpForum", "Help &Forum - Ask/answer a question in the forum", "", kAllTabs,
       [this] { openWebPage(kForumPath); }},
      {1, nullptr, "-"},
      {1, "Quorrel", "Quorrel (get latest version of Kestrun)...", "", kAllTabs,
       [this] { startCompanion(updaterCommand()); }},
      {1, "WebSite", goTo, "", kAllTabs, [this] { openWebPage(""); }},
      {1, "MAboutKestrun", "&About Kestrun", "", kAllTabs, [this] { MAboutKestrun_Click(); }},
  };
  // The commands are copied out because the table is local to this method while the menu callback
  // runs long after it has returned. Empty ones are copied too, to keep the positions equal to the
  // line numbers.
  std::vector<std::function<void()>> actions;
  for (const MainMenuLine& line : lines) actions.push_back(line.action);
  const platform::BuiltMenus built = platform::buildMenuTable(
      platform::menuLines(std::span(lines)), {.receiver = this, .menuParent = menuBar()}, [actions](std::size_t line) {
        // Calling an empty std::function throws, so lines without a command are passed over.
        if (actions[line]) actions[line]();
      });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const MainMenuLine& line = lines[i];
    QAction* action = built.actions[i];
    // The mask of a submenu line such as "Automatically flight" covers what is below it, which is
    // why its items are marked kAllTabs and get no entry of their own.
    if (line.tabs != kAllTabs) tabSwitchedItems_.emplace_back(action, line.tabs);
    if (!line.name) continue;
    if (line.level == 0) {
      // For a top-level menu the name goes on the QMenu, where the findChild call below looks for
      // it. It is not put into menuItems_, so menuItem("MenuEdit") returns null.
      action->menu()->setObjectName(line.name);
    } else {
      // The object name serves findCommand and the map serves menuItem; both must be set for a
      // command to be reachable in both ways.
      action->setObjectName(line.name);
      menuItems_[line.name] = action;
    }
  }
  // The menus have to be on the bar before Reports is inserted, as insertAction appends at the end
  // when the action to insert before is not there yet.
  for (QMenu* menu : built.menus) menuBar()->addMenu(menu);
  // The texts of the Edit items depend on the selection, so they are worked out anew each time the
  // menu is about to open.
  connect(findChild<QMenu*>("MenuEdit"), &QMenu::aboutToShow, this, &KRMain::MenuEdit_Click);
  menuItem("MShowTeams")->setCheckable(true);
  // These three lines carry kAllTabs and so have no entry in tabSwitchedItems_, the list of items
  // switched by tab.
  for (const char* hidden : {"w2", "MEnlistra", "MImportSignups"}) menuItem(hidden)->setVisible(false);

  // Reports is a command of the menu bar itself, between View and Tools.
  auto* reports = new QAction("Re&ports ", menuBar());
  // Index 3 is Tools, after Roster, Edit and View. A top-level menu added ahead of Tools shifts
  // this number.
  menuBar()->insertAction(built.menus[3]->menuAction(), reports);
  reports->setObjectName("MenuReports");
  connect(reports, &QAction::triggered, this, &KRMain::MenuReports_Click);
  // Reports is not in the table, so its mask (1 + 16 = 17, tabs 0 and 4) and its map entry are
  // added by hand.
  tabSwitchedItems_.emplace_back(reports, tabs({0, 4}));
  menuItems_["MenuReports"] = reports;
}

// An unknown name gives null. Several callers here use the result without a test, so a name
// changed in the table must be changed in those calls too.
QAction* KRMain::menuItem(const QString& name) const {
  const auto it = menuItems_.find(name);
  return it == menuItems_.end() ? nullptr : it->second;
}

// For a widget Qt answers false as well when one of its parents is disabled, so a control in a
// disabled frame counts as disabled.
std::optional<bool> KRMain::commandEnabled(std::string_view command) const {
  const CommandTarget target = findCommand(*this, command);
  if (target.action) return target.action->isEnabled();
  if (target.widget) return target.widget->isEnabled();
  if (target.strip) return target.strip->isTabEnabled(target.tab);
  return std::nullopt;
}

// ---- Tool bar, keys, menu commands --------------------------------------------------------------

void KRMain::focusVisibleGrid() {
  // Goes by what is visible rather than by currentTab_. When both grids show, the roster gets the
  // focus; when neither does, the focus stays where it is.
  if (MGrid->isVisible()) {
    MGrid->setFocus();
  } else if (tgrid->isVisible()) {
    tgrid->setFocus();
  }
}

// The clamp keeps the index within the five topics: a tab number of 7 would use the last one,
// 1016, and a negative one the first, 1004.
void KRMain::showHelpForCurrentTab() { platform::showHelpTopic(kTabHelpTopics[std::clamp(currentTab_, 0, 4)]); }

// An index not tested below, such as 5, just moves the focus to the grid. Indexes 6 and 9 stand
// for one command on two grids and follow the visible one, with the roster first.
void KRMain::MenuIconBar_ToolBarButtonClick(int index) {
  // The focus moves before the command runs, so a command that sets its own focus has the last
  // word. Index 4 is left out; its handler ends by activating the report viewer's window.
  if (index != 4) focusVisibleGrid();
  if (index == 1) showNavigator(true);
  if (index == 2) selectTab(kChangeTournamentTab);
  if (index == 3) MPrintorExportView_Click();
  if (index == 6 && MGrid->isVisible()) MSortRoster_Click();
  if (index == 6 && !MGrid->isVisible() && tgrid->isVisible()) sheetPane_->TSortSheet_Click();
  if (index == 4) MenuReports_Click();
  if (index == 8) MCourseLibrary_Click();
  if (index == 9 && MGrid->isVisible()) MCustomViews_Click();
  if (index == 9 && !MGrid->isVisible() && tgrid->isVisible()) TCustomViews_Click();
  if (index == 10) showHelpForCurrentTab();
}

void KRMain::MCourseLibrary_Click() {
  ui::openCourseLibrary(program_.data->course(), this);
  // Refilled without asking whether a course was changed, but just with an active tournament; a
  // number of 0 or less means there is none to show.
  if (program_.data->program().ActiveTournament() > 0) refillSheet();
}

// ---- Views ------------------------------------------------------------------------------------

std::string KRMain::chooseView(const std::string& extension, const std::string& listType, const std::string& caption) {
  reports::ui::GridLoadList views(program_.dataFolder, &values_, this);
  views.SetFileExtension(extension);
  views.SetListType(listType);
  views.setWindowTitle(qs(caption));
  views.exec();
  return views.Tag();
}

// Tries the view on a temporary GridClass with no grid handed over, so the grids on screen stay as
// they are. Callers can thus reject a view before recording it as the last one loaded.
bool KRMain::viewLoads(const std::string& name, const std::string& extension) const {
  reports::GridClass probe(program_.dataFolder);
  return probe.LoadGridList(name, extension, nullptr, kFirstViewColumn) > 0;
}

void KRMain::MCustomViews_Click() {
  model::ProgramClass& program = program_.data->program();
  // The current layout is saved before the window opens, because each of the three outcomes below
  // loads the grid again and would drop unsaved changes to it.
  rosterPane_->saveView();
  const std::string chosen =
      chooseView(kRosterExtension, "Players", "Membership Roster Views (Change how/what information you view)");
  if (chosen != "CANCEL" && viewLoads(chosen, kRosterExtension)) {
    // Recorded before load(), which takes the view to show from this setting.
    program.SetLastRosterViewLoaded(chosen);
    rosterPane_->load();
  } else if (chosen != "CANCEL") {
    platform::showMessage("This List View cannot be loaded, you may want to delete it and create a new one.", "Notice",
                          platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // False because the view was already saved at the top of this method.
    rosterPane_->LoadDefaultRosterView(false);
  } else {
    rosterPane_->load();  // the last view, else the default view
  }
  // Read back from the program record after loading instead of using the chosen name, which after
  // Cancel is "CANCEL" and after a failed load is a view that is not shown.
  ComboViews->setItemText(0, qs("View - " + program.LastRosterViewLoaded()));
  RefreshStatusLine();
}

void KRMain::TCustomViews_Click() {
  model::ProgramClass& program = program_.data->program();
  // The team places are renumbered before the view is saved and the sheet loaded again, the same
  // order as in MRefresh_Click.
  sheetPane_->RenumberTeamPositions(false);
  sheetPane_->saveView();
  const std::string chosen =
      chooseView(kSheetExtension, "Player", "Tournament Views (Change how/what information you view)");
  if (chosen != "CANCEL" && viewLoads(chosen, kSheetExtension)) {
    // As with the roster, the name has to be recorded before the sheet is loaded.
    program.SetLastTournamentViewLoaded(chosen);
    sheetPane_->LoadTournamentSheet();
  } else if (chosen != "CANCEL") {
    platform::showMessage("This List View cannot be loaded, you may want to delete it and create a new one.", "Notice",
                          platform::MessageButtons::Ok, platform::MessageIcon::Information);
    sheetPane_->LoadDefaultSheetView(false);
  } else {
    sheetPane_->LoadTournamentSheet();  // the last view, else the default view
  }
  platform::GridModel& sheet = sheetPane_->grid();
  // After loading, the first row is made active and selected; an empty sheet has no row 1 and is
  // left alone. The active column is kept but raised to at least 1, so column 0, the row header,
  // becomes 1 and column 5 stays 5.
  if (sheet.MaxRows() >= 1) {
    sheet.SetActiveCell(std::max(sheet.ActiveCol(), 1L), 1);
    sheet.selectBlock(platform::GridRange::rows(1, 1));
  }
  ComboViews->setItemText(0, qs("View - " + program.LastTournamentViewLoaded()));
  RefreshStatusLine();
}

// Unlike the two view commands, this one has saved nothing beforehand, so it passes true to have
// the current view saved before the default replaces it.
void KRMain::MDefaultViews_Click() {
  if (MGrid->isVisible()) {
    rosterPane_->LoadDefaultRosterView(true);
    ComboViews->setItemText(0, qs("View - " + program_.data->program().LastRosterViewLoaded()));
  } else if (tgrid->isVisible()) {
    sheetPane_->LoadDefaultSheetView(true);
    ComboViews->setItemText(0, qs("View - " + program_.data->program().LastTournamentViewLoaded()));
  }
  RefreshStatusLine();
}

// Opens the view window that fits the tab. Here currentTab_ decides, not the visible grid, and on
// the other tabs the focus has no effect.
void KRMain::ComboViews_GotFocus() {
  if (currentTab_ == kMembershipTab) MCustomViews_Click();
  if (currentTab_ == kSheetTab) TCustomViews_Click();
}

// Create, open and delete all come here, since the one roster window offers them. The grid is
// loaded again whatever was done there, so the view must be saved first.
void KRMain::MCreateNewRoster_Click() {
  rosterPane_->saveView();
  ui::LoadRosters dialog(*program_.data, this);
  // Offsets in twips at 15 to the pixel: 5 to the right and, by integer division, 93 down. A
  // window at (100, 50) puts the dialog at (105, 143).
  dialog.move(geometry().left() + 75 / 15, geometry().top() + 1400 / 15);
  dialog.exec();
  LoadMembershipRoster();
}

// A finished import ends the program, which must be started again to work with the data.
// Finding the roster to import into may have changed the active roster: the grid follows it.
void KRMain::MImportData_Click() {
  rosterPane_->saveView();
  ui::ImportLocalRoster form(*program_.data, "KRR", this);
  form.exec();
  if (form.finished())
    close();
  else
    LoadMembershipRoster();
}

void KRMain::MImportDataToTournament_Click() {
  ui::ImportLocalTour form(*program_.data, this);
  form.exec();
  // An import that did not finish leaves the window open and the sheet as it was, without loading
  // it again.
  if (form.finished()) close();
}

reports::ui::ReportCustViewer* KRMain::reportViewer() const { return reportViewer_.data(); }

void KRMain::MenuReports_Click() {
  // Done on each call, also when the viewer is already open, so that reports start from current
  // team places.
  sheetPane_->RenumberTeamPositions(false);
  // The guarded pointer turns null when the viewer is destroyed, so one viewer is reused until
  // then and a new one is made afterwards.
  if (!reportViewer_) {
    // The viewer reaches the companion programs through these callbacks. They capture this window,
    // so the viewer must not outlive it.
    reports::ui::ViewerCompanions companions{
        [this](bool openHandOver) { startCompanion(editorCommand(openHandOver)); },
        [this](const std::string& title) { startOnlineServices(reportUploadStart(title), false); },
        [this] { OpenCustomerPanel(); }};
    reportViewer_ = new reports::ui::ReportCustViewer(*program_.data, program_.gridSort, program_.programFolder,
                                                      std::move(companions), this);
  }
  // Where no window manager maximises it, the viewer opens at the main window's size.
  if (!reportViewer_->isVisible()) reportViewer_->resize(size());
  reportViewer_->showMaximized();
  // An open viewer may lie behind other windows; showing it again does not bring it forward, so it
  // is raised and activated as well.
  reportViewer_->raise();
  reportViewer_->activateWindow();
}

// The visible grid, the roster first, printed or exported without its drag-icon column.
void KRMain::MPrintorExportView_Click() {
  // Chosen once and used to the end, so that grid, grid name and final focus belong together.
  const bool roster = MGrid->isVisible();
  if (!roster && !tgrid->isVisible()) return;
  platform::GridModel& grid = roster ? rosterGrid() : sheetPane_->grid();
  // The dialog works on the live grid, not on a copy, so the column is hidden on screen too. The
  // width is read before it is set to 0 and restored after exec; a return added in between would
  // leave the column hidden.
  const long dragIconWidth = grid.ColWidth(1);
  grid.SetColWidth(1, 0);
  reports::ui::GridPrintList dialog(program_.dataFolder, this);
  dialog.SetFileExtension(".lt");
  dialog.SetGridName(roster ? "Membership" : "Tournament");
  dialog.SetworkingGrid(&grid);
  dialog.SetDisplayOptions(kMainWindowDisplayOptions);
  dialog.exec();
  grid.SetColWidth(1, dragIconWidth);
  (roster ? MGrid : tgrid)->setFocus();
}

void KRMain::MFontSetup_Click() {
  shared::Fonts fonts(this);
  fonts.exec();
  // The other visible windows are closed before the fonts are applied. The font window itself is
  // already hidden once exec has returned, so the visibility test skips it. The result of exec is
  // not looked at, so all this also follows a cancelled choice.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->close();
  shared::ApplyFonts(this);
  // Follows ApplyFonts so that the header styles set here are the last ones applied.
  for (platform::GridModel* grid : {&rosterGrid(), &sheetPane_->grid()}) applySheetFontToGridHeaders(*grid);
}

// The column-header row bold and the row-header column plain, both in the view font.
void KRMain::applySheetFontToGridHeaders(platform::GridModel& grid) {
  const std::string sheetFont = shared::readSetting(shared::settings::fontsheet);
  // With the internal font chosen the headers keep their present style, both name and weight.
  if (sheetFont == shared::kInternalFont) return;
  grid.applyStyle(platform::GridRange::block(0, 0, grid.MaxCols(), 0), [&](platform::CellStyle& s) {
    s.font.name = sheetFont;
    s.font.bold = true;
  });
  // The corner cell (0, 0) belongs to both ranges. As the column comes second, the corner ends up
  // plain; swapping the two calls would make it bold.
  grid.applyStyle(platform::GridRange::cols(0, 0), [&](platform::CellStyle& s) {
    s.font.name = sheetFont;
    s.font.bold = false;
  });
}

void KRMain::MenuEdit_Click() {
  QAction* edit = menuItem("MEditPlayer");
  QAction* remove = menuItem("MDeletePlayer");
  // This text stands unless a selection or a readable record is found below, so each early return
  // leaves it in place.
  edit->setText("Edit> No selection");
  if (!AddPlayer->isVisibleTo(this) || !EditPlayer->isVisibleTo(this)) return;
  const platform::GridModel& roster = rosterGrid();
  const std::vector<long> selected = roster.selectedRows();
  // Three selected rows give "Edit> 3 selected players". With one row or none selected, the active
  // row decides instead.
  if (selected.size() >= 2) {
    const std::string count = std::to_string(selected.size()) + " selected players";
    edit->setText(qs("Edit> " + count));
    remove->setText(qs("Delete> " + count));
    return;
  }
  // Column 0 of a roster row holds the golfer's record number. An empty cell or header gives no
  // positive number and is kept away from GetRecord by the test below.
  const long record = static_cast<long>(roster.Value(0, roster.ActiveRow()));
  // This is the program's shared player object, not a local one: opening the Edit menu loads the
  // active row's golfer into it and replaces the one held before.
  model::PlayerClass& player = program_.data->player();
  if (record > 0 && player.GetRecord(record, false)) {
    edit->setText(qs("Edit> " + player.NameFL()));
    remove->setText(qs("Delete> " + player.NameFL()));
  }
}

void KRMain::MSelectAll_Click() {
  platform::GridModel& grid = currentTab_ == kSheetTab ? sheetPane_->grid() : rosterGrid();
  // Without this test an empty grid would be asked to select rows 1 to 0.
  if (grid.MaxRows() < 1) return;
  grid.selectBlock(platform::GridRange::rows(1, grid.MaxRows()));
}

void KRMain::MRefresh_Click() {
  // Saving comes first, since both grids are then loaded from the stored views and unsaved layout
  // changes would be lost. False asks for no reload here, as the loads follow below.
  SaveGridViews(false);
  sheetPane_->RenumberTeamPositions(false);
  sheetPane_->LoadTournamentSheet();
  LoadMembershipRoster();
}

void KRMain::ResetColumnWidths_Click() {
  if (platform::showMessage("Reset column widths for your list?", "Reset column widths?",
                            platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageResult::Yes)
    return;
  // Resets the roster's columns; the refresh after it then saves the views and loads both grids
  // again.
  rosterPane_->resetColumnWidths();
  MRefresh_Click();
}

void KRMain::MAboutKestrun_Click() {
  std::string text = kCaption;
  text.append("\nVersion ").append(platform::thisProgramDisplayVersion());
  platform::showMessage(text, "About Kestrun");
}

// Only a web address is handed to the desktop: a setting naming a program or a file opens nothing.
void KRMain::openWebPage(const std::string& path) {
  // Setting and path are joined before the check, so the test covers the full address. An empty
  // path opens the site's own page.
  const std::string configured = shared::readSetting(shared::settings::makersite) + path;
  const std::optional<std::string> address = shared::webAddress(configured);
  if (!address) {
    platform::showMessage("The web address in the settings (" + configured + ") is not an http or https address.",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  // Opens the address that webAddress returned, not the text from the settings.
  platform::openWebPage(*address);
}

}  // namespace kr::main
