/*
 * Drives an HTTP client against a server inside the test process and checks both the result the
 * client returns and the requests the server recorded. The fixture gives each test a new server
 * and a direct connection with a two-second time-out; a test then adds routes or changes settings
 * before it calls perform. Settings are read back, altered and set again as a whole, so values
 * that a test does not touch stay in force. Tests on time measure with a steady clock and choose
 * their bounds so that only the expected cause can end the request in time.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"
#include "support/standin/TestCertificates.h"

namespace kr::platform {
namespace {

using standin::Reply;
using standin::Request;
using Clock = std::chrono::steady_clock;

class HttpClientTest : public ::testing::Test {
 protected:
  standin::StandInServer server;
  HttpClient client;

  void SetUp() override {
    HttpSettings settings;
    settings.connection = ConnectionType::Direct;
    // Tests below rely on this value: their pauses and upper bounds are chosen just under or well
    // over two seconds.
    settings.timeoutSeconds = 2;
    client.setSettings(settings);
    // The body is long enough to reach a sink in several pieces, since libcurl hands over at most
    // 16 KB at a time by default.
    server.route("/file.bin", [](const Request&) { return Reply::text(200, std::string(300000, 'f')); });
  }

  // The server's address includes its port, so these requests reach it even when the settings name
  // another port.
  HttpRequest get(const std::string& path) {
    HttpRequest request;
    request.url = "http://" + server.address() + path;
    return request;
  }
};

// A sink replaces the body in the result: the pieces add up to 300000 bytes while the result's own
// body stays empty. Returning false from the sink ends the transfer, which then counts as not
// completed and carries an error code.
TEST_F(HttpClientTest, ABodySinkTakesTheBodyInPiecesAndCanStopIt) {
  HttpRequest request = get("/file.bin");
  std::size_t received = 0;
  int calls = 0;
  request.bodySink = [&](std::string_view chunk) {
    received += chunk.size();
    ++calls;
    return true;
  };
  const HttpResult whole = client.perform(request);
  EXPECT_TRUE(whole.completed);
  EXPECT_EQ(whole.status, 200);
  EXPECT_EQ(received, 300000u);
  EXPECT_GT(calls, 1);
  EXPECT_TRUE(whole.body.empty());

  request.bodySink = [](std::string_view) { return false; };
  const HttpResult stopped = client.perform(request);
  EXPECT_FALSE(stopped.completed);
  EXPECT_NE(stopped.errorCode, 0);
}

TEST_F(HttpClientTest, AnErrorStatusFailsOnlyWhenAskedWithItsStatusLineAndNoBody) {
  HttpRequest request = get("/missing");
  // Without failOnHttpError a 404 is a completed exchange, and the caller has to look at the
  // status.
  EXPECT_TRUE(client.perform(request).completed);
  request.failOnHttpError = true;
  std::string delivered;
  // The sink would collect the error page if it were passed on; it must stay empty, so a caller
  // that writes to a file never stores the page as content.
  request.bodySink = [&](std::string_view piece) {
    delivered += piece;
    return true;
  };
  const HttpResult failed = client.perform(request);
  EXPECT_FALSE(failed.completed);
  EXPECT_EQ(failed.status, 404);
  EXPECT_EQ(failed.errorText, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(delivered, "");
}

TEST_F(HttpClientTest, RedirectsAreFollowedWhenAskedAndOnlyToHttp) {
  server.route("/moved", Reply::redirect("/file.bin"));
  server.route("/to-ftp", Reply::redirect("ftp://127.0.0.1/file.bin"));
  HttpRequest request = get("/moved");
  // Without followRedirects the redirect itself is the result, and its target is not fetched.
  EXPECT_EQ(client.perform(request).status, 302);
  request.followRedirects = true;
  const HttpResult followed = client.perform(request);
  EXPECT_TRUE(followed.completed);
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.body.size(), 300000u);

  // Assigning a new request drops the flag set above, so it has to be set again; otherwise the
  // redirect would simply be returned as a completed 302.
  request = get("/to-ftp");
  request.followRedirects = true;
  EXPECT_FALSE(client.perform(request).completed);
}

// The port goes in directly after the host, before path and query. A port in the address wins,
// https is left alone and port 0 changes nothing. The scheme is matched in either case and comes
// out in lower case, and text that is not an address comes back as it was.
TEST(HttpDefaultPort, GoesOnlyIntoHttpAddressesThatNameNoPort) {
  const struct {
    const char* url;
    long port;
    const char* expected;
  } cases[] = {
      {"http://host/path?q=1", 8080, "http://host:8080/path?q=1"},
      {"http://host:81/path", 8080, "http://host:81/path"},
      {"https://host/path", 8080, "https://host/path"},
      {"HTTP://host/", 8080, "http://host:8080/"},
      {"http://host/path", 0, "http://host/path"},
      {"not an address", 8080, "not an address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(withDefaultHttpPort(c.url, c.port), c.expected);
  }
}

// Two servers tell the cases apart: the address without a port must reach the one named by the
// setting, the address with a port must still reach the fixture's.
TEST_F(HttpClientTest, APortSettingMovesOnlyAddressesWithoutAPort) {
  const standin::StandInServer other;
  HttpSettings settings = client.settings();
  settings.port = other.port();
  client.setSettings(settings);
  HttpRequest request;
  request.url = "http://127.0.0.1/file.bin";
  // The result is not looked at, because the other server has no route for this path; its record
  // of the request is what counts.
  client.perform(request);
  EXPECT_EQ(other.requests().size(), 1u);
  EXPECT_TRUE(client.perform(get("/file.bin")).completed);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, ALoginGoesWithTheRequest) {
  HttpSettings settings = client.settings();
  settings.userName = "club";
  settings.password = "secret";
  client.setSettings(settings);
  client.perform(get("/file.bin"));
  // A single request shows that the login is sent at once, without first waiting for the server to
  // refuse and ask for it.
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].headers.at("authorization"), "Basic Y2x1YjpzZWNyZXQ=");
}

// The proxy variables belong to the whole process. They are cleared before each test, so that the
// machine's own proxy has no influence, and after it, so that a value set here does not reach
// later tests.
class HttpClientProxy : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    standin::clearProxyEnvironment();
  }
  void TearDown() override { standin::clearProxyEnvironment(); }

  // Leaving out the proxy clears a name set by an earlier call, so a System connection cannot
  // succeed through the previous proxy.
  void connectBy(ConnectionType type, const std::string& proxy = "") {
    HttpSettings settings = client.settings();
    settings.connection = type;
    settings.proxy = proxy;
    client.setSettings(settings);
  }
};

TEST_F(HttpClientProxy, ANamedProxyOrTheEnvironmentsGetsTheWholeAddress) {
  // Names under .invalid never resolve, so the request can only complete if the proxy receives it
  // and the client does not look up the host itself.
  const std::string target = "http://updates.invalid/file.bin";
  connectBy(ConnectionType::Proxy, server.address());
  HttpRequest request;
  request.url = target;
  EXPECT_TRUE(client.perform(request).completed);

  ::setenv("http_proxy", ("http://" + server.address()).c_str(), 1);
  connectBy(ConnectionType::System);
  EXPECT_TRUE(client.perform(request).completed);

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const Request& seen : requests) {
    // A proxy needs the full address in the request line to know where to go; a server asked
    // directly gets only the path.
    EXPECT_EQ(seen.requestLine, "GET " + target + " HTTP/1.1");
    EXPECT_TRUE(seen.absoluteForm());
    EXPECT_EQ(seen.path, "/file.bin");
  }
}

// The environment names a port where nothing listens, so a client that obeyed it would fail to
// connect.
TEST_F(HttpClientProxy, ADirectConnectionIgnoresTheEnvironmentsProxy) {
  ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(standin::unusedLoopbackPort())).c_str(), 1);
  connectBy(ConnectionType::Direct);
  EXPECT_TRUE(client.perform(get("/file.bin")).completed);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(server.requests()[0].absoluteForm());
}

// The same client asks the same server twice, and only the authority file changes in between. That
// pins the first failure on the certificate and not on the connection or the route.
TEST(HttpsClient, TrustsAServerOnlyThroughItsAuthority) {
  const kr::testing::TempFolder folder;
  const standin::TestCertificates certificates(folder.path());
  standin::StandInServer server(certificates.server);
  server.route("/catalogue.txt", Reply::text(200, "PROGRAM\r\n"));
  HttpSettings settings;
  settings.connection = ConnectionType::Direct;
  settings.timeoutSeconds = 5;
  HttpClient client;
  HttpRequest request;
  request.url = server.url("/catalogue.txt");
  // Over plain http no certificate would be checked and the rest of the test would prove nothing,
  // so it stops here.
  ASSERT_EQ(request.url.substr(0, 8), "https://");

  client.setSettings(settings);
  const HttpResult untrusted = client.perform(request);
  EXPECT_FALSE(untrusted.completed);
  EXPECT_EQ(untrusted.errorCode, CURLE_PEER_FAILED_VERIFICATION) << untrusted.errorText;

  settings.caFile = certificates.caFile.string();
  client.setSettings(settings);
  const HttpResult trusted = client.perform(request);
  EXPECT_TRUE(trusted.completed) << trusted.errorText;
  EXPECT_EQ(trusted.body, "PROGRAM\r\n");
}

// The time-out limits the time without progress, not the whole transfer. The 2000 bytes go out in
// four pieces of 500 with three pauses of 0.8 s, so the transfer outlasts two seconds but never
// stalls that long.
TEST_F(HttpClientTest, TheTimeOutEndsAStallButNotATransferThatMoves) {
  server.route("/slow", [](const Request&) {
    Reply reply = Reply::text(200, std::string(2000, 's'));
    reply.paceBytes = 500;
    reply.pace = std::chrono::milliseconds(800);  // 2.4 s in all, never two seconds without bytes
    return reply;
  });
  const auto start = Clock::now();
  const HttpResult moving = client.perform(get("/slow"));
  EXPECT_TRUE(moving.completed) << moving.errorText;
  EXPECT_EQ(moving.body.size(), 2000u);
  EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(2200));

  // The delayed reply would start after 5 s, so an end before 4.5 s must come from the time-out.
  server.alterNextReply([](Reply& reply) { reply.delay = std::chrono::milliseconds(5000); });
  const auto stallStart = Clock::now();
  const HttpResult stalled = client.perform(get("/file.bin"));
  EXPECT_FALSE(stalled.completed);
  EXPECT_LT(Clock::now() - stallStart, std::chrono::milliseconds(4500));
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
  // The file address needs no server at all, so a client that accepted the scheme could hand out
  // local files.
  for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "gopher://127.0.0.1/"}) {
    SCOPED_TRACE(url);
    HttpRequest request;
    request.url = url;
    const HttpResult result = client.perform(request);
    EXPECT_FALSE(result.completed);
    EXPECT_NE(result.errorCode, 0);
  }
}

TEST_F(HttpClientTest, TheWaitHookRunsWhileARequestWaits) {
  std::vector<double> elapsed;
  client.setWaitHook([&](double seconds) { elapsed.push_back(seconds); });
  server.alterNextReply([](Reply& reply) { reply.delay = std::chrono::milliseconds(300); });
  EXPECT_TRUE(client.perform(get("/file.bin")).completed);
  // Three calls during a wait of about 0.3 s show that the hook runs repeatedly and not just once
  // per request. The seconds it is given may repeat but never fall.
  ASSERT_GE(elapsed.size(), 3u);
  EXPECT_TRUE(std::is_sorted(elapsed.begin(), elapsed.end()));
}

// The size limit counts what arrives, not what is kept, so discarding the body does not lift it.
// Headers have a bound of their own.
TEST_F(HttpClientTest, EveryReplyIsBoundedWhetherItsBodyIsKeptOrNot) {
  server.route("/endless", [](const Request&) {
    Reply reply = Reply::text(200, "");
    reply.headers.emplace_back("VQResponse", "OK");
    reply.fillerBytes = 8ull << 30;
    return reply;
  });
  server.route("/headers", [](const Request&) {
    Reply reply = Reply::text(200, "small");
    // The values alone come to 5000 x 100 = 500000 bytes, while the body is five bytes, so only
    // the header bound can stop this reply.
    for (int i = 0; i < 5000; ++i) reply.headers.emplace_back("X-Filler-" + std::to_string(i), std::string(100, 'h'));
    return reply;
  });
  struct Case {
    const char* path;
    bool discard;
    std::uint64_t limit;
  };
  for (const Case& c : {Case{"/endless", false, HttpRequest::kDefaultMaxBodyBytes}, Case{"/endless", true, 1u << 20},
                        Case{"/headers", false, HttpRequest::kDefaultMaxBodyBytes}}) {
    SCOPED_TRACE(std::string(c.path) + (c.discard ? " discarded" : " kept"));
    HttpRequest request = get(c.path);
    request.discardBody = c.discard;
    request.maxBodyBytes = c.limit;
    const auto start = Clock::now();
    const HttpResult result = client.perform(request);
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(result.tooLarge);
    EXPECT_NE(result.errorText.find("the transfer was stopped"), std::string::npos) << result.errorText;
    EXPECT_LE(result.body.size(), c.limit);
    EXPECT_LE(result.headers.size(), kMaxHeaderBytes);
    // Reading 8 GB to the end would take longer, so this shows that the transfer is broken off at
    // the limit.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  }
  HttpRequest kept = get("/file.bin");
  kept.discardBody = true;
  const HttpResult small = client.perform(kept);
  EXPECT_TRUE(small.completed);
  EXPECT_EQ(small.body, "");
}

// The hook calls cancel from inside perform, about 0.3 s into the wait. The bound of two seconds
// equals the time-out, so ending earlier shows that the cancel did it, as do the flag and the
// text.
TEST_F(HttpClientTest, CancelEndsAWaitingRequestAtOnce) {
  server.alterNextReply([](Reply& reply) { reply.delay = std::chrono::seconds(20); });
  client.setWaitHook([this](double seconds) {
    if (seconds > 0.3) client.cancel();
  });
  const auto start = Clock::now();
  const HttpResult result = client.perform(get("/file.bin"));
  EXPECT_FALSE(result.completed);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.errorText, kCancelledText);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  // The hook is removed first, or it could cancel the next request too if that took longer than
  // 0.3 s.
  client.setWaitHook({});
  EXPECT_TRUE(client.perform(get("/file.bin")).completed);  // the next request is not cancelled
}

}  // namespace
}  // namespace kr::platform
