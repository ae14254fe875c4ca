/*
 * Follows a page from the product's upload window to the club's site and back off it. Load reads
 * the customer file and the site's index and lists the product's pages; Save turns the working
 * grid or text files into one HTML page, zips and uploads it, then registers it in the index.
 * DeletePage takes a row of the loaded list, so Load comes first in those tests. Two stored time
 * stamps steer what is fetched again, and 19000101000000 marks a file as out of date. The prompter
 * supplies the answers to questions and keeps the messages shown.
 */
#include "online/tarvish/UploadToTarvishRules.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "online/tarvish/PageNames.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/grid/GridFile.h"
#include "shared/DateStamps.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using platform::MessageResult;
using standin::OnlineFixture;

// An archive that cannot be opened gives an empty list, so the comparison in the test fails
// instead of the helper crashing. The names are copied while the archive is open, since libzip's
// pointers do not outlast it.
std::vector<std::string> zipEntries(const fs::path& archive) {
  std::vector<std::string> names;
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (!zip) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) names.emplace_back(zip_get_name(zip, i, 0));
  zip_close(zip);
  return names;
}

// A grid of one cell; rows and columns count from 1.
platform::GridModel sheet(const std::string& text) {
  platform::GridModel grid(1, 1);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  grid.SetText(1, 1, text);
  return grid;
}

