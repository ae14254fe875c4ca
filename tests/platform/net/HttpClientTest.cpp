#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "online/standin/StandInServer.h"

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
    settings.timeoutSeconds = 2;
    client.setSettings(settings);
    server.route("/file.bin", [](const Request&) { return Reply::text(200, std::string(300000, 'f')); });
  }

  HttpRequest get(const std::string& path) {
    HttpRequest request;
    request.url = "http://" + server.address() + path;
    return request;
  }
};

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

TEST_F(HttpClientTest, AnErrorStatusFailsOnlyWhenAsked) {
  HttpRequest request = get("/missing");
  EXPECT_TRUE(client.perform(request).completed);
  request.failOnHttpError = true;
  const HttpResult failed = client.perform(request);
  EXPECT_FALSE(failed.completed);
  EXPECT_EQ(failed.status, 404);
}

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

  server.alterNextReply([](Reply& reply) { reply.delay = std::chrono::milliseconds(5000); });
  const auto stallStart = Clock::now();
  const HttpResult stalled = client.perform(get("/file.bin"));
  EXPECT_FALSE(stalled.completed);
  EXPECT_LT(Clock::now() - stallStart, std::chrono::milliseconds(4500));
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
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
  ASSERT_GE(elapsed.size(), 3u);
  EXPECT_TRUE(std::is_sorted(elapsed.begin(), elapsed.end()));
}

}  // namespace
}  // namespace kr::platform
