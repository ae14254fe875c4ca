// The e-mail window off-screen: the wait for the exporter's roster file, the "To" line,
// attachments, saving, the preview, a send to the stand-in service and the importer started
// when it closes; and the start of the window from the command line.
#include "online/ui/Email.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "services/AccountPassword.h"
#include "online/EmailFiles.h"
#include "services/OnlineSettings.h"
#include "services/exchange/PlayerXML.h"
#include "online/email/EmailTemplates.h"
#include "online/standin/OnlineFixture.h"
#include "online/ui/EmailDataFields.h"
#include "online/ui/EmailList.h"
#include "online/ui/EmailPlayers.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgramStarter.h"
#include "shared/DateStamps.h"
#include "support/WaitFor.h"
#include "support/exporter/StartTestExporter.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;
using platform::ProgramStart;

// Gives each test a loaded Email window with one stored template and roster id R1. The roster
// itself is left out until a test calls writeRoster, so both the waiting state and the filled
// state can be checked.
class EmailWindow : public standin::OnlineFixture {
 protected:
  fs::path xml() const { return folder / "KRDataXML"; }
  fs::path data() const { return folder / "KRdata"; }
  // Set by the callback the window receives on construction, which shows whether a close really
  // went through.
  bool ended = false;
  std::vector<ProgramStart> started;
  std::unique_ptr<Email> window;

  void SetUp() override {
    OnlineFixture::SetUp();
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    // Marks the customer file as downloaded just now, so the copy written above is used without a
    // fresh download.
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    platform::setProgramLauncher([this](const ProgramStart& start) {
      started.push_back(start);
      return true;
    });
    fs::create_directories(xml());
    fs::create_directories(data());
    // The template and sender must be stored before Form_Load, which fills the subject, body and
    // From line from them.
    EmailTemplates templates(data());
    templates.SetFromEmail("pro@pine.example");
    templates.SetFromName("Pine Club");
    templates.Save({"Spring", "Hi <<FirstName>>", {}});

    ProgramValues values;
    values.programFolder = folder.path();
    values.customerNumber = "00123";
    values.cat = "KR";
    window = std::make_unique<Email>(values, [this] { ended = true; });
    // The unique_ptr owns the window. If closing deleted it as well, the reset in TearDown would
    // delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setClient(client());
    window->SetDataPath(data());
    window->SetDataPathXML(xml());
    // Must equal the id writeRoster uses, or the window would go on waiting for a roster that
    // never comes.
    window->SetRosterGUID("R1");
    ASSERT_TRUE(window->Form_Load());
  }
  void TearDown() override {
    // The window goes first because its callback and the launcher both point into this fixture.
    window.reset();
    platform::setProgramLauncher({});
    OnlineFixture::TearDown();
  }
  // Al and Bo have an address and are flagged for e-mail; Cy has neither. A send to Selected
  // therefore reaches two of the three players. The first string of each entry is the key that
  // SetSendEmailTo takes.
  void writeRoster() {
    std::vector<testing::TestPlayer> players;
    for (const char* name : {"Al", "Bo"})
      players.push_back({name, {{"firstname", name}, {"lastname", "L"}, {"email", "a@x.example"}, {"emailflag", "Y"}}});
    players.push_back({"Cy", {{"firstname", "Cy"}, {"lastname", "L"}}});
    testing::writeEmailFiles(xml(), "R1", players);
  }
  // Falls back to an empty string, so a missing message fails the comparison instead of reading
  // the back of an empty vector.
  std::string lastMessage() const { return prompter.messages.empty() ? "" : prompter.messages.back().text; }
};

TEST_F(EmailWindow, TheToLineFillsOnceTheExporterHasWrittenTheRoster) {
  EXPECT_EQ(window->subjectBox()->text(), "Spring");
  EXPECT_EQ(window->bodyBox()->toPlainText(), "Hi <<FirstName>>");
  EXPECT_EQ(window->fromLabel()->text(), "Pine Club  <pro@pine.example>");
  // With no roster yet, a single player's key leaves the line blank and is refused as no
  // selection, while Selected below is told to try again.
  window->SetSendEmailTo("p1");
  EXPECT_EQ(window->toLabel()->text(), "");
  EXPECT_FALSE(window->PreviewInitilize());
  EXPECT_EQ(lastMessage(),
            "No players have been selected to email.  Select at least one player with a valid email address.");

  window->SetSendEmailTo("Selected");
  EXPECT_FALSE(window->PreviewInitilize());
  EXPECT_EQ(lastMessage(), "Player list not yet available, try again in a few seconds.");
  EXPECT_TRUE(window->autoLoadTimer()->isActive());
  // Called by hand instead of waiting for the timer. As long as the file is absent, the timer has
  // to keep running so that a later try can succeed.
  window->autoLoad();
  EXPECT_TRUE(window->autoLoadTimer()->isActive());
  writeRoster();
  window->autoLoad();
  EXPECT_FALSE(window->autoLoadTimer()->isActive());
  EXPECT_EQ(window->toLabel()->text(), "<<All Selected Players>>");

  // A player without an address is still named, with a marker where the address would be.
  window->SetSendEmailTo("Cy");
  EXPECT_EQ(window->toLabel()->text(), "Cy L  <Player has NO email!>");
  window->SetSendEmailTo("Al");
  EXPECT_EQ(window->toLabel()->text(), "Al L  <a@x.example>");
}

