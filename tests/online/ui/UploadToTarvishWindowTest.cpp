#include "online/ui/UploadToTarvish.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "platform/grid/GridFile.h"
#include "platform/ui/GridView.h"
#include "platform/ui/WebPageOpener.h"
#include "shared/DateStamps.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

class UploadToTarvishWindow : public standin::OnlineFixture {
 protected:
  // Set by the callback handed to the window, so it tells whether the window has finished its
  // work.
  bool ended = false;
  std::unique_ptr<UploadToTarvish> window;

  void SetUp() override {
    OnlineFixture::SetUp();
    fs::create_directories(folder / "XML");
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    // The folder is named 123 although the customer number is 00123: the leading zeros do not
    // appear in the web path.
    const fs::path index = services.root() / "webdata" / "123" / "~index.xml";
    fs::create_directories(index.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the index is complete
    // on disk before Form_Load runs.
    std::ofstream(index)
        << "<root><Tree><Node Category=\"KRFolder\"><Node Value=\"Results.html\" date=\"20240612000000\"/>"
           "<Node Value=\"Draw.html\" date=\"20240601000000\"/></Node></Tree></root>";
    platform::GridModel body(1, 1);
    body.SetText(1, 1, "Body");
    ASSERT_TRUE(platform::saveGridFile(body, folder / "XML" / "working.ssb").ok);

    ProgramValues values;
    values.programFolder = folder.path();
    values.customerNumber = "00123";
    values.cat = "KR";
    window = std::make_unique<UploadToTarvish>(values, [this] { ended = true; });
    // The unique_ptr owns the window; if closing it deleted it as well, it would be freed twice
    // and the tests could not look at it afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setClient(client());
    window->SetReportType("View");
    window->SetWebPageFile("Roster: men");
    ASSERT_TRUE(window->Form_Load());
  }
};

TEST_F(UploadToTarvishWindow, ShowsThePagesAndTakesAChosenRowsName) {
  EXPECT_EQ(window->windowTitle(), "Upload View for display on website");
  // The colon of "Roster: men" is dropped from the suggested name.
  EXPECT_EQ(window->nameBox()->text(), "Roster men");
  platform::GridModel& grid = window->pageGrid();
  ASSERT_EQ(grid.MaxRows(), 2);
  // Cells are addressed by column, then row. Draw stands in row 1 although the index names Results
  // first, and row 2 shows the Results stamp 20240612000000 as 06/12/2024.
  EXPECT_EQ(grid.Text(2, 1), "Draw");
  EXPECT_EQ(grid.Text(3, 2), "06/12/2024");
  EXPECT_EQ(grid.style(1, 1).buttonText, "Preview");
  EXPECT_EQ(grid.style(4, 2).buttonText, "Delete");
  window->selectRow(2);
  EXPECT_EQ(window->nameBox()->text(), "Results");
  EXPECT_EQ(grid.style(2, 2).backColour, 0xC0C0C0u);
  EXPECT_EQ(grid.style(2, 1).backColour, platform::kGridWhite);
}

TEST_F(UploadToTarvishWindow, SaveOfAListedNameThatIsNotToBeReplacedKeepsTheWindowOpen) {
  // Row 1 is Draw, a page already listed, so saving under its name brings up the replace question.
  window->selectRow(1);
  prompter.messageAnswers = {MessageResult::No};
  window->SaveButton_Click();
  EXPECT_FALSE(ended);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Replace View");
  prompter.messageAnswers = {MessageResult::Yes};
  window->SaveButton_Click();
  QApplication::processEvents();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(fs::exists(services.root() / "webdata" / "123" / "KR" / "Draw.html"));
}

TEST_F(UploadToTarvishWindow, OpensCentredAndItsPreviewSaysSoWhenNoBrowserStarts) {
  window->show();
  const QRect screen = window->screen()->availableGeometry();
  // Within the few pixels of a frame the window system adds once the window shows.
  EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 16);

  std::vector<std::string> asked;
  // Returning false plays the part of a browser that does not start. The lambda holds a reference
  // to the local list, so the opener is reset below before that list goes away.
  platform::setWebPageOpener([&asked](const std::string& address) {
    asked.push_back(address);
    return false;
  });
  auto* view = window->findChild<platform::GridView*>("Grid1");
  ASSERT_NE(view, nullptr);
  // Column 1 holds the Preview button, so this signal stands for a click on the preview of Draw.
  emit view->ButtonClicked(1, 1);
  platform::setWebPageOpener({});
  const std::string page = "http://" + host + ":" + std::to_string(server.port()) + "/WebData/123/KR/Draw.html";
  EXPECT_EQ(asked, std::vector<std::string>{page});
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "No web browser could be started to show " + page + ".");
}

}  // namespace
}  // namespace kr::online
