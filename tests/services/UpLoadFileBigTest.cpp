/*
 * Uploads a zip file in pieces to a test server and checks the requests that arrive, the file
 * joined there and the messages shown. An upload makes one initialising request, then one request
 * for each piece, then a final call that has the server join them. The fixture's upload() writes
 * the file, forgets earlier requests and returns the client's result, which is "OK" or an empty
 * text on failure. The helpers then read the server's request list, so they describe the latest
 * upload.
 */
#include <gtest/gtest.h>

#include "online/standin/OnlineFixture.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using standin::Reply;
using standin::Request;

constexpr std::size_t kPiece = 200000;  // an "uploadchunk" of 200
const std::string kUploadPath = "/WebServices/UploadZippedFile.aspx";

class ChunkedUpload : public standin::OnlineFixture {
 protected:
  std::filesystem::path sendFolder = folder / "send";

  void SetUp() override {
    OnlineFixture::SetUp();
    std::filesystem::create_directories(sendFolder);
    setting(shared::settings::uploadchunk, "200");
  }

  std::string upload(const std::string& content) {
    folder.write("send/KRDATA.ZIP", content);
    server.clearRequests();
    // The remote folder is given with a backslash; the final call is expected to carry it as
    // "00123/backup".
    return client()->UpLoadFileBig(host, kUploadPath, "00123\\backup", "KRDATA.ZIP", sendFolder / "KRDATA.ZIP",
                                   "Upload");
  }

  std::vector<std::size_t> pieceSizes() const {
    std::vector<std::size_t> sizes;
    for (const Request& request : server.requests()) {
      if (request.path == kUploadPath) sizes.push_back(request.body.size());
    }
    return sizes;
  }

  // Empty when no join was requested, which is how a test sees that an upload stopped early.
  std::optional<Request> finalCall() const {
    std::optional<Request> last;
    for (const Request& request : server.requests()) {
      if (request.path == "/WebServices/FileUnBreak.ashx") last = request;
    }
    return last;
  }

  std::string joinedOnServer() const {
    return TempFolder::read(services.root() / "webdata" / "00123" / "backup" / "KRDATA.ZIP");
  }

  void answerInitialize(const std::string& value) {
    // The value is captured by copy because the handler runs after this function has returned.
    server.route("/WebServices/FileUnBreakInitialize.ashx", [value](const Request&) {
      Reply reply;
      reply.headers = {{"VQResponse", value}};
      return reply;
    });
  }
};

std::string bytes(std::size_t count, char fill = 'a') { return std::string(count, fill); }

TEST_F(ChunkedUpload, PiecesFollowThePieceSizeAndTheZeroRule) {
  struct Case {
    const char* name;
    const char* chunk;
    std::string content;
    std::vector<std::size_t> pieces;
  };
  std::string zeroAfterFirst = bytes(kPiece * 5 / 2);
  zeroAfterFirst[kPiece] = '\0';
  std::string endsInZero = bytes(kPiece + 1);
  endsInZero.back() = '\0';
  // A piece grows by one byte when the byte after it is zero, and the larger size then stays. With
  // a zero at offset 200000 of 500000 bytes the pieces are 200001, 200001 and 99998, although no
  // zero follows the second. A single extra byte makes a piece of its own unless it is zero.
  // Settings of 100 and 1500 both fall back to 500, that is 500000 bytes.
  const Case cases[] = {
      {"two and a half pieces", "200", bytes(kPiece * 5 / 2), {kPiece, kPiece, kPiece / 2}},
      {"zero after the first piece", "200", zeroAfterFirst, {kPiece + 1, kPiece + 1, kPiece / 2 - 2}},
      {"one byte more, not zero", "200", bytes(kPiece + 1), {kPiece, 1}},
      {"one byte more, zero", "200", endsInZero, {kPiece + 1}},
      {"chunk setting too big", "1500", bytes(600000), {500000, 100000}},
      {"chunk setting too small", "100", bytes(600000), {500000, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setting(shared::settings::uploadchunk, c.chunk);
    EXPECT_EQ(upload(c.content), "OK");
    EXPECT_EQ(pieceSizes(), c.pieces);
    ASSERT_TRUE(finalCall());
    EXPECT_EQ(finalCall()->field("bytes"), std::to_string(c.content.size()));
    EXPECT_EQ(finalCall()->field("breaks"), std::to_string(c.pieces.size()));
    EXPECT_EQ(finalCall()->field("path"), "00123/backup");
    EXPECT_EQ(joinedOnServer(), c.content);
  }
  shared::globalMachineConfig().dataDeleteNode("*", shared::settings::uploadchunk.element);
  EXPECT_EQ(upload(bytes(600000)), "OK");
  EXPECT_EQ(pieceSizes(), (std::vector<std::size_t>{500000, 100000}));
}

TEST_F(ChunkedUpload, PieceFilesOfAnEarlierUploadAndOfThisOneAreDeleted) {
  // The old first piece is 600000 bytes, longer than the 200000 that replace it, so leftovers
  // would show in the joined file. The second name has other case and a number this upload does
  // not reach, yet it must be deleted too.
  folder.write("send/001X.brk", bytes(kPiece * 3, 'x'));
  folder.write("send/007x.BRK", "stale");
  const std::string content = bytes(kPiece * 3 / 2, 'n');
  EXPECT_EQ(upload(content), "OK");
  EXPECT_EQ(joinedOnServer(), content);
  for (const auto& entry : std::filesystem::directory_iterator(sendFolder)) {
    EXPECT_EQ(entry.path().filename(), "KRDATA.ZIP");
  }
  const auto requests = server.requests();
  // Request 0 is the initialisation, so the pieces start at 1.
  EXPECT_EQ(requests[1].field("file"), "001X.brk");
  EXPECT_EQ(requests[2].field("file"), "002X.brk");
}

TEST_F(ChunkedUpload, TheInitialisationMustBeginWithYesAndTheJoinMustBeExactlyYes) {
  answerInitialize("YESxyz");
  EXPECT_EQ(upload(bytes(1000)), "OK");

  // The comparison heeds case: "yes" stops the upload after its first request, before a piece is
  // sent.
  answerInitialize("yes");
  EXPECT_EQ(upload(bytes(1000)), "");
  EXPECT_EQ(server.requests().size(), 1u);

  answerInitialize("YES");
  server.route("/WebServices/FileUnBreak.ashx", [](const Request&) {
    Reply reply;
    reply.headers = {{"VQResponse", "YES "}};
    return reply;
  });
  EXPECT_EQ(upload(bytes(1000)), "");
}

TEST_F(ChunkedUpload, ARefusedPieceEndsTheUpload) {
  int pieces = 0;
  server.route(kUploadPath, [&pieces](const Request&) {
    Reply reply;
    // The second of three pieces is refused with a text other than "OK". The third is not sent and
    // no join follows; the server's text appears in the first message and the piece number in the
    // second.
    reply.headers = {{"VQResponse", ++pieces == 2 ? "Disk full" : "OK"}};
    return reply;
  });
  EXPECT_EQ(upload(bytes(kPiece * 3)), "");
  EXPECT_EQ(pieces, 2);
  EXPECT_FALSE(finalCall());
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Unable to upload file. Disk full");
  EXPECT_EQ(prompter.messages[1].text, "Upload of Break File 2 failed");
  EXPECT_EQ(prompter.messages[1].title, "");
  EXPECT_EQ(prompter.messages[1].icon, platform::MessageIcon::Critical);
}

}  // namespace
}  // namespace kr::services