TEST_F(EmailWindow, ThePreviewPagesThroughTheMergedEmails) {
  writeRoster();
  window->SetSendEmailTo("Selected");
  ASSERT_TRUE(window->PreviewInitilize());
  // Page 0 is the editor and page 1 the preview. The count is 2 because Cy has no address.
  EXPECT_EQ(window->pages()->currentIndex(), 1);
  EXPECT_EQ(window->previewCount()->text(), "1 of 2");
  EXPECT_EQ(window->previewBody()->toPlainText(), "Hi Al");
  // The preview puts the last name first, unlike the To line of the editor.
  EXPECT_EQ(window->previewTo()->text(), "L, Al  <a@x.example>");
  EXPECT_TRUE(window->previousButton()->isHidden());
  // Button positions mean something only after the window is shown and its layout events have run.
  window->show();
  QApplication::processEvents();
  const QRect next = window->nextButton()->geometry();
  // A number past the end is held to the last e-mail, so 5 shows the second of two.
  window->showEmail(5);
  EXPECT_EQ(window->previewCount()->text(), "2 of 2");
  EXPECT_TRUE(window->nextButton()->isHidden());
  EXPECT_FALSE(window->previousButton()->isHidden());
  // A second click on the same spot must not go back: neither button moves.
  QApplication::processEvents();
  EXPECT_FALSE(window->previousButton()->geometry().intersects(next));
  window->showEmail(1);
  QApplication::processEvents();
  // Going back must put Next exactly where it was, so repeated clicks keep hitting the same
  // button.
  EXPECT_EQ(window->nextButton()->geometry(), next);
  window->ClosePreview();
  EXPECT_EQ(window->pages()->currentIndex(), 0);
}

TEST_F(EmailWindow, NamesShowAsTheyAreWrittenAndNeverActAsFormatting) {
  // The names are escaped for XML here, so &lt;b&gt; reaches the window as the literal characters
  // <b>.
  testing::writeEmailFiles(
      xml(), "R1",
      {{"Bob",
        {{"firstname", "&lt;b&gt;Bob O'Brien"}, {"lastname", "L"}, {"email", "bob@x.example"}, {"emailflag", "Y"}}},
       {"Mu", {{"firstname", "Anna"}, {"lastname", "Müller &amp; Sons"}, {"email", "m@x.example"}}}});
  window->show();
  window->SetSendEmailTo("Bob");
  EXPECT_EQ(window->toLabel()->text().toStdString(), "<b>Bob O'Brien L  <bob@x.example>");
  ASSERT_TRUE(window->PreviewInitilize());
  EXPECT_EQ(window->previewTo()->text().toStdString(), "L, <b>Bob O'Brien  <bob@x.example>");
  // By default a QLabel guesses the format from its text and could take <b> for bold, so each of
  // these labels has to be fixed to plain text.
  for (const QLabel* label : {window->toLabel(), window->fromLabel(), window->previewTo()})
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  window->ClosePreview();

  EmailPlayers picker;
  picker.SetDataPath(xml());
  picker.SetRosterGUID("R1");
  ASSERT_TRUE(picker.Form_Load());
  picker.show();
  auto* view = picker.findChild<platform::GridView*>("Grid1");
  ASSERT_NE(view, nullptr);
  // Emits the grid's signal directly, which picks the second row, Mu, without a real mouse event.
  emit view->Click(2, 2);
  const QString caption = picker.emailOneButton()->text();
  // A single & in a Qt button caption marks a shortcut letter. Doubled, it is drawn as one plain
  // &, and the check below confirms that no shortcut was made.
  EXPECT_EQ(caption.toStdString(), "Email only Müller && Sons, Anna");
  EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty());
}

