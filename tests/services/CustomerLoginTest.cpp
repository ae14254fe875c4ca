/*
 * Runs CustomerLogin against a local test server and checks what a login returns, stores on disk
 * and tells the user. A login first looks at the saved stamp and customer.xml; if the stamp is too
 * old or the file is absent, it asks for the password, makes a handshake request and then fetches
 * the file. The fixture points both site settings at the test server and answers the password
 * question from a field. Tests steer the path through the stamp, the file and the server's
 * replies, so these must be set before the login starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

#include "services/AccountPassword.h"
#include "services/HTTPServices.h"
#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "shared/DateStamps.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using standin::OnlineFixture;

// The error code starts at -1, a value the tests do not expect back, so a 0 or 99 found later was
// written by the login.
struct LoginResult {
  bool ok = false;
  std::string currentDate;
  std::string host;
  std::int32_t errorCode = -1;
};

class CustomerLoginTest : public OnlineFixture {
 protected:
  std::vector<std::string> asked;  // the customer numbers the dialog was shown for
  std::string typed = "club%20pass";

  void SetUp() override {
    // The base class goes first here and last in TearDown, so the settings are written after its
    // set-up.
    OnlineFixture::SetUp();
    setting(settings::accountserver, host);
    setting(settings::informationsite, host);
    setPasswordAsker([this](const std::string& number) {
      asked.push_back(number);
      return typed;
    });
  }
  void TearDown() override {
    // The asker captured `this`, so it is replaced before the fixture object goes away.
    setPasswordAsker({});
    OnlineFixture::TearDown();
  }

  LoginResult login(const std::string& service = "backup", bool showMessage = true) {
    LoginResult result;
    result.ok =
        client()->CustomerLogin("00123", service, result.currentDate, result.host, result.errorCode, showMessage);
    return result;
  }
  // Dates count in days, so hours are divided by 24: six hours are 0.25.
  static std::string stampHoursFromNow(double hours) { return shared::DateToStamp(platform::Now() + hours / 24); }
  std::string stamp() const { return shared::storedSetting(settings::lasttimecustomerfiledownloaded); }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }
};

// The stamp counts as fresh on both sides of now: five hours ago and five hours ahead reuse the
// file, seven hours ago does not. The file on disk names another host than the one the server
// sends, so the returned host tells which of the two was used.
TEST_F(CustomerLoginTest, AFreshCustomerFileIsUsedAgainAndAnOldOneFetchedAnew) {
  const std::string valid = standin::OnlineServices::customerFileFor("kavro", host);
  const std::string otherHost = standin::OnlineServices::customerFileFor("kavro", "backup.example");
  struct Case {
    const char* name;
    std::string stamp;
    std::string file;  // "" for none
    bool asks;
    bool ok;
    std::string host;
  } cases[] = {
      {"five hours ago", stampHoursFromNow(-5), otherHost, false, true, "backup.example"},
      {"five hours ahead", stampHoursFromNow(5), otherHost, false, true, "backup.example"},
      {"seven hours ago", stampHoursFromNow(-7), otherHost, true, true, host},
      {"never", "19000101000000", otherHost, true, true, host},
      {"no stamp", "", otherHost, true, true, host},
      {"fresh stamp, no file", stampHoursFromNow(-1), "", true, true, host},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    prompter.messages.clear();
    std::filesystem::remove(folder / "customer.xml");
    if (!c.file.empty()) folder.write("customer.xml", c.file);
    // A fetch in an earlier round stored a new stamp; without this the "no stamp" case would find
    // it and count as fresh.
    shared::removeSetting(settings::lasttimecustomerfiledownloaded);
    if (!c.stamp.empty()) setting(settings::lasttimecustomerfiledownloaded, c.stamp);

    const LoginResult result = login();
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.host, c.host);
    EXPECT_EQ(result.errorCode, 0);
    EXPECT_EQ(asked, c.asks ? std::vector<std::string>{"00123"} : std::vector<std::string>{});
    EXPECT_TRUE(messages().empty());
    if (c.asks) {
      // After a fetch the date is the one the test server gives; when the file is reused it comes
      // from the local clock, within the one minute that 1.0 / 24 / 60 of a day allows.
      EXPECT_EQ(result.currentDate, "29990101010101");
      EXPECT_EQ(TempFolder::read(folder / "customer.xml"), valid);
      EXPECT_NEAR(shared::StampToDate(stamp(), 0), platform::Now(), 1.0 / 24 / 60);
    } else {
      EXPECT_NEAR(shared::StampToDate(result.currentDate, 0), platform::Now(), 1.0 / 24 / 60);
    }
  }
}

// The first login stores file and stamp, and the second finds them fresh although it names another
// service: the file serves them both.
TEST_F(CustomerLoginTest, TwoServicesWithinSixHoursAskOnce) {
  EXPECT_TRUE(login("backup").ok);
  EXPECT_TRUE(login("email").ok);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CustomerLoginTest, TheFileIsFetchedWithTheEncodedPasswordAndKeptFromOthers) {
  typed = "club%20pass";
  ASSERT_TRUE(login().ok);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, standin::OnlineServices::kLoginPath);
  EXPECT_EQ(requests[0].query, "pw=kavro&action=&idclub=00123&product=backup");
  EXPECT_EQ(requests[1].path, "/CustomerPanel/CustomerAccountGetFile.ashx");
  // The typed password travels in this second request only, and just as typed: encoding it once
  // more would turn %20 into %2520.
  EXPECT_EQ(requests[1].query, "vqid=00123&pw=club%20pass");
  // The word `struct` is needed because `stat` also names the function called below.
  struct stat status {};
  ASSERT_EQ(::stat((folder / "customer.xml").c_str(), &status), 0);
  // The mask keeps the permission bits alone; 0600 lets the owner read and write and shuts out
  // group and others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(CustomerLoginTest, AFileThatDoesNotServeIsNotUsed) {
  struct Case {
    const char* name;
    std::string file;
    bool ok;
    std::string host;
    std::vector<std::string> messages;
  } cases[] = {
      {"wrong validate",
       standin::OnlineServices::customerFileFor("other", host),
       false,
       "",
       {"Cannot get your customer file"}},
      {"no website",
       "<customer><validate>kavro</validate><backup><initialized>yes</initialized></backup></customer>",
       true,
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    folder.write("customer.xml", c.file);
    // A stamp of one hour ago makes the login judge the file on disk instead of fetching another.
    const std::string stored = stampHoursFromNow(-1);
    setting(settings::lasttimecustomerfiledownloaded, stored);
    const LoginResult result = login();
    EXPECT_EQ(result.ok, c.ok);
    EXPECT_EQ(result.host, c.host);
    EXPECT_EQ(result.errorCode, c.ok ? 0 : 99);
    EXPECT_EQ(messages(), c.messages);
    // Refusing a file sets the stamp back to 1900, so the next login cannot take the same file
    // again. A valid file without a website is no failure: the login succeeds with an empty host
    // and the stamp stays.
    EXPECT_EQ(stamp(), c.ok ? stored : "19000101000000");
  }
  // The refused file asks for the password on the next login.
  folder.write("customer.xml", standin::OnlineServices::customerFileFor("other", host));
  setting(settings::lasttimecustomerfiledownloaded, stampHoursFromNow(-1));
  login();
  // Cleared between the two logins so that just the second one's question is counted.
  asked.clear();
  login();
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CustomerLoginTest, ARefusedPasswordKeepsTheOldFileAndAsksAgainNextTime) {
  const std::string old = standin::OnlineServices::customerFileFor("kavro", "old.example");
  folder.write("customer.xml", old);
  // The old stamp forces a fetch. When the password is refused, both this stamp and the old file
  // must come through unchanged, so the next login asks again.
  setting(settings::lasttimecustomerfiledownloaded, "19000101000000");
  typed = "XPassword";  // any password the server refuses
  const LoginResult result = login();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.errorCode, 99);
  EXPECT_EQ(messages(), std::vector<std::string>{"Invalid password. Cannot open your customer file."});
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_EQ(stamp(), "19000101000000");
  EXPECT_EQ(TempFolder::read(folder / "customer.xml"), old);
  // The password must not turn up in a message shown to the user.
  for (const auto& message : prompter.messages) EXPECT_EQ(message.text.find("XPassword"), std::string::npos);
}

TEST_F(CustomerLoginTest, AnEndlessCustomerFileIsNoWrongPasswordAndKeepsTheOldFile) {
  const std::string old = standin::OnlineServices::customerFileFor("kavro", "old.example");
  folder.write("customer.xml", old);
  setting(settings::lasttimecustomerfiledownloaded, "19000101000000");
  server.route("/CustomerPanel/CustomerAccountGetFile.ashx", [](const standin::Request&) {
    standin::Reply reply = standin::Reply::text(200, "<customer>");
    // 8 GiB, far above the limit of 1048576 bytes, so the transfer can only end by being cut off.
    // The `ull` matters: 8 << 30 does not fit a 32-bit int.
    reply.fillerBytes = 8ull << 30;
    return reply;
  });
  const LoginResult result = login();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.errorCode, 99);
  ASSERT_EQ(messages().size(), 1u);
  // rfind with position 0 returns 0 only if the message begins with this text; more may follow it.
  EXPECT_EQ(messages()[0].rfind("Cannot connect to account server.\r\n\r\nError Msg: The server sent more than the "
                                "1048576 bytes this request expects; the transfer was stopped.",
                                0),
            0u)
      << messages()[0];
  EXPECT_EQ(TempFolder::read(folder / "customer.xml"), old);
}

TEST_F(CustomerLoginTest, ALoginWhoseWaitTheUserCancelledStopsWithoutMoreRequestsOrMessages) {
  setting(settings::lasttimecustomerfiledownloaded, "19000101000000");
  services.nextDelayed(std::chrono::seconds(30));
  auto http = client();
  // The server holds its reply for 30 seconds, and this callback cancels once a second has passed.
  // Ending within 3 seconds shows that the cancel broke off the wait. The client sits in a
  // variable because the callback refers to it during the call.
  http->ResponseTime = [&http](std::int32_t seconds) {
    if (seconds >= 1) http->cancel();
  };
  LoginResult result;
  // A cancelled login leaves the error code alone, so this 7 must still be there afterwards.
  result.errorCode = 7;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(http->CustomerLogin("00123", "backup", result.currentDate, result.host, result.errorCode, true));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(result.errorCode, 7);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_LE(server.requests().size(), 1u);  // the handshake alone, if it got out at all
}

TEST_F(CustomerLoginTest, AFileThatDoesNotOpenIsRefused) {
  // The XML breaks off inside an element. It arrives from the server, but cannot be opened, so the
  // login fails with 99 and leaves no fresh stamp.
  services.customerFile = "<customer><validate>kavro";
  const LoginResult result = login();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.errorCode, 99);
  EXPECT_EQ(messages(), std::vector<std::string>{"Cannot open your customer file"});
  EXPECT_EQ(stamp(), "19000101000000");
}

// After a failed handshake the information site decides the code: 4 if it answers, 5 if it is down
// as well. Turning messages off changes what is shown but not the code.
TEST_F(CustomerLoginTest, AFailedHandshakeTellsWhetherTheServerOrThisProgramIsCutOff) {
  const std::string down = "Cannot login to " + host + ".  It is currently down.";
  const std::string firewall = "Cannot login to " + host +
                               ". You may have your firewall setup to block this program from internet access.  The "
                               "program 'VelmoraToWeb.exe' must be given complete web access for the web functions "
                               "of this software to work correctly.";
  struct Case {
    bool informationSiteDown;
    bool showMessage;
    std::int32_t code;
    std::vector<std::string> messages;
  } cases[] = {
      {false, true, 4, {down}},
      {false, false, 4, {}},
      {true, true, 5, {firewall}},
      {true, false, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.showMessage);
    prompter.messages.clear();
    services.wrongLoginPassword = true;
    services.informationSiteDown = c.informationSiteDown;
    // Old enough to force the handshake, yet different from the 1900 value a refused file leaves,
    // so a reset of the stamp would show here.
    setting(settings::lasttimecustomerfiledownloaded, "20200101000000");
    const LoginResult result = login("backup", c.showMessage);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, c.code);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_EQ(stamp(), "20200101000000");
    if (!c.messages.empty() && c.code == 5) {
      EXPECT_EQ(prompter.messages[0].title, "Error cannot connect to " + host);
    }
  }
}

// A reply that is cut off for its size proves the server can be reached, so the code is 4 and not
// the 5 that blames a firewall. This holds whether the handshake itself or the site check after it
// has no end.
TEST_F(CustomerLoginTest, AnEndlessLoginReplyIsSaidToBeMoreThanExpectedNotABlockedProgram) {
  const std::string tooMuch =
      "Cannot login to " + host + ". The server sent more than expected; the login was stopped.";
  const auto endless = [](const standin::Request&) {
    standin::Reply reply = standin::Reply::text(200, "pw=");
    reply.fillerBytes = 8ull << 30;
    return reply;
  };
  struct Case {
    const char* path;  // the reply that does not end
    bool showMessage;
    std::vector<std::string> messages;
  } cases[] = {
      // The handshake is refused, and the check whether the site is up gets no end; then
      // the handshake itself gets none.
      {"/infofromweb/IsWebSiteUp.ashx", true, {tooMuch}},
      {standin::OnlineServices::kLoginPath, true, {tooMuch}},
      {standin::OnlineServices::kLoginPath, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    prompter.messages.clear();
    services.wrongLoginPassword = true;
    server.route(c.path, endless);
    setting(settings::lasttimecustomerfiledownloaded, "19000101000000");
    const auto start = std::chrono::steady_clock::now();
    const LoginResult result = login("backup", c.showMessage);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, 4);
    EXPECT_EQ(messages(), c.messages);
    if (!c.messages.empty()) {
      EXPECT_EQ(prompter.messages[0].title, "Error cannot connect to " + host);
    }
  }
}

// The question comes before the first request, so an empty answer leaves the server untouched,
// shows no message and keeps the caller's error code, here 7.
TEST_F(CustomerLoginTest, AnEmptyOrCancelledPasswordEndsTheLoginQuietly) {
  typed = "";
  LoginResult result;
  result.errorCode = 7;
  EXPECT_FALSE(client()->CustomerLogin("00123", "backup", result.currentDate, result.host, result.errorCode, true));
  EXPECT_EQ(result.errorCode, 7);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace kr::services
