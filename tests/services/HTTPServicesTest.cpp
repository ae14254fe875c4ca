#include "services/HTTPServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "online/standin/OnlineFixture.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using standin::OnlineFixture;
using standin::Reply;
using standin::Request;

using Clock = std::chrono::steady_clock;

// Adds nothing of its own: client(), host, server, services, folder, prompter and setting() come
// from OnlineFixture, and GoogleTest builds a fresh fixture for each test, so faults and settings
// do not carry over through it.
class WebServiceClient : public OnlineFixture {};

TEST_F(WebServiceClient, AServiceCallPostsItsQueryAndReadsTheServiceHeader) {
  auto http = client();
  EXPECT_EQ(http->WebService(host + "/WebServices/EmailLogin.ashx", "kavro", "", {{"idclub", "00123"}}), "yes");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].host, server.address());
  EXPECT_EQ(requests[0].path, "/WebServices/EmailLogin.ashx");
  // The whole query is compared, so the order is fixed: password, action, then the caller's pairs.
  // The empty action is still sent as a bare "action=".
  EXPECT_EQ(requests[0].query, "pw=kavro&action=&idclub=00123");
  EXPECT_EQ(requests[0].body, "");
  // An Expect header asks the server for an interim reply before the body is sent, which is a
  // needless wait here.
  EXPECT_EQ(requests[0].headers.count("expect"), 0u);
}

TEST_F(WebServiceClient, RepliesWithoutTheServiceHeaderReadAsLocalError) {
  auto http = client();
  const std::string url = host + "/WebServices/BackupLogin.ashx";
  // Must be armed again before each call. A missing header and the 404 and 500 pages give the same
  // short text, not an "Error Msg: " report, so callers cannot tell these cases apart.
  services.nextWithoutServiceHeader();
  EXPECT_EQ(http->WebService(url, "kavro", ""), "LOCAL ERROR");
  services.nextWithStatus(404, "<html>missing</html>");
  EXPECT_EQ(http->WebService(url, "kavro", ""), "LOCAL ERROR");
  services.nextWithStatus(500, "<html>broken</html>");
  EXPECT_EQ(http->WebService(url, "kavro", ""), "LOCAL ERROR");
  // The header's name in another case is still the header; its value is taken exactly.
  server.alterNextReply([](Reply& reply) { reply.headers = {{"vqresponse", "Yes"}}; });
  EXPECT_EQ(http->WebService(url, "kavro", ""), "Yes");
  services.nextInOtherCase();
  EXPECT_EQ(http->WebService(url, "kavro", ""), "YES");
}

TEST_F(WebServiceClient, QueryValuesAreEncodedAndReachTheServerAsSent) {
  auto http = client();
  http->WebService(host + "/DeletePagefromIndex.ashx", "kavro", "",
                   {{"idclub", "123"}, {"category", "KR"}, {"file", "Men's club & guests"}});
  // The true in the last pair marks a value that is already encoded. Encoding it again would turn
  // %20 into %2520, and the server would read the password as "club%20pass" instead of "club
  // pass".
  http->WebServiceGetFullResponse(host + "/CustomerPanel/CustomerAccountGetFile.ashx",
                                  {{"vqid", "00123"}, {"pw", "club%20pass", true}});
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  // A raw space would end the target in the HTTP request line.
  EXPECT_EQ(requests[0].query.find(' '), std::string::npos);
  // Unencoded, the & would split the value into "Men's club " and a second parameter.
  EXPECT_EQ(requests[0].field("file"), "Men's club & guests");
  EXPECT_EQ(requests[0].field("category"), "KR");
  // Unlike WebService, this call puts no password or action of its own before the pairs.
  EXPECT_EQ(requests[1].query, "vqid=00123&pw=club%20pass");
  EXPECT_EQ(requests[1].field("pw"), "club pass");
}

TEST_F(WebServiceClient, TheCustomerFileIsSavedUnlessTheServerRefuses) {
  auto http = client();
  // The calls below are never given this path; the client itself chooses customer.xml in the test
  // folder.
  const auto customerFile = folder / "customer.xml";
  const std::string url = host + "/CustomerPanel/CustomerAccountGetFile.ashx";
  EXPECT_EQ(http->WebServiceGetFullResponse(url, {{"vqid", "00123"}, {"pw", "club%20pass", true}}), "OK");
  EXPECT_EQ(TempFolder::read(customerFile), services.customerFile);

  // The served text is changed after the first save, so that a refused call that wrote anything
  // could be noticed: the local copy must still differ from it at the end.
  services.customerFile = "<customer><validate>other</validate></customer>";
  EXPECT_EQ(http->WebServiceGetFullResponse(url, {{"vqid", "00123"}, {"pw", "wrong", true}}), "Error");
  EXPECT_EQ(http->WebServiceGetFullResponse(url, {{"vqid", ""}, {"pw", "club%20pass", true}}), "Error");
  EXPECT_NE(TempFolder::read(customerFile), services.customerFile);
}