TEST_F(EmailWindow, AttachmentsAreCheckedForSizeAndName) {
  window->SetSendEmailTo("Selected");
  // 3073024 bytes is 3001 times 1024 and is refused; 3072000 is exactly 3000 times 1024 and is
  // accepted.
  const std::string big = folder.write("big.pdf", std::string(3073024, 'x')).string();
  const std::string fits = folder.write("fits.pdf", std::string(3072000, 'x')).string();
  fs::create_directories(folder / "other");
  // Lies in another folder but has the same file name, and attachments are told apart by name
  // alone.
  const std::string sameName = folder.write("other/fits.pdf", "x").string();
  const std::string windowsCannotStore = folder.write("small & <x>.txt", "x").string();
  // Each AttachFile call takes the next answer. Four calls give three refusals, in the order big,
  // duplicate, bad name, and one attachment, listed by its full path.
  prompter.fileAnswers = {big, fits, sameName, windowsCannotStore};
  for (int i = 0; i < 4; ++i) window->AttachFile();
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].text,
            "This file (3001KB in size) is too big to attach. File must be smaller than 3000KB.");
  EXPECT_EQ(prompter.messages[1].text, "A file named fits.pdf is attached already.");
  EXPECT_EQ(prompter.messages[2].text,
            "The email service cannot store a file named small & <x>.txt. Rename the file and attach it again.");
  ASSERT_EQ(window->attachmentList()->count(), 1);
  EXPECT_EQ(window->attachmentList()->item(0)->text().toStdString(), fits);
  // Attaching a file counts as an edit, though subject and body were not touched.
  EXPECT_TRUE(window->changed());
}

TEST_F(EmailWindow, ABlankSubjectCannotBeSavedAndKeepsTheWindowOpen) {
  window->subjectBox()->clear();
  window->bodyBox()->setPlainText("changed");
  // Yes agrees to save the changes, but the blank subject stops the save. The close is then
  // refused, so neither the ended callback nor the importer may run.
  prompter.messageAnswers = {MessageResult::Yes};
  EXPECT_FALSE(window->close());
  EXPECT_FALSE(ended);
  EXPECT_EQ(lastMessage(), "This email cannot be saved. Please enter a \"Subject\".");
  EXPECT_TRUE(started.empty());

  window->subjectBox()->setText("Autumn");
  // The first Yes was used up by the refused close, so the second attempt needs its own.
  prompter.messageAnswers = {MessageResult::Yes};
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(ended);
  // Read through a new EmailTemplates, so the check sees what was stored and not what the window
  // holds.
  EXPECT_EQ(EmailTemplates(data()).templates().front().subject, "Autumn");
  EXPECT_EQ(started, (std::vector<ProgramStart>{{"KRtoXML.EXE", "I:1"}}));
}

TEST_F(EmailWindow, ASendReportsWhatTheServiceSent) {
  // Differs from the two e-mails uploaded on purpose: the closing message must take its first
  // number from the upload and its second from the service's reply.
  services.emailsSent = "12";
  writeRoster();
  window->SetSendEmailTo("Selected");
  prompter.messageAnswers = {MessageResult::Yes};
  window->SendEmails();
  EXPECT_EQ(prompter.messages.front().text, "Click YES to send email to 2 selected player(s).");
  EXPECT_EQ(lastMessage(), "2 email(s) uploaded. 12 email(s) sent.");
  // After a send the window is back on the editor page.
  EXPECT_EQ(window->pages()->currentIndex(), 0);
  EXPECT_TRUE(fs::exists(services.root() / "webdata" / "00123" / "email" / "emails.xml"));
}

TEST_F(EmailWindow, ThePlayerPickerTicksAndChoosesOnlyWhatIsTicked) {
  writeRoster();
  EmailPlayers picker;
  picker.SetDataPath(xml());
  picker.SetRosterGUID("R1");
  ASSERT_TRUE(picker.Form_Load());
  platform::GridModel& grid = picker.grid();
  ASSERT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(grid.Text(2, 3), "L, Cy");
  EXPECT_EQ(picker.emailOneButton()->text(), "Email only L, Al");
  // Rows 1 and 2 start ticked because of their emailflag, so toggling them clears both.
  picker.toggleRow(1);
  picker.toggleRow(2);
  EXPECT_EQ(grid.Text(1, 1), "");
  // Reading the player file again shows that a toggle is written to disk at once, not held until
  // the picker closes.
  services::PlayerXML file;
  file.SetDataPath(xml());
  ASSERT_TRUE(file.OpenFile("Al"));
  EXPECT_EQ(file.data("*", "emailflag"), "");

  // A marker value: if it survives the click, a refused choice leaves the previous result alone.
  picker.SetPlayersToEmail("unchanged");
  picker.EmailSelected_Click();
  EXPECT_EQ(picker.PlayersToEmail(), "unchanged");
  EXPECT_EQ(lastMessage(), "No players are selected.  Select at least one player.");
  // One tick is enough, and the result is the word Selected, not a list of keys.
  picker.toggleRow(3);
  picker.EmailSelected_Click();
  EXPECT_EQ(picker.PlayersToEmail(), "Selected");
  // The single-player button follows the active row and gives that player's key, not the displayed
  // name.
  grid.SetActiveCell(2, 3);
  picker.EmailOne_Click();
  EXPECT_EQ(picker.PlayersToEmail(), "Cy");

  EmailPlayers missing;
  missing.SetDataPath(xml());
  // No roster was written under this id, so loading fails with a message even though R1's files
  // are in the same folder.
  missing.SetRosterGUID("R9");
  EXPECT_FALSE(missing.Form_Load());
  EXPECT_EQ(lastMessage(), "Players list not yet avialable, try again in a few seconds.");
}

