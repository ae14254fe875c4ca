// The signup import wizard off-screen against the stand-in signup service: the sheet list,
// the players of the chosen sheet, the moves between the steps and the restart of the
// calling product.
#include "online/ui/ImportSignups.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "shared/ImportSettings.h"
#include "services/AccountPassword.h"
#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/ui/ProgramStarter.h"
#include "shared/DateStamps.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;

// Gives each test a wizard that is built but not yet loaded, so a test can change settings or the
// service's behaviour before calling Form_Load. Restarts and the end of the wizard are recorded
// through its two callbacks.
class ImportSignupsWindow : public standin::OnlineFixture {
 protected:
  std::vector<std::string> restarts;
  bool ended = false;
  std::unique_ptr<ImportSignups> window;

  void SetUp() override {
    OnlineFixture::SetUp();
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    // A current stamp lets the customer file above be used without a login; the cancelled-login
    // test overwrites it to force one.
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    serve("~signup.xml",
          "<r><signups><Tree><Node Value=\"Spring\" Text=\"Spring Open\" datecreated=\"20120301000000\"/>"
          "<Node Value=\"Fall\" Text=\"Fall Cup\" datecreated=\"20120901000000\"/></Tree></signups></r>");
    // Two signups but three players: the first one also carries a ply2first_name, Bob, who gets a
    // row of his own.
    serve("Spring.signup",
          "<s><items><Tree><Node Checked=\"True\" Category=\"Text\" XMLID=\"first_name\" Text=\"First\"/>"
          "<Node Checked=\"True\" Category=\"Text\" XMLID=\"gender\" Text=\"Sex\"/></Tree></items>"
          "<xsomes>2</xsomes><player date=\"20120510000000\" pay=\"Card\"><first_name>Ann</first_name>"
          "<ply2first_name>Bob</ply2first_name></player><player date=\"20120511000000\" pay=\"Cash\">"
          "<first_name>Cy</first_name></player></s>");
    ProgramValues values;
    values.programFolder = folder.path();
    values.customerNumber = "00123";
    values.cat = "KR";
    window = std::make_unique<ImportSignups>(
        values, [this](const std::string& argument) { restarts.push_back(argument); }, [this] { ended = true; });
    // Ownership stays with the unique_ptr, so closing must not delete the wizard.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setClient(client());
  }
  // The folder is named 123, without the leading zeros of customer number 00123. Creating it again
  // on the second call does no harm.
  void serve(const std::string& name, const std::string& content) {
    fs::create_directories(services.root() / "webdata" / "123");
    std::ofstream(services.root() / "webdata" / "123" / name, std::ios::binary) << content;
  }
};