TEST_F(WebServiceClient, ATimeOutEndsTheRequestWithAnErrorReport) {
  // Set before client() so that the client starts with this limit. The reply is held back for 4000
  // ms, and the bound of 3500 ms proves that the call did not wait for it while leaving slack for
  // a slow machine.
  setting(shared::settings::internettimeout, "1");
  auto http = client();
  std::vector<std::int32_t> seconds;
  http->ResponseTime = [&](std::int32_t s) { seconds.push_back(s); };
  services.nextDelayed(std::chrono::milliseconds(4000));
  const auto start = Clock::now();
  const std::string reply = http->WebService(host + "/WebServices/EmailSend.ashx", "kavro", "");
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3500));
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(reply.rfind("Error Msg: ", 0), 0u) << reply;
  EXPECT_NE(reply.find("\r\nProcedure: Get\r\nError Source: Internet Class"), std::string::npos) << reply;
  ASSERT_FALSE(seconds.empty());
  EXPECT_EQ(seconds.front(), 1);
  // Sorted and without equal neighbours together mean strictly rising: 1, 2, 3 passes, 1, 1, 2
  // does not. Each second is thus reported at most once.
  EXPECT_TRUE(std::is_sorted(seconds.begin(), seconds.end()));
  EXPECT_EQ(std::adjacent_find(seconds.begin(), seconds.end()), seconds.end());
}

TEST_F(WebServiceClient, ASecondRequestWhileOneRunsGivesAnErrorText) {
  auto http = client();
  std::string inner;
  // The callback runs while the outer call is still waiting and enters the same client again. The
  // test on inner limits this to one nested call, because the error text it returns is not empty.
  http->ResponseTime = [&](std::int32_t) {
    if (inner.empty()) inner = http->WebService(host + "/WebServices/EmailLogin.ashx", "kavro", "");
  };
  // Keeps the outer call open. ResponseTime has to be called at least once in these 300 ms, or
  // inner stays empty and the last check fails.
  services.nextDelayed(std::chrono::milliseconds(300));
  EXPECT_EQ(http->WebService(host + "/WebServices/EmailLogin.ashx", "kavro", ""), "yes");
  EXPECT_EQ(inner.rfind("Error Msg: A request is still running", 0), 0u) << inner;
}

TEST_F(WebServiceClient, ADownloadSavesWhatTheServerSendsOnlyWithASuccess) {
  auto http = client();
  std::filesystem::create_directories(services.root() / "webdata" / "00123");
  // This is the same place as services.root() / "webdata", seen from the test folder, so the file
  // written here is the one the server hands out.
  folder.write("server/webdata/00123/Spring signup.xml", "<sheet/>");
  const auto local = folder / "sheet.xml";
  EXPECT_EQ(http->DownLoadFile(host, "webdata\\00123", "Spring signup.xml", local), "OK");
  EXPECT_EQ(TempFolder::read(local), "<sheet/>");
  EXPECT_EQ(server.requests().back().method, "GET");
  // path is the decoded form and target the raw one, so the space shows here but must not show in
  // the target. The backslash of the folder argument has become a slash.
  EXPECT_EQ(server.requests().back().path, "/webdata/00123/Spring signup.xml");
  EXPECT_EQ(server.requests().back().target.find(' '), std::string::npos);

  // The server's error page is no copy of the file: reported, and the earlier copy kept.
  const std::string missing = http->DownLoadFile(host, "webdata\\00123", "missing.xml", local);
  EXPECT_EQ(missing.rfind("Error Msg: ", 0), 0u) << missing;
  EXPECT_NE(missing.find("404"), std::string::npos) << missing;
  EXPECT_EQ(TempFolder::read(local), "<sheet/>");
  // With no earlier copy, a failed download must not leave the error page or an empty file in its
  // place.
  EXPECT_NE(http->DownLoadFile(host, "webdata", "missing.xml", folder / "other.xml"), "OK");
  EXPECT_FALSE(std::filesystem::exists(folder / "other.xml"));

  // The reply is complete but carries only 3 bytes. It counts as a success, so the result is "OK"
  // and the earlier copy is replaced by "<sh".
  services.nextShortDownload(3);
  EXPECT_EQ(http->DownLoadFile(host, "WEBDATA/00123", "spring SIGNUP.xml", local), "OK");
  EXPECT_EQ(TempFolder::read(local), "<sh");
}

