#include <gtest/gtest.h>

#include "designer/DocumentSample.h"
#include "designer/document/DcwContainer.h"
#include "designer/document/DocumentXml.h"
#include "platform/zip/ZipMemory.h"
#include "support/TempFolder.h"

namespace kr::designer {
namespace {

class DcwContainerTest : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "{p}.dcw";
};

TEST_F(DcwContainerTest, EverythingTheDocumentHoldsReadsBackEqual) {
  const RichDocument document = kr::testing::sampleDocument();
  ASSERT_EQ(writeDcw(file_, document), DcwWrite::Ok);
  const DcwRead read = readDcw(file_);
  ASSERT_EQ(read.status, DcwStatus::Ok);
  EXPECT_EQ(read.document, document);
}

TEST_F(DcwContainerTest, AMissingFileIsMissing) { EXPECT_EQ(readDcw(file_).status, DcwStatus::Missing); }

TEST_F(DcwContainerTest, ANewerVersionIsRefusedAndNeverWrittenOver) {
  const std::string manifest = "<dcw format=\"3\" version=\"2\"><page width=\"12240\" height=\"15840\"/></dcw>";
  ASSERT_EQ(platform::writeZipEntries(file_, {{"manifest.xml", manifest}, {"document.xml", "<document/>"}}),
            platform::ZipCode::Ok);
  const std::string before = kr::testing::TempFolder::read(file_);
  EXPECT_EQ(readDcw(file_).status, DcwStatus::Newer);
  EXPECT_EQ(writeDcw(file_, kr::testing::sampleDocument()), DcwWrite::NewerKept);
  EXPECT_EQ(kr::testing::TempFolder::read(file_), before);
}

TEST_F(DcwContainerTest, DamagedFilesAreReportedAsDamaged) {
  const std::string manifest = "<dcw format=\"3\" version=\"1\"><page width=\"12240\" height=\"15840\"/></dcw>";
  const std::string onePicture =
      "<document><body><p><r picture=\"1\"/></p></body><pictures><picture type=\"png\"/></pictures></document>";
  struct Case {
    const char* what;
    std::map<std::string, std::string> entries;
  };
  const Case cases[] = {
      {"no document", {{"manifest.xml", manifest}}},
      {"not XML", {{"manifest.xml", manifest}, {"document.xml", "<document"}}},
      {"another format", {{"manifest.xml", "<dcw format=\"4\" version=\"1\"/>"}, {"document.xml", "<document/>"}}},
      {"missing picture", {{"manifest.xml", manifest}, {"document.xml", onePicture}}},
      {"picture not PNG", {{"manifest.xml", manifest}, {"document.xml", onePicture}, {"pictures/1.png", "GIF89a"}}},
      {"page of no size",
       {{"manifest.xml", "<dcw format=\"3\" version=\"1\"><page width=\"0\"/></dcw>"},
        {"document.xml", "<document/>"}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(platform::writeZipEntries(file_, c.entries), platform::ZipCode::Ok);
    EXPECT_EQ(readDcw(file_).status, DcwStatus::Damaged) << c.what;
  }
  folder_.write("{p}.dcw", "random bytes, not an archive");
  EXPECT_EQ(readDcw(file_).status, DcwStatus::Damaged);
}

TEST_F(DcwContainerTest, APageBeyondThePageSetupLimitsReadsAsTheDefaultPage) {
  const struct {
    const char* page;
    PageSetup read;
  } cases[] = {
      {R"(width="2147483648" height="15840")", PageSetup{}},
      {R"(width="99999999" height="99999999")", PageSetup{}},
      {R"(width="16384" height="15840")", PageSetup{}},
      {R"(width="12240" height="15840" left="13000")", PageSetup{}},
      {R"(width="11906" height="16838" left="1000" top="900" right="1000" bottom="900")",
       PageSetup{11906, 16838, 1000, 900, 1000, 900}},
  };
  for (const auto& c : cases) {
    const std::string manifest = std::string("<dcw format=\"3\" version=\"1\"><page ") + c.page + "/></dcw>";
    ASSERT_EQ(platform::writeZipEntries(file_, {{"manifest.xml", manifest}, {"document.xml", "<document/>"}}),
              platform::ZipCode::Ok);
    const DcwRead read = readDcw(file_);
    ASSERT_EQ(read.status, DcwStatus::Ok) << c.page;
    EXPECT_EQ(read.document.page, c.read) << c.page;
  }
}

TEST_F(DcwContainerTest, EntriesOutsideTheContainerAreNeverRead) {
  const std::string manifest = "<dcw format=\"3\" version=\"1\"><page width=\"12240\" height=\"15840\"/></dcw>";
  const std::string document =
      "<document><body><p><r picture=\"1\"/></p></body><pictures><picture type=\"../../x\"/></pictures></document>";
  ASSERT_EQ(platform::writeZipEntries(file_, {{"manifest.xml", manifest},
                                              {"document.xml", document},
                                              {"pictures/../../x", kr::testing::fakePng('x')}}),
            platform::ZipCode::Ok);
  EXPECT_EQ(readDcw(file_).status, DcwStatus::Damaged);
  EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "x"));
}

TEST_F(DcwContainerTest, AnEntryPastItsLimitIsNotRead) {
  platform::ZipReadLimits limits{.perEntry = 16, .total = 1000, .entries = 10};
  ASSERT_EQ(platform::writeZipEntries(file_, {{"a", std::string(17, 'a')}}), platform::ZipCode::Ok);
  const auto contents = platform::readZipEntries(
      file_, [](const std::string&) { return true; }, limits);
  EXPECT_NE(contents.code, platform::ZipCode::Ok);
  EXPECT_TRUE(contents.entries.empty());
  limits.perEntry = 17;
  EXPECT_EQ(platform::readZipEntries(
                file_, [](const std::string&) { return true; }, limits)
                .code,
            platform::ZipCode::Ok);
}

TEST_F(DcwContainerTest, TheBlankTemplateIsAnEmptyLetterPageAndIsWrittenOnce) {
  const auto templates = folder_ / "templates";
  ASSERT_TRUE(writeBlankTemplate(templates));
  const DcwRead blank = readDcw(templates / "blank.dcw");
  ASSERT_EQ(blank.status, DcwStatus::Ok);
  EXPECT_EQ(blank.document, RichDocument{});
  folder_.write("templates/blank.dcw", "kept");
  EXPECT_TRUE(writeBlankTemplate(templates));
  EXPECT_EQ(kr::testing::TempFolder::read(templates / "blank.dcw"), "kept");
}

TEST(DocumentXmlTest, TextKeepsItsSpacesAndDropsWhatXmlCannotHold) {
  RichDocument document;
  Paragraph paragraph;
  paragraph.runs.push_back(textRun("  two  spaces\tand a tab\x01"));
  document.blocks.emplace_back(paragraph);
  const auto read = documentFromXml(documentXml(document));
  ASSERT_TRUE(read);
  EXPECT_EQ(std::get<Paragraph>(read->blocks[0]).runs[0].text, "  two  spaces\tand a tab");
}

}  // namespace
}  // namespace kr::designer