TEST_F(ImportSignupsWindow, ImportsTheChosenSheetAndRestartsTheProductWithIt) {
  ASSERT_TRUE(window->Form_Load());
  platform::GridModel& sheets = window->sheetGrid();
  ASSERT_EQ(sheets.MaxRows(), 2);
  // The newest sheet comes first, although the service lists Spring before Fall. Its stamp
  // 20120901000000 is shown as 09/01/2012.
  EXPECT_EQ(sheets.Text(2, 1), "Fall Cup");
  EXPECT_EQ(sheets.Text(3, 1), "09/01/2012");
  EXPECT_TRUE(window->backButton()->isHidden());

  // Clicking a tab two steps ahead is undone: the wizard stays on its first step and the tab bar
  // goes back with it.
  window->tabs()->setCurrentIndex(2);
  EXPECT_EQ(window->step(), 0);
  EXPECT_EQ(window->tabs()->currentIndex(), 0);

  // Row 2 is Spring, the older sheet.
  sheets.SetActiveCell(2, 2);
  window->Next_Click();
  ASSERT_EQ(window->step(), 1);
  // The label counts signups while the grid counts players, hence 2 here and 3 rows below.
  EXPECT_EQ(window->signupsLabel()->text(), "2 Signups");
  platform::GridModel& players = window->playersGrid();
  ASSERT_EQ(players.MaxRows(), 3);
  // Row 0 holds the column headings; players start at row 1.
  EXPECT_EQ(players.Text(3, 0), "First");
  EXPECT_EQ(players.Text(3, 2), "Bob");
  EXPECT_EQ(players.Text(2, 3), "Cash");
  for (long col = 1; col <= players.MaxCols(); ++col)
    EXPECT_GE(players.ColWidth(col), players.widestText(col)) << "column " << col << " cuts its text";

  window->Back_Click();
  EXPECT_EQ(window->step(), 0);
  // Moving one step ahead by tab works like Next once a sheet is chosen.
  window->tabs()->setCurrentIndex(1);
  ASSERT_EQ(window->step(), 1);
  window->Next_Click();
  EXPECT_EQ(restarts, (std::vector<std::string>{"ImportSheet:Spring"}));
  // The layout has an entry for each grid column in order. The two columns ahead of First map to
  // (None), and the sheet's Sex column becomes the long field name that spells out the accepted
  // codes.
  const auto layout = shared::readImportSettings(folder / "XML" / "Spring.imp");
  EXPECT_EQ(layout.fields,
            (std::vector<std::string>{"(None)", "(None)", "First name",
                                      "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1"}));
}

TEST_F(ImportSignupsWindow, ALostConnectionRestartsOnceWithoutAnImport) {
  ASSERT_TRUE(window->Form_Load());
  window->sheetGrid().SetActiveCell(2, 2);
  // Set after Form_Load, so the sheet list arrives undisturbed and the cut hits the download of
  // the chosen sheet.
  services.nextCutAfter(3);
  window->Next_Click();
  EXPECT_EQ(window->step(), 0);
  EXPECT_EQ(prompter.messages.back().text, "Internet connection lost.  Please try again.");
  window->Cancel_Click();
  // The failure itself must not restart the product. Only the Cancel does, once, with an empty
  // argument because there is no sheet to import.
  EXPECT_EQ(restarts, (std::vector<std::string>{""}));
  EXPECT_FALSE(fs::exists(folder / "XML" / "signups.txt"));
}

TEST_F(ImportSignupsWindow, ACancelledLoginEndsQuietlyWithoutARestart) {
  // With this stamp the stored customer file no longer counts as current, so loading needs the
  // password.
  setting(services::settings::lasttimecustomerfiledownloaded, std::string(shared::kNeverStamp));
  services::setPasswordAsker({});  // the password is not given: a cancel, no error
  EXPECT_FALSE(window->Form_Load());
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(restarts.empty());
}

TEST_F(ImportSignupsWindow, TheCommandLineOpensTheWizardAndCancelRestartsTheMainProgram) {
  // Removes the fixture's wizard, leaving the program's own as the only one to find.
  window.reset();
  std::vector<platform::ProgramStart> started;
  platform::setProgramLauncher([&started](const platform::ProgramStart& start) {
    started.push_back(start);
    return true;
  });
  shared::SaveConfigFiles();
  {
    // The inner block destroys the program while the launcher, which refers to the local vector,
    // is still in place.
    VelmoraToWeb program;
    ASSERT_TRUE(program.Main("KR:00123:importsignups"));
    ImportSignups* opened = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* wizard = qobject_cast<ImportSignups*>(widget); wizard && wizard->isVisible()) opened = wizard;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->sheetGrid().MaxRows(), 2);
    opened->Cancel_Click();
    // Cancel ends the program at once; the wizard is closed separately afterwards.
    EXPECT_TRUE(program.ended());
    opened->close();
  }
  services::setPasswordAsker({});
  // Must be cleared before the test returns, because the launcher holds a reference to the local
  // vector started.
  platform::setProgramLauncher({});
  EXPECT_EQ(started, (std::vector<platform::ProgramStart>{{"KR.EXE", ""}}));
}

}  // namespace
}  // namespace kr::online