TEST_F(WebServiceClient, ACutOrStalledDownloadLeavesNoHalfFile) {
  setting(shared::settings::internettimeout, "1");
  auto http = client();
  std::filesystem::create_directories(services.root() / "webdata");
  folder.write("server/webdata/big.zip", std::string(100000, 'z'));
  const auto local = folder / "local" / "big.zip";
  // The download gets a folder of its own so that its entries can be counted at the end.
  std::filesystem::create_directories(local.parent_path());
  folder.write("local/big.zip", "earlier copy");

  // The connection ends after 5000 of the 100000 bytes. The second attempt fails differently: its
  // delay of 3000 ms outlasts the limit of 1 set above.
  services.nextCutAfter(5000);
  EXPECT_EQ(http->DownLoadFile(host, "webdata", "big.zip", local).rfind("Error Msg: ", 0), 0u);
  services.nextDelayed(std::chrono::milliseconds(3000));
  EXPECT_EQ(http->DownLoadFile(host, "webdata", "big.zip", local).rfind("Error Msg: ", 0), 0u);
  EXPECT_EQ(TempFolder::read(local), "earlier copy");
  // One entry means that only the earlier copy is there and no partly written file was left beside
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.parent_path()), {}), 1);
}

// The resident memory of this process in kB.
long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The line looks like "VmRSS:   12345 kB". substr(6) drops the label, and stol skips the
    // blanks and stops before the unit, giving 12345.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  // Without such a line both measurements are 0, and the check on memory growth passes without
  // measuring anything.
  return 0;
}

TEST_F(WebServiceClient, AnEndlessReplyIsStoppedWithAMessageAndMemoryStaysBounded) {
  auto http = client();
  std::filesystem::create_directories(services.root() / "webdata");
  folder.write("server/webdata/sheet.xml", "<sheet/>");
  folder.write("sheet.xml", "earlier copy");
  const long before = residentKilobytes();
  const auto start = Clock::now();
  // Holds each call back as a function, so that the endless reply can be armed just before it
  // runs.
  struct Call {
    const char* name;
    std::function<std::string()> run;
  };
  const Call calls[] = {
      {"service", [&] { return http->WebService(host + "/WebServices/BackupLogin.ashx", "kavro", ""); }},
      {"customer file",
       [&] {
         return http->WebServiceGetFullResponse(host + "/CustomerPanel/CustomerAccountGetFile.ashx",
                                                {{"vqid", "00123"}, {"pw", "club%20pass", true}});
       }},
      {"download", [&] { return http->DownLoadFile(host, "webdata", "sheet.xml", folder / "sheet.xml", 1000); }},
  };
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    // 8ull << 30 is 8589934592 bytes, or 8 GiB. The ull suffix is needed because the value does
    // not fit in a 32-bit int.
    server.alterNextReply([](Reply& reply) { reply.fillerBytes = 8ull << 30; });
    const std::string result = call.run();
    EXPECT_EQ(result.rfind("Error Msg: The server sent more than the ", 0), 0u) << result;
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  // The limit is 64 MiB in kB. A client that collected the reply before checking its size would
  // pass it long before the 8 GiB arrived.
  EXPECT_LT(residentKilobytes() - before, 64 * 1024);
  EXPECT_EQ(TempFolder::read(folder / "sheet.xml"), "earlier copy");
  EXPECT_FALSE(std::filesystem::exists(folder / "customer.xml"));
}

TEST_F(WebServiceClient, AnUploadSendsTheFileAsTheBody) {
  auto http = client();
  const auto file = folder / "upload.txt";
  folder.write("upload.txt", "line one\r\nline two");
  const std::string url = host + "/WebServices/UploadZippedFile.aspx";
  EXPECT_EQ(http->UpLoadFile(url, "00123\\KR", "notes.txt", file, "Upload"), "OK");
  const Request sent = server.requests().back();
  EXPECT_EQ(sent.body, "line one\r\nline two");
  EXPECT_EQ(sent.field("path"), "00123/KR");
  // Two lines of 8 characters and the 2 bytes of the line break make 18, so the line break went
  // out unchanged.
  EXPECT_EQ(sent.field("bytes"), "18");
  EXPECT_EQ(sent.field("action"), "Upload");
  EXPECT_EQ(TempFolder::read(services.root() / "webdata" / "00123" / "KR" / "notes.txt"), "line one\r\nline two");
  EXPECT_TRUE(prompter.messages.empty());

  // A refusal by the server is both returned and shown to the user. The unreadable local file
  // further down is only returned, which is why the message count stays at 1.
  EXPECT_EQ(http->UpLoadFile(url, "00123", "notes.txt", file, "Unknown"), "Unknown action");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Unable to upload file. Unknown action");
  EXPECT_EQ(prompter.messages[0].title, "Upload Error");
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);

  const std::string missing = http->UpLoadFile(url, "00123", "x.txt", folder / "missing.txt", "Upload");
  EXPECT_EQ(missing.rfind("Error Msg: Error with Upload " + url + "\r\nDescription: Cannot read the file", 0), 0u)
      << missing;
  EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(WebServiceClient, TheServicePasswordIsASettingWithItsBuiltInDefault) {
  auto http = client();
  folder.write("notes.txt", "n");
  const std::string url = host + "/WebServices/UploadZippedFile.aspx";
  EXPECT_EQ(http->UpLoadFile(url, "00123", "notes.txt", folder / "notes.txt", "Upload"), "OK");
  EXPECT_EQ(server.requests().back().field("pw"), "kavro");
  // The client already exists and is not initialized again, so the password must be read from the
  // settings at each upload. The server's expected password changes with it, or the upload would
  // be refused.
  setting(shared::settings::webservicepassword, "changed");
  services.servicePassword = "changed";
  EXPECT_EQ(http->UpLoadFile(url, "00123", "notes.txt", folder / "notes.txt", "Upload"), "OK");
  EXPECT_EQ(server.requests().back().field("pw"), "changed");
}