TEST_F(EmailWindow, TheTemplateListDeletesTheChosenRowAndAllOnlyAfterAYes) {
  // Spring was already stored by SetUp. Saving under the same subject replaces it, which is why
  // the grid has two rows and not three.
  EmailTemplates(data()).Save({"Spring", "again", {}});
  EmailTemplates(data()).Save({"Autumn", "leaves", {}});
  EmailList list(data());
  platform::GridModel& grid = list.grid();
  ASSERT_EQ(grid.MaxRows(), 2);
  EXPECT_EQ(list.bodyBox()->toPlainText(), "leaves");
  // Column 1, row 2 is Spring; Autumn is in row 1, as the body text above shows.
  grid.SetActiveCell(1, 2);
  prompter.messageAnswers = {MessageResult::Yes};
  list.Delete_Click();
  EXPECT_EQ(grid.MaxRows(), 1);
  EXPECT_EQ(EmailTemplates(data()).templates().size(), 1u);
  EXPECT_EQ(list.bodyBox()->toPlainText(), "leaves");

  // The first reply keeps the list. The second counts as a yes despite its leading space and the
  // extra word.
  prompter.inputAnswers = {std::string("no"), std::string(" yes please")};
  list.DeleteAll_Click();
  EXPECT_EQ(grid.MaxRows(), 1);
  list.DeleteAll_Click();
  EXPECT_EQ(grid.MaxRows(), 0);
  // With no template left there is nothing to load, so the button disappears.
  EXPECT_TRUE(list.loadButton()->isHidden());
  // The prompt opens with NO filled in, so a yes has to be typed.
  EXPECT_EQ(prompter.inputs.back().defaultText, "NO");
}

TEST_F(EmailWindow, TheDataFieldPickerGivesThePlaceholderOrNothing) {
  EmailDataFields picker(xml());
  ASSERT_GT(picker.grid().MaxRows(), 0);
  picker.insertRow(1);
  EXPECT_EQ(picker.DataFieldToInsert(), "<<FIRSTNAME>>");
  // Queued before choose, which blocks in the dialog's own event loop; the rejection fires as soon
  // as that loop runs.
  QTimer::singleShot(0, &picker, &QDialog::reject);
  // Rejecting returns an empty string even though a field was picked just before.
  EXPECT_EQ(picker.choose(), "");
}

TEST_F(EmailWindow, TheCommandLineStartsTheExporterAndTheToLineFillsOnceItHasWritten) {
  // Drops the fixture's window, so the search below can find only the one the program opens.
  window.reset();
  kr::testing::TestExporterStarter exporter(folder.path(), "email:3:5");
  platform::setProgramLauncher([this, &exporter](const ProgramStart& start) {
    started.push_back(start);
    // Only the export request really starts the test exporter, and its success becomes the
    // launcher's result. Other starts are just recorded and reported as successful.
    return start.windowsName != "KRtoXML.EXE" || start.arguments != "ExportEmail:1" || exporter.start(start.arguments);
  });
  shared::SaveConfigFiles();
  VelmoraToWeb program;
  // The last two parts become the addressee P2 and the roster id R1.
  ASSERT_TRUE(program.Main("KR:00123:email:P2:R1"));
  EXPECT_EQ(started, (std::vector<ProgramStart>{{"KRtoXML.EXE", "ExportEmail:1"}}));
  Email* opened = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* email = qobject_cast<Email*>(widget); email && email->isVisible()) opened = email;
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->SendEmailTo(), "P2");
  EXPECT_TRUE(fs::exists(folder / "KRDataXML" / "DataFields.xml"));
  // Here the window's own timer has to notice the finished roster, unlike the tests that call
  // autoLoad themselves.
  EXPECT_TRUE(kr::testing::waitFor([opened] { return !opened->autoLoadTimer()->isActive(); }, 9000));
  EXPECT_EQ(opened->toLabel()->text(), "Player2 L  <p2@club.example>");
  ASSERT_TRUE(opened->PreviewInitilize());
  EXPECT_EQ(opened->previewBody()->toPlainText(), "Hi Player2");
  opened->ClosePreview();
  opened->close();
  services::setPasswordAsker({});
  // The export was recorded first, so the importer started by closing is the last entry.
  EXPECT_EQ(started.back(), (ProgramStart{"KRtoXML.EXE", "I:1"}));
}

}  // namespace
}  // namespace kr::online
