/*
 * Checks two helpers that fetch an address through a shared HTTP client, one into a string and one
 * into a file. The fixture sets up replies that are whole, cut short or late, and the tests
 * compare the returned result with what is left in the string or on the disk. The rule behind most
 * cases is that a failed fetch leaves neither partial nor older content, while the result still
 * tells why it failed and how many bytes came.
 */
#include "platform/net/HttpGet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"

namespace kr::platform {
namespace {

using standin::Reply;

class HttpGetTest : public ::testing::Test {
 protected:
  standin::StandInServer server;
  HttpClient client;
  kr::testing::TempFolder folder;
  // Built from the folder, so it must be declared after it: members are initialised in the order
  // of their declaration.
  std::filesystem::path file = folder / "download.bin";

  void SetUp() override {
    HttpSettings settings;
    settings.connection = ConnectionType::Direct;
    settings.timeoutSeconds = 1;
    client.setSettings(settings);
    server.route("/text.txt", Reply::text(200, "line 1\r\nline 2\r\n"));
    server.route("/thousand.bin", Reply::text(200, std::string(1000, 'k')));
    Reply cut = Reply::text(200, std::string(1000, 'c'));
    // The reply still promises 1000 bytes, so the client can tell that the connection ended early.
    cut.cutAfter = 512;
    server.route("/cut.bin", cut);
    Reply stall = Reply::text(200, std::string(1000, 's'));
    // Three times the time-out of one second, so the client gives up long before the reply starts.
    stall.delay = std::chrono::milliseconds(3000);
    server.route("/stall.bin", stall);
  }
};

TEST_F(HttpGetTest, ATextComesWholeAndAnErrorReplyGivesItsStatusLineAndNoText) {
  // Old content in the string shows that a fetch replaces it and does not append.
  std::string text = "left over";
  const GetResult got = getText(client, server.url("/text.txt"), text);
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(text, "line 1\r\nline 2\r\n");

  // The string still holds the first text here; the failure must empty it, or a caller could take
  // the old text for the new one.
  const GetResult missing = getText(client, server.url("/missing.txt"), text);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.failure, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(text, "");
}

TEST_F(HttpGetTest, AFileIsWrittenAsItArrivesWithRisingProgress) {
  folder.write("download.bin", "an older, longer file of the same name that must go");
  std::vector<std::uint64_t> progress;
  // The limit equals the length of the file: a reply of exactly the limit passes.
  const GetResult got = getToFile(client, server.url("/thousand.bin"), file, 1000,
                                  [&](std::uint64_t written) { progress.push_back(written); });
  EXPECT_TRUE(got.ok) << got.failure;
  EXPECT_EQ(got.bytes, 1000u);
  EXPECT_EQ(kr::testing::TempFolder::read(file), std::string(1000, 'k'));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // The last report covers the whole file, so a progress display ends at its full value.
  EXPECT_EQ(progress.back(), 1000u);
}

TEST_F(HttpGetTest, AFailedDownloadLeavesNoFileOfWhatArrivedNorTheErrorPage) {
  const struct {
    const char* path;
    std::uint64_t bytesReceived;
  } cases[] = {
      {"/cut.bin", 512},    // the connection ends before the promised length
      {"/stall.bin", 0},    // nothing arrives within the time-out
      {"/missing.bin", 0},  // the server's error page is not saved
  };
  // An older file is put in place each time, so its absence afterwards shows that the download
  // removed it and did not merely fail to create one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    folder.write("download.bin", "an older file that goes all the same");
    const auto start = std::chrono::steady_clock::now();
    const GetResult got = getToFile(client, server.url(c.path), file, 1000);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.failure.empty());
    // The count tells what arrived before the failure, 512 bytes for the cut reply, even though
    // none of it is kept.
    EXPECT_EQ(got.bytes, c.bytesReceived);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The folder must be empty, which also rules out a partial file under some other name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
    // The late reply would start only after 3 s, so this bound shows that the time-out ended the
    // wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2800));
  }
}

// The file is opened before the request goes out, so a path that cannot be written costs no
// transfer and the server sees nothing.
TEST_F(HttpGetTest, AFileThatCannotBeWrittenFailsBeforeAsking) {
  const GetResult got = getToFile(client, server.url("/thousand.bin"), folder / "no-such-folder" / "file.bin", 1000);
  EXPECT_FALSE(got.ok);
  EXPECT_NE(got.failure.find("Cannot write the file"), std::string::npos);
  EXPECT_TRUE(server.requests().empty());
}

// The first 12 bytes fit the limit exactly and the filler goes past it. What had arrived within
// the limit is dropped as well, from the file and from the string.
TEST_F(HttpGetTest, AReplyLongerThanItsLimitIsStoppedThereAndLeavesNothing) {
  server.route("/twelve.bin", [](const standin::Request&) {
    standin::Reply reply = standin::Reply::text(200, "twelve bytes");
    reply.fillerBytes = 4ull << 30;  // and then 4 GB more
    return reply;
  });
  const auto start = std::chrono::steady_clock::now();
  const GetResult got = getToFile(client, server.url("/twelve.bin"), file, 12);
  EXPECT_FALSE(got.ok);
  EXPECT_TRUE(got.tooLarge);
  EXPECT_EQ(got.failure, tooLargeText(12));
  EXPECT_FALSE(std::filesystem::exists(file));
  std::string text = "kept";
  const GetResult asText = getText(client, server.url("/twelve.bin"), text, 1000);
  EXPECT_TRUE(asText.tooLarge);
  EXPECT_EQ(text, "");
  // The bound covers both fetches, so neither can have read the reply to its end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace kr::platform