TEST(PageNames, WebPageFileKeepsLettersDigitsBlanksBracketsAndDashes) {
  // Characters outside the set are dropped, not replaced: the path loses its dots and slashes and
  // becomes etcpasswd, while the underscore in net_2 stays. Both bytes of the accented letter go.
  const std::pair<const char*, const char*> cases[] = {
      {"Results. Round 1!", "Results Round 1"},
      {"(Flight A) - net_2", "(Flight A) - net_2"},
      {"../../etc/passwd", "etcpasswd"},
      {"C:\\Temp\\x", "CTempx"},
      {"Caf\xC3\xA9", "Caf"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(WebPageFile(typed), name) << typed;
  // GoodFileName puts an underscore in place of what it refuses. The two-byte letter counts as one
  // character, so it gives one underscore and the slash another.
  EXPECT_EQ(GoodFileName("Caf\xC3\xA9 / Bar"), "Caf_ _ Bar");
  // Leading zeros go, but a number made of zeros alone keeps one, so the result is not empty.
  EXPECT_EQ(builderCustomerNumber("00123"), "123");
  EXPECT_EQ(builderCustomerNumber("00000"), "0");
}

class UploadToTarvishTest : public OnlineFixture {
 protected:
  fs::path xml;
  fs::path serverIndex;
  std::vector<std::string> opened;

  // The customer file is written with a fresh date, so Load works from this copy and a test can
  // change what the site looks like by rewriting it. The server keeps the club under 123, without
  // the leading zeros of 00123.
  void SetUp() override {
    OnlineFixture::SetUp();
    xml = folder / "XML";
    fs::create_directories(xml);
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    serverIndex = services.root() / "webdata" / "123" / "~index.xml";
    writeIndex({{"Results", "20240612101500"}, {"Ladies day", "20240501000000"}});
  }

  // Replaces the whole index on the server. The page in the AVFolder node belongs to another
  // product and must not show up in a KR list. Dates are written as year, month, day and time, so
  // 20240612101500 is listed as 06/12/2024.
  void writeIndex(const std::vector<std::pair<std::string, std::string>>& pages) {
    std::string text =
        "<?xml version=\"1.0\"?><root><Tree><Node Category=\"AVFolder\"><Node Value=\"Other.html\"/></Node>"
        "<Node Category=\"KRFolder\" Text=\"(Kestrun Pages)\">";
    for (const auto& [name, date] : pages) text += "<Node Value=\"" + name + ".html\" date=\"" + date + "\"/>";
    text += "</Node></Tree></root>";
    fs::create_directories(serverIndex.parent_path());
    std::ofstream(serverIndex, std::ios::binary) << text;
  }

  // The report type is passed with blanks around it on purpose: the caption test expects them
  // trimmed. The browser hook holds the fixture and not the returned object, so it stays valid
  // when the object is returned.
  UploadToTarvishRules rules(const std::string& type = "Report") {
    UploadToTarvishRules upload({folder.path(), "00123", "KR"});
    upload.SetReportType(" " + type + " ");
    upload.SetWebPageFile("Results. Round 1!");
    upload.openBrowser = [this](const std::string& address) { opened.push_back(address); };
    return upload;
  }
  // The extension picks the part of the page: .ssh is the header, .ssb the body and .ssf the
  // footer.
  void writePart(const std::string& extension, const platform::GridModel& grid) {
    ASSERT_TRUE(platform::saveGridFile(grid, xml / ("working" + extension)).ok);
  }
  std::string uploadedPage(const std::string& name) {
    return TempFolder::read(services.root() / "webdata" / "123" / "KR" / (name + ".html"));
  }
  std::string stamp(const shared::TextSetting& which) const { return shared::storedSetting(which); }
};

TEST_F(UploadToTarvishTest, LoadListsTheProductsPagesByNameAndKeepsTheIndexForHalfAnHour) {
  auto upload = rules();
  EXPECT_EQ(upload.caption(), "Upload Report for display on website");
  EXPECT_EQ(upload.WebPageFile(), "Results Round 1");
  auto http = client();
  ASSERT_TRUE(upload.Load(*http));
  // The index has Results first, but the list is sorted by name. Rows count from 0, so Results is
  // row 1, and looking it up ignores capitals.
  EXPECT_EQ(upload.pages(), (std::vector<IndexPage>{{"Ladies day", "05/01/2024"}, {"Results", "06/12/2024"}}));
  EXPECT_EQ(upload.rowOf("RESULTS"), 1);
  EXPECT_EQ(stamp(settings::serverurl), host);
  // The browser reaches the builder on the port the connection settings give.
  EXPECT_EQ(upload.previewAddress("Results"),
            "http://" + host + ":" + std::to_string(server.port()) + "/WebData/123/KR/Results.html");
  setting(shared::settings::httpport, "80");
  EXPECT_EQ(upload.previewAddress("Results"), "http://" + host + "/WebData/123/KR/Results.html");
  setting(shared::settings::httpport, std::to_string(server.port()));

  // Within 30 minutes the local index is used again, without a request.
  server.clearRequests();
  // The server's index is emptied, so finding two pages below can come from nothing but the local
  // copy. A second rules object is used to show that the half hour is measured by the stored
  // stamp, not by the first object's memory.
  writeIndex({});
  auto again = rules();
  ASSERT_TRUE(again.Load(*http));
  EXPECT_EQ(again.pages().size(), 2u);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(UploadToTarvishTest, ASiteThatIsNotThereAsksToCreateIt) {
  // The rows run in order, and the second writes back the customer file that the first replaced.
  // Each arranges one way for the site to be missing, and the two also differ in the answer given.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    MessageResult answer;
    bool customerStampReset;
  } cases[] = {
      {"not initialized",
       [&] {
         folder.write("customer.xml", "<customer><validate>kavro</validate><tz><website>" + host +
                                          "</website><initialized>no</initialized></tz></customer>");
       },
       MessageResult::Yes, true},
      {"no index on the server",
       [&] {
         folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
         fs::remove(serverIndex);
       },
       MessageResult::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Renewed for each row, since the first leaves this stamp reset and the second has to show
    // that it stays untouched.
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    prompter.messages.clear();
    opened.clear();
    prompter.messageAnswers = {c.answer};
    auto upload = rules();
    EXPECT_FALSE(upload.Load(*client()));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Create Website?");
    EXPECT_EQ(stamp(settings::lasttimeindexfiledownloaded), "19000101000000");
    EXPECT_EQ(stamp(services::settings::lasttimecustomerfiledownloaded) == "19000101000000", c.customerStampReset);
    // The browser is opened when the user agrees to create the site, and not otherwise.
    EXPECT_EQ(opened.size(), c.answer == MessageResult::Yes ? 1u : 0u);
  }
}

TEST_F(UploadToTarvishTest, AnIndexTheServerDoesNotHaveIsNeitherStoredNorCounted) {
  // An older index and server address are in place beforehand, so the test can tell a failed fetch
  // that leaves them alone from one that overwrites them. The index stamp still ends at its oldest
  // value, so the next run asks the server again.
  const std::string earlier = "<root><Tree/></root>";
  folder.write("XML/~index.xml", earlier);
  setting(settings::serverurl, "earlier.example");
  fs::remove(serverIndex);
  prompter.messageAnswers = {MessageResult::No};
  EXPECT_FALSE(rules().Load(*client()));
  EXPECT_EQ(TempFolder::read(xml / "~index.xml"), earlier);
  EXPECT_EQ(stamp(settings::serverurl), "earlier.example");
  EXPECT_EQ(stamp(settings::lasttimeindexfiledownloaded), "19000101000000");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Create Website?");
}

TEST_F(UploadToTarvishTest, SavingUnderAListedNameAsksAndNoKeepsTheWindow) {
  writePart(".ssb", sheet("Body"));
  auto upload = rules();
  auto http = client();
  ASSERT_TRUE(upload.Load(*http));
  prompter.messageAnswers = {MessageResult::No};
  // The typed name matches the listed "Results" despite its small letter. After No the window
  // stays open, and the missing KR folder shows that nothing was sent.
  EXPECT_EQ(upload.Save("results", *http), UploadToTarvishRules::SaveOutcome::Stay);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Replace Report");
  EXPECT_FALSE(fs::exists(services.root() / "webdata" / "123" / "KR"));

  prompter.messages.clear();
  // A name of blanks alone counts as no name: it brings its own message, asks no question and
  // leaves the window open.
  EXPECT_EQ(upload.Save("  ", *http), UploadToTarvishRules::SaveOutcome::Stay);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "No Report name");
}

TEST_F(UploadToTarvishTest, ReplacingAPageTypedInOtherCapitalsUploadsItUnderItsListedName) {
  for (const char* typed : {"results", "RESULTS", "rESULTS"}) {
    SCOPED_TRACE(typed);
    writePart(".ssb", sheet("Body"));
    auto upload = rules();
    auto http = client();
    ASSERT_TRUE(upload.Load(*http));
    server.clearRequests();
    prompter.messageAnswers = {MessageResult::Yes};
    EXPECT_EQ(upload.Save(typed, *http), UploadToTarvishRules::SaveOutcome::End);
    const fs::path site = services.root() / "webdata" / "123" / "KR";
    std::vector<std::string> pages;
    // Collects the pages actually stored. Where file names differ by capitals, an upload under the
    // typed spelling would appear as another page beside the listed one.
    for (const auto& entry : fs::directory_iterator(site))
      if (entry.path().extension() == ".html") pages.push_back(entry.path().filename().string());
    EXPECT_EQ(pages, std::vector<std::string>{"Results.html"});
    EXPECT_EQ(zipEntries(xml / "tzupload.zip"), std::vector<std::string>{"Results.html"});
    ASSERT_FALSE(server.requests().empty());
    // The last request is the registration, which must carry the listed spelling too; otherwise
    // index and file would not match.
    EXPECT_EQ(server.requests().back().field("file"), "Results");
    // The next run reads the index again.
    setting(settings::lasttimeindexfiledownloaded, "19000101000000");
  }
}

TEST_F(UploadToTarvishTest, SaveBuildsZipsUploadsAndRegistersThePage) {
  platform::GridModel header = sheet("Club header");
  // Turns the header cell into a picture cell, so its text gives way to logo.gif from the XML
  // folder.
  header.applyStyle(platform::GridRange::cell(1, 1), [](platform::CellStyle& s) {
    s.type = platform::CellType::Picture;
    s.picture = "logo.gif";
  });
  folder.write("XML/logo.gif", "GIF89a");
  writePart(".ssh", header);
  writePart(".ssb", sheet("Write to   pro@club.com  now"));
  writePart(".ssf", sheet("Footer"));
  auto upload = rules();
  auto http = client();
  ASSERT_TRUE(upload.Load(*http));
  // Drops the requests made by Load, so that the two counted below are the upload and then the
  // registration.
  server.clearRequests();
  EXPECT_EQ(upload.Save("New/Page.", *http), UploadToTarvishRules::SaveOutcome::End);

  const std::string page = uploadedPage("NewPage");
  EXPECT_TRUE(
      page.starts_with("<html><body id=\"content_body\"><head><meta charset=\"utf-8\"><link title=CSS media=all "
                       "href=\"../css/content.css\""));
  EXPECT_TRUE(page.ends_with("</body></html>\r\n"));
  // The first line break found is the one at the very end, so the page is a single line.
  EXPECT_EQ(page.find("\r\n"), page.size() - 2);
  // Runs of blanks shrink to one: the body text has three before the address and two after it.
  EXPECT_EQ(page.find("  "), std::string::npos);
  EXPECT_EQ(page.find("background:#FFFFFF;"), std::string::npos);
  EXPECT_NE(page.find("<a href=\"mailto:pro@club.com\">pro@club.com</a>"), std::string::npos);
  // The picture is numbered after the working files and given a .jpg name, although its source is
  // a .gif.
  EXPECT_NE(page.find("<IMG SRC=\"working01.jpg\">"), std::string::npos);
  // Counts the tables that span the full width. Stepping one past each match keeps the search from
  // finding the same one again.
  std::size_t wide = 0;
  for (std::size_t at = page.find("<TABLE WIDTH=\"100%\""); at != std::string::npos;
       at = page.find("<TABLE WIDTH=\"100%\"", at + 1)) {
    ++wide;
  }
  EXPECT_EQ(wide, 2u);  // header and footer
  // Only the page went up; the picture's numbered copy stays beside the hand-over.
  EXPECT_EQ(zipEntries(xml / "tzupload.zip"), (std::vector<std::string>{"NewPage.html"}));
  EXPECT_TRUE(fs::exists(xml / "working01.jpg"));
  EXPECT_TRUE(fs::exists(xml / "logo.gif"));

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  // The registration request carries the password between tildes, unlike the plain one used
  // elsewhere.
  EXPECT_EQ(requests[1].field("pw"), "~kavro~");
  EXPECT_EQ(requests[1].field("idclub"), "123");
  EXPECT_EQ(requests[1].field("category"), "KR");
  EXPECT_EQ(requests[1].field("file"), "NewPage");
  // A registered page makes the local index out of date, so the next Load fetches it again and
  // sees the new page.
  EXPECT_EQ(stamp(settings::lasttimeindexfiledownloaded), "19000101000000");
}

TEST_F(UploadToTarvishTest, ATextPageKeepsItsLinesEscapedInsideAPreBlock) {
  // The text holds characters that HTML would take as markup, and a line that starts with blanks.
  // These blanks and the line breaks must survive, unlike in a page built from grids. The body
  // grid written next must not appear in the result.
  folder.write("XML/working.txt", "Tee <times> & pairs\r\n  second line\r\n");
  writePart(".ssb", sheet("not used for a text page"));
  auto upload = rules("Text");
  auto http = client();
  ASSERT_TRUE(upload.Load(*http));
  EXPECT_EQ(upload.Save("Notes", *http), UploadToTarvishRules::SaveOutcome::End);
  EXPECT_EQ(uploadedPage("Notes"),
            "<PRE><font style=\"font-size: 10pt\">Tee &lt;times&gt; &amp; pairs\r\n  second line\r\n"
            "</FONT></PRE></body></html>\r\n");
}

TEST_F(UploadToTarvishTest, TheAnswersOfUploadAndRegistrationSetTheStamps) {
  // A refused upload resets both stamps even though registration would say YES. After a good
  // upload the registration answer decides about the index alone, and a small-letter yes is
  // accepted. If the page is not registered, both stamps keep their value.
  struct Case {
    const char* name;
    const char* upload;
    const char* register_;
    bool indexReset, customerReset;
  } cases[] = {
      {"upload refused", "NO", "YES", true, true},
      {"registered", "OK", "yes", true, false},
      {"not registered", "OK", "NO", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writePart(".ssb", sheet("Body"));
    // A local index with a fresh stamp and the matching server address lets Load do without
    // fetching it, so the reset seen at the end comes from Save.
    fs::copy_file(serverIndex, xml / "~index.xml", fs::copy_options::overwrite_existing);
    const std::string fresh = shared::DateToStamp(platform::Now());
    setting(settings::lasttimeindexfiledownloaded, fresh);
    setting(settings::serverurl, host);
    setting(services::settings::lasttimecustomerfiledownloaded, fresh);
    const std::string uploadAnswer = c.upload;
    // The handler stays with the server after this round, so it captures its own copy of the
    // answer. The answer travels in a header, and the body stays empty.
    server.route("/UploadZippedFile.aspx", [uploadAnswer](const standin::Request&) {
      standin::Reply reply;
      reply.headers.emplace_back("VQResponse", uploadAnswer);
      return reply;
    });
    const std::string registerAnswer = c.register_;
    server.route("/AddPagetoIndex.ashx", [registerAnswer](const standin::Request&) {
      standin::Reply reply;
      reply.headers.emplace_back("VQResponse", registerAnswer);
      return reply;
    });
    auto upload = rules();
    auto http = client();
    ASSERT_TRUE(upload.Load(*http));
    EXPECT_EQ(upload.Save("Page", *http), UploadToTarvishRules::SaveOutcome::End);
    EXPECT_EQ(stamp(settings::lasttimeindexfiledownloaded) == "19000101000000", c.indexReset);
    EXPECT_EQ(stamp(services::settings::lasttimecustomerfiledownloaded) == "19000101000000", c.customerReset);
  }
}

TEST_F(UploadToTarvishTest, DeleteAsksThenRemovesThePageFromTheSiteAndTheList) {
  auto upload = rules();
  auto http = client();
  ASSERT_TRUE(upload.Load(*http));
  // Row -1 means that nothing is selected; a message says so, and no page is removed.
  EXPECT_FALSE(upload.DeletePage(-1, *http));
  EXPECT_EQ(prompter.messages.back().text, "Select Report to delete.");
  prompter.messageAnswers = {MessageResult::No};
  EXPECT_FALSE(upload.DeletePage(1, *http));
  prompter.messageAnswers = {MessageResult::Yes};
  // Row 1 is Results in the sorted list. After Yes the page leaves the loaded list at once,
  // without another Load, and the last request names the page to the server.
  EXPECT_TRUE(upload.DeletePage(1, *http));
  EXPECT_EQ(prompter.messages.back().text, "DELETE 'Results'.");
  EXPECT_EQ(upload.pages(), (std::vector<IndexPage>{{"Ladies day", "05/01/2024"}}));
  EXPECT_EQ(server.requests().back().field("file"), "Results");
}

}  // namespace
}  // namespace kr::online
