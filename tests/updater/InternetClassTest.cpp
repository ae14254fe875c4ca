#include "updater/InternetClass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"
#include "support/standin/TestCertificates.h"
#include "updater/InternetSettings.h"

namespace kr::updater {
namespace {

using standin::Reply;
using standin::StandInServer;

// Access types as InternetSettings::AccessType() returns them: 1 goes straight to the host, 2 goes
// through the proxy text.
constexpr long kDirect = 1;
constexpr long kNamedProxy = 2;

// The update host on the stand-in; requests go out the way the catalogue check makes them.
class InternetClassTest : public ::testing::Test {
 protected:
  StandInServer server;
  kr::testing::TempFolder folder;
  InternetClass internet;
  std::string error;

  void SetUp() override {
    // A proxy variable inherited from the shell could divert the loopback requests, so the
    // environment is cleared before a test and again after it.
    standin::clearProxyEnvironment();
    server.route("/infofromweb/updates.txt", Reply::text(200, "PROGRAM\r\nKR.EXE\r\n"));
    server.route("/files/thousand.bin", Reply::text(200, std::string(1000, 'k')));
    Reply cut = Reply::text(200, std::string(1000, 'c'));
    // The body has 1000 bytes but stops after 512, so the transfer ends before it is complete.
    cut.cutAfter = 512;
    server.route("/files/cut.bin", cut);
    Reply stall = Reply::text(200, "late");
    // 4000 ms is longer than both the 1 second timeout and the 3.5 second bound of the stall test,
    // so a client that waited for this reply would fail there.
    stall.delay = std::chrono::milliseconds(4000);
    server.route("/files/stall.bin", stall);
  }
  void TearDown() override { standin::clearProxyEnvironment(); }

