// The signup service on the stand-in: the sheet list and a sheet downloaded from the club's
// folder, and the ends of the import when there is nothing to import.
#include <gtest/gtest.h>

#include <fstream>

#include "services/AccountPassword.h"
#include "services/OnlineSettings.h"
#include "online/signups/SignupService.h"
#include "online/standin/OnlineFixture.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;

class SignupServiceTest : public standin::OnlineFixture {
 protected:
  // Members are destroyed in reverse order, so the service goes before the connection and the list
  // it was given.
  std::unique_ptr<services::HTTPServices> http;
  std::vector<std::string> opened;
  std::unique_ptr<SignupService> service;

  void SetUp() override {
    OnlineFixture::SetUp();
    setting(services::settings::accountserver, host);
    setting(services::settings::informationsite, host);
    services::setPasswordAsker([](const std::string&) { return std::string("club%20pass"); });
    http = client();
    service = std::make_unique<SignupService>(*http, folder.path(), "00123",
                                              [this](const std::string& address) { opened.push_back(address); });
  }
  // The password asker is shared by the whole process and would otherwise stay set for later
  // tests.
  void TearDown() override {
    services::setPasswordAsker({});
    OnlineFixture::TearDown();
  }
  void serve(const std::string& name, const std::string& content) {
    fs::create_directories(services.root() / "webdata" / "123");
    std::ofstream(services.root() / "webdata" / "123" / name, std::ios::binary) << content;
  }
};

TEST_F(SignupServiceTest, TheSheetsAndASheetComeFromTheClubsFolder) {
  // The list names two sheets, but "a:b" cannot be a plain file name, so one is left.
  serve("~signup.xml",
        "<r><signups><Tree><Node Value=\"Spring\" Text=\"Spring Open\" datecreated=\"20120301000000\"/>"
        "<Node Value=\"a:b\" Text=\"Bad\" datecreated=\"20120301000000\"/></Tree></signups></r>");
  serve("Spring.signup", "<s><xsomes>1</xsomes><player pay=\"Card\"/></s>");
  const auto sheets = service->LoadSheets(platform::DateSerial(2012, 6, 1));
  ASSERT_TRUE(sheets);
  ASSERT_EQ(sheets->size(), 1u);
  EXPECT_EQ((*sheets)[0].text, "Spring Open");
  EXPECT_EQ(shared::readSetting(settings::signupserverurl), service->host());
  // The stamp 19000101000000 stands for a list never downloaded, as the test without a list
  // confirms. A successful load has to replace it.
  EXPECT_NE(shared::readSetting(settings::signuplistdownloaded), "19000101000000");

  ASSERT_TRUE(service->DownloadSheet("Spring"));
  // DownloadSheet leaves the sheet under a fixed name in the XML folder, where the reader picks it
  // up.
  const auto table = ReadSignupSheet(folder / "XML" / kSheetFile, platform::DateSerial(2012, 6, 1));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rows.size(), 1u);

  services.nextCutAfter(3);
  EXPECT_FALSE(service->DownloadSheet("Spring"));
  EXPECT_EQ(prompter.messages.back().text, "Internet connection lost.  Please try again.");
}

// A login cancelled at the password question ends the import without an error box.
TEST_F(SignupServiceTest, ACancelledLoginShowsNoError) {
  services::setPasswordAsker([](const std::string&) { return std::string(); });
  EXPECT_FALSE(service->LoadSheets(platform::DateSerial(2012, 6, 1)));
  // Any box shown fails the test and prints its title and text.
  for (const auto& message : prompter.messages) ADD_FAILURE() << message.title << ": " << message.text;
}

TEST_F(SignupServiceTest, NoSheetListAsksToCreateASheet) {
  // The answer has to be queued before the load asks. Yes opens the customer panel, but the load
  // still returns nothing.
  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  EXPECT_FALSE(service->LoadSheets(platform::DateSerial(2012, 6, 1)));
  EXPECT_EQ(prompter.messages.back().title, "Create Signup Sheet?");
  EXPECT_EQ(shared::readSetting(settings::signuplistdownloaded), "19000101000000");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("/customerpanel/CustomerWebServices.aspx"), std::string::npos);
}

TEST_F(SignupServiceTest, AListOfUnusableSheetsAsksToCreateASheet) {
  // This list reads well, yet its one sheet points outside the folder. It ends in the same
  // question as a missing list, and without a Yes nothing is opened.
  serve("~signup.xml", "<r><signups><Tree><Node Value=\"..\\x\" Text=\"Up\"/></Tree></signups></r>");
  EXPECT_FALSE(service->LoadSheets(platform::DateSerial(2012, 6, 1)));
  EXPECT_EQ(prompter.messages.back().title, "Create Signup Sheet?");
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace kr::online
