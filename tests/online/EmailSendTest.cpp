// The send of built e-mails to the stand-in e-mail service: what the service receives, its
// replies, and the stages that stop the send before anything is sent.
#include <gtest/gtest.h>

#include "services/AccountPassword.h"
#include "services/OnlineSettings.h"
#include "online/EmailFiles.h"
#include "online/email/DataFields.h"
#include "online/email/EmailBuild.h"
#include "online/email/EmailSend.h"
#include "online/standin/OnlineFixture.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
namespace settings = online::settings;

class EmailSendTest : public standin::OnlineFixture {
 protected:
  fs::path xml() const { return folder / "KRDataXML"; }
  std::unique_ptr<services::HTTPServices> http;

  // The base set-up runs first, because the host, the folder and the client used below come from
  // it.
  void SetUp() override {
    OnlineFixture::SetUp();
    setting(services::settings::accountserver, host);
    setting(services::settings::informationsite, host);
    // The asker is set through a free function and outlives the fixture object, which is why
    // TearDown clears it again.
    services::setPasswordAsker([](const std::string&) { return std::string("club%20pass"); });
    fs::create_directories(xml());
    installDataFields(xml());
    std::vector<testing::TestPlayer> players;
    // The three players share one address and are all flagged, so a build counts three e-mails:
    // recipients are counted by player, not by distinct address.
    for (const char* name : {"Al", "Bo", "Cy"})
      players.push_back({name, {{"firstname", name}, {"lastname", "L"}, {"email", "a@x.example"}, {"emailflag", "Y"}}});
    testing::writeEmailFiles(xml(), "R1", players);
    http = client();
  }
  void TearDown() override {
    services::setPasswordAsker({});
    OnlineFixture::TearDown();
  }

  // Runs the actual build, which writes emails.xml into the folder that the send later uploads
  // from. Attachments are passed on only if the build kept them, so the request agrees with what
  // emails.xml lists.
  EmailSendRequest built(std::vector<std::string> attachments = {}) {
    EmailRequest request{xml(),      "R1", "Selected", "Pine", "pro@pine.example", "Spring", "Hi <<FirstName>>",
                         attachments};
    const BuildResult result = BuildEmails(request);
    EXPECT_TRUE(result.ok());
    return {"00123", xml(), result.attachmentsIncluded ? attachments : std::vector<std::string>{}, result.emails};
  }
  fs::path received(const std::string& name) const { return services.root() / "webdata" / "00123" / "email" / name; }
};

TEST_F(EmailSendTest, TheServiceReceivesTheZippedEmailsAndItsCountIsReported) {
  // Twelve differs from the three e-mails built, so the notice below shows that the uploaded count
  // comes from the request and the sent count from the service's reply.
  services.emailsSent = "12";
  const std::string flyer = folder.write("flyer.pdf", "PDF").string();
  std::vector<std::string> stages;
  ASSERT_TRUE(SendEmails(built({flyer}), *http, [&stages](const std::string& s) { stages.push_back(s); }));
  EXPECT_EQ(stages, (std::vector<std::string>{"Connecting to the Internet...", "Initializing email(s)...",
                                              "Uploading email(s)...", "Sending email(s)..."}));
  EXPECT_EQ(kr::testing::TempFolder::read(received("emails.xml")), kr::testing::TempFolder::read(xml() / "emails.xml"));
  EXPECT_EQ(kr::testing::TempFolder::read(received("flyer.pdf")), "PDF");
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, "3 email(s) uploaded. 12 email(s) sent.");
  EXPECT_EQ(prompter.messages.back().title, "Email(s) sent");
}

TEST_F(EmailSendTest, TheReplyNoMeansNothingWasSent) {
  services.emailsSent = "no";
  EXPECT_FALSE(SendEmails(built(), *http));
  EXPECT_EQ(prompter.messages.back().text, "Problem sending emails. NO emails were sent.");
}

TEST_F(EmailSendTest, AMissingAttachmentStopsTheSendBeforeAnythingIsUploaded) {
  const std::string flyer = folder.write("flyer.pdf", "PDF").string();
  const EmailSendRequest request = built({flyer});
  // The file is removed between build and send: the build still finds it, and the check made by
  // the send itself has to catch the loss.
  fs::remove(flyer);
  EXPECT_FALSE(SendEmails(request, *http));
  EXPECT_EQ(prompter.messages.back().text, "The attached file " + flyer + " cannot be found. NO emails were sent.");
  EXPECT_FALSE(fs::exists(received("emails.xml")));
  for (const standin::Request& r : server.requests()) EXPECT_EQ(r.path.find("Email"), std::string::npos) << r.path;
}

TEST_F(EmailSendTest, AnAttachmentNamedAsWindowsCannotStoreStopsTheSendAndIsNamed) {
  // One name for each kind of obstacle: angle brackets, a colon, a question mark, a dot at the
  // end, and a device name that stays reserved even with an extension.
  for (const char* name : {"small & <x>.txt", "a:b.txt", "what?.txt", "trailing.", "con.txt"}) {
    SCOPED_TRACE(name);
    const std::string file = folder.write(name, "bytes").string();
    const EmailSendRequest request = built({file});
    EXPECT_FALSE(SendEmails(request, *http));
    EXPECT_EQ(prompter.messages.back().text,
              "The attached file " + file + " has a name the email service cannot store. NO emails were sent.");
    EXPECT_FALSE(fs::exists(received("emails.xml")));
  }
  // Ampersand, spaces and parentheses are allowed. This upload comes after the loop because it
  // leaves an emails.xml on the service, which the checks above require to be absent.
  const std::string storable = folder.write("small & x (1).txt", "bytes").string();
  ASSERT_TRUE(SendEmails(built({storable}), *http));
  EXPECT_EQ(kr::testing::TempFolder::read(received("small & x (1).txt")), "bytes");
}

}  // namespace
}  // namespace kr::online