  // Sets up for the stand-in's host with "http://" and its port as the HTTP port.
  bool initialize(long accessType = kDirect, const std::string& proxy = "", long timeout = 10) {
    return internet.InitializeInternetTransfer(InternetClass::kProtocolHttp, "http://127.0.0.1", "", "", timeout,
                                               server.port(), accessType, proxy, error);
  }
};

TEST_F(InternetClassTest, ReadsATextFromTheHost) {
  ASSERT_TRUE(initialize()) << error;
  EXPECT_EQ(internet.GetFileAsString("127.0.0.1/infofromweb/updates.txt", error), "PROGRAM\r\nKR.EXE\r\n");
  EXPECT_EQ(error, "");
  // A direct request carries just the path in its request line, unlike the proxy request further
  // down.
  EXPECT_EQ(server.requests().at(0).requestLine, "GET /infofromweb/updates.txt HTTP/1.1");
}

TEST_F(InternetClassTest, AnErrorReplyIsAFailureWithItsStatusLine) {
  ASSERT_TRUE(initialize());
  // No route exists for this path. The 404 reply has to come back as an empty text plus its status
  // line in the error, not as page text.
  EXPECT_EQ(internet.GetFileAsString("127.0.0.1/infofromweb/missing.txt", error), "");
  EXPECT_EQ(error, "Error Msg: HTTP/1.1 404 Not Found\r\nProcedure: Get\r\nError Source: Internet Class");

  const auto file = folder / "KR.EXE";
  EXPECT_EQ(internet.GetFileAndSaveToDiskHTTP("127.0.0.1/files/missing.bin", file, error, 1u << 20), 0);
  EXPECT_EQ(error,
            "Error Msg: HTTP/1.1 404 Not Found\r\nProcedure: GetFileAndSaveToDisk\r\nError Source: Internet Class");
  // The body of an error reply must not end up on disk under the program's name.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(InternetClassTest, ADownloadReportsItsProgressAndSize) {
  ASSERT_TRUE(initialize());
  std::vector<std::int64_t> sizes;
  // The callback receives running totals, not the size of the latest piece: the values may not
  // fall, and the last one is the whole 1000 bytes.
  internet.FileDownLoadSize = [&](std::int64_t bytes) { sizes.push_back(bytes); };
  const auto file = folder / "KR.EXE";
  EXPECT_EQ(internet.GetFileAndSaveToDiskHTTP("127.0.0.1/files/thousand.bin", file, error, 1u << 20), 1000);
  EXPECT_EQ(error, "");
  EXPECT_EQ(kr::testing::TempFolder::read(file), std::string(1000, 'k'));
  // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(sizes.empty());
  EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
  EXPECT_EQ(sizes.back(), 1000);
}

TEST_F(InternetClassTest, ADownloadCutShortFailsAndLeavesNoPartOfTheFile) {
  ASSERT_TRUE(initialize());
  const auto file = folder / "KR.EXE";
  // Although 512 bytes arrived, the result is 0, so a caller cannot take the part for a complete
  // file.
  EXPECT_EQ(internet.GetFileAndSaveToDiskHTTP("127.0.0.1/files/cut.bin", file, error, 1u << 20), 0);
  EXPECT_EQ(error.substr(0, 11), "Error Msg: ");
  EXPECT_NE(error.find("\r\nProcedure: GetFileAndSaveToDisk\r\nError Number: 18\r\n"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(InternetClassTest, AStallPastTheTimeOutFails) {
  ASSERT_TRUE(initialize(kDirect, "", 1));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(internet.GetFileAndSaveToDiskHTTP("127.0.0.1/files/stall.bin", folder / "late.bin", error, 1u << 20), 0);
  EXPECT_NE(error, "");
  // The bound lies between the 1 second timeout and the 4 second delay, so ending before it shows
  // that the timeout ended the wait and not the late reply.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3500));
}

TEST_F(InternetClassTest, ANamedProxyWithItsOwnPortGetsTheWholeAddress) {
  InternetSettings settings;
  // Makes AccessType() return 2, without which the proxy text would not be used.
  settings.setChosen(2, true);
  settings.httpProxy = server.address();  // the port box stays the server's 80
  // The .invalid domain is reserved and does not resolve, so the fetch can succeed only if the
  // client leaves the host name to the proxy.
  ASSERT_TRUE(internet.InitializeInternetTransfer(InternetClass::kProtocolHttp, "http://updates.invalid", "", "", 10,
                                                  settings.RemotePortHTTP(), settings.AccessType(), settings.Proxy(),
                                                  error))
      << error;
  EXPECT_EQ(internet.GetFileAsString("updates.invalid/infofromweb/updates.txt", error), "PROGRAM\r\nKR.EXE\r\n");
  ASSERT_EQ(server.requests().size(), 1u);
  // A proxy learns the target from the request line, so the line has to hold the scheme and host
  // as well as the path.
  EXPECT_EQ(server.requests()[0].requestLine, "GET http://updates.invalid/infofromweb/updates.txt HTTP/1.1");
}

TEST_F(InternetClassTest, ADirectConnectionIgnoresTheEnvironmentsProxy) {
  ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(standin::unusedLoopbackPort())).c_str(), 1);
  // http_proxy now points to a port where nothing listens. A client that honoured it could not
  // connect, so the text arriving shows that access type 1 bypasses it.
  ASSERT_TRUE(initialize(kDirect));
  EXPECT_EQ(internet.GetFileAsString("127.0.0.1/infofromweb/updates.txt", error), "PROGRAM\r\nKR.EXE\r\n") << error;
}

TEST_F(InternetClassTest, AddressesTakeTheHostsSchemeAndHttpsIsVerified) {
  const kr::testing::TempFolder certificates;
  const standin::TestCertificates made(certificates.path());
  // A second server that speaks https, beside the fixture's plain one.
  StandInServer secure(made.server);
  secure.route("/infofromweb/updates.txt", Reply::text(200, "secret catalogue"));
  // The host names https: the stand-in's certificate comes from an authority nobody trusts.
  ASSERT_TRUE(internet.InitializeInternetTransfer(InternetClass::kProtocolHttp, "https://127.0.0.1", "", "", 10, 80,
                                                  kDirect, "", error));
  // This address has no scheme and takes https from the host set above, although the protocol
  // argument says HTTP. The port in the address goes before the 80 given at initialization.
  EXPECT_EQ(internet.GetFileAsString(secure.address() + "/infofromweb/updates.txt", error), "");
  EXPECT_NE(error.find("Error Number: 60"), std::string::npos) << error;
  // A host without a scheme is https too, and an address naming http does not go around it.
  ASSERT_TRUE(internet.InitializeInternetTransfer(InternetClass::kProtocolHttp, "127.0.0.1", "", "", 10, 80, kDirect,
                                                  "", error));
  EXPECT_EQ(internet.GetFileAsString("http://" + secure.address() + "/infofromweb/updates.txt", error), "");
  EXPECT_NE(error.find("Error Number: 60"), std::string::npos) << error;
  // No request was recorded in either attempt: the connection ended at the certificate, before a
  // path was sent.
  EXPECT_TRUE(secure.requests().empty());
}

TEST_F(InternetClassTest, BadSettingsFailTheSetUp) {
  const struct {
    int protocol;
    const char* url;
    long port;
    long accessType;
    const char* proxy;
    const char* description;
    // Last and with a default, so the rows without a login can leave it out.
    const char* userName = "";
  } cases[] = {
      {4, "", 80, 1, "", "No address of the host is set."},
      {4, "http://host", 80, 1, "", "A login is sent only to an https address.", "club"},
      {4, "ftp://host", 80, 1, "", "Only http and https addresses can be fetched: ftp://host"},
      {2, "http://host", 80, 1, "", "Protocol 2 is not HTTP."},
      {4, "http://host", 70000, 1, "", "Port 70000 is out of range."},
      {4, "http://host", 80, 3, "", "Connection type 3 is unknown."},
      {4, "http://host", 80, 2, "ftp=f:21 HTTP=:80", "No HTTP proxy address is set."},
  };
  // A row spoils one setting and keeps the others usable, so the description tells which check
  // spoke. In the last row HTTP=:80 is what an empty proxy box produces: a port without a host,
  // which counts as no proxy.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    // The password is passed in all rows, yet only the row with a user name is refused for its
    // login, so a password alone does not count as one.
    EXPECT_FALSE(internet.InitializeInternetTransfer(c.protocol, c.url, c.userName, "secret", 120, c.port, c.accessType,
                                                     c.proxy, error));
    EXPECT_EQ(error, std::string("Error Msg: Error initializing internet connection.\r\nDescription: ") +
                         c.description + "\r\nProcedure: InitError\r\nError Source: Internet Class");
  }
}

TEST_F(InternetClassTest, ALoginGoesOnlyToHttpsAddresses) {
  EXPECT_TRUE(internet.InitializeInternetTransfer(InternetClass::kProtocolHttp, "updates.example.org", "club", "secret",
                                                  120, 80, kDirect, "", error));
}

TEST(HttpProxyOf, TakesTheHttpEntryOfTheProxyText) {
  const struct {
    const char* text;
    const char* proxy;
  } cases[] = {
      {"ftp=p.local:21 HTTP=p.local:80", "p.local:80"}, {"http=h:3128 ftp=f:21", "h:3128"},         {"ftp=f:21", ""},
      {" proxy.local:8080 ", "proxy.local:8080"},       {"ftp=\xc3\x9f\xd2 Http=h:3128", "h:3128"},
  };
  // The entry name matches in any mix of cases and at either position. An ftp entry alone gives an
  // empty result, a text without entry names is taken whole with its outer blanks removed, and
  // bytes outside ASCII in an earlier entry do not hide the HTTP one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(httpProxyOf(c.text), c.proxy);
  }
}

}  // namespace
}  // namespace kr::updater