TEST_F(WebServiceClient, ConnectionTypeZeroUsesTheEnvironmentsProxy) {
  setting(shared::settings::internetconnection, "0");
  const std::string closedPort = std::to_string(standin::unusedLoopbackPort());
  setting(shared::settings::httpport, closedPort);
  ::setenv("http_proxy", ("http://" + server.address()).c_str(), 1);
  auto http = client();
  EXPECT_EQ(http->WebService(host + "/WebServices/BackupLogin.ashx", "kavro", ""), "yes");
  // A client talking to a proxy puts the full address in the request line instead of the path
  // alone. The port in it comes from the httpport setting.
  EXPECT_EQ(
      server.requests().back().target.rfind("http://127.0.0.1:" + closedPort + "/WebServices/BackupLogin.ashx?", 0),
      0u);

  setting(shared::settings::internetconnection, "1");
  // Makes the existing client take up the new connection type. It now connects directly to the
  // closed port and fails, although http_proxy is still set.
  http->InitializeHTTP();
  EXPECT_EQ(http->WebService(host + "/WebServices/BackupLogin.ashx", "kavro", "").rfind("Error Msg: ", 0), 0u);
}

// Keys match in any case and a value runs to the next & or the end. A reply with neither & nor =
// is returned whole for any key; otherwise a missing key gives an empty text. Some literals are
// split after a \x escape because a following e would be read as another hex digit.
TEST(RequestQueryString, FindsAKeysValueOrTakesABareReply) {
  struct Case {
    const char* key;
    const char* response;
    const char* value;
  } cases[] = {
      {"pw", "pw=abc&idclub=00123", "abc"},
      {"PW", "pw=abc&idclub=00123", "abc"},
      {"idclub", "pw=abc&idclub=00123", "00123"},
      {"pw", "Nothing", "Nothing"},
      {"key", "Nothing", "Nothing"},
      {"pw", "idclub=00123", ""},
      {"pw", "a&b", ""},
      {"pw", "pw=", ""},
      // Characters whose upper case is longer or shorter come before the key.
      {"pw",
       "name=Stra\xc3\x9f"
       "e\xd2\xd2&pw=abc",
       "abc"},
      {"ReturnValue",
       "VQResponse:2vqr\xd2\xd2\xd2\xd2\xd2\xd2"
       "esponse_ntRETURNVALUE=-Length: 0",
       "-Length: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " in " + c.response);
    EXPECT_EQ(HTTPServices::RequestQueryString(c.key, c.response), c.value);
  }
}

TEST(ErrorReport, ListsWhatIsKnownOfTheFailure) {
  EXPECT_EQ(ErrorReport("Error with host/x", "Get"),
            "Error Msg: Error with host/x\r\nProcedure: Get\r\nError Source: Internet Class");
  // The description and number get lines only when they are given, and the source replaces the
  // default "Internet Class".
  EXPECT_EQ(ErrorReport("Error with host/x", "Get", {"File not found", 53, "Uploader"}),
            "Error Msg: Error with host/x\r\nDescription: File not found\r\nProcedure: Get\r\n"
            "Error Number: 53\r\nError Source: Uploader");
  EXPECT_EQ(ErrorReport("Error with host/CustomerAccountGetFile.ashx?vqid=00123&pw=club%20pass", "Get"),
            "Error Msg: Error with host/CustomerAccountGetFile.ashx?vqid=00123&pw=****\r\n"
            "Procedure: Get\r\nError Source: Internet Class");
  // Key names match in any case but only as whole names, so newpw keeps its value. A masked value
  // ends at & or a blank, and the four stars do not show its length.
  EXPECT_EQ(maskPasswords("?Password=secret&newpw=x PW=y"), "?Password=****&newpw=x PW=****");
  EXPECT_EQ(maskPasswords("?name=Stra\xc3\x9f"
                          "e\xd2&pw=secret"),
            "?name=Stra\xc3\x9f"
            "e\xd2&pw=****");
}

}  // namespace
}  // namespace kr::services
