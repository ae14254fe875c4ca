/*
 * Writes values into an XMLClass by element path and name, then compares the document text or the
 * values read back with literals. The fixture starts each test with an empty root element bound to
 * a file in a temporary folder. The number passed to the writing calls chooses between changing,
 * adding and placing an element. Tests of saving, sharing and deleting create their own objects,
 * because there the moment an object ends or rereads its file matters.
 */
#include "shared/XMLClass.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shared/DateStamps.h"
#include "support/TempFolder.h"

namespace kr::shared {
namespace {

using testing::TempFolder;

class XMLClassTest : public ::testing::Test {
 protected:
  // Declared before xml so that it is destroyed after it: an XMLClass with unsaved changes writes
  // its file when it ends.
  TempFolder folder;
  XMLClass xml;

  void SetUp() override { xml.NewFile(folder / "test.xml", "<root/>"); }
  std::string body() {
    const std::string text = xml.XMLDocumentAsText();
    // Cuts off the XML declaration, so that the expected texts can start at the root element. Text
    // without a declaration is returned whole.
    const std::size_t declarationEnd = text.find("?>");
    return declarationEnd == std::string::npos ? text : text.substr(declarationEnd + 2);
  }
};

TEST_F(XMLClassTest, WritingEmptyValuesCreatesOnlyWithOptionOne) {
  // With option 0 an empty value for a missing element creates nothing; option 1 creates the
  // element even when it is empty.
  xml.Setdata("root", "a", 0, "");
  EXPECT_EQ(xml.NumberOfNodes("root", "a"), 0);
  xml.Setdata("root", "a", 1, "");
  EXPECT_EQ(body(), "<root><a/></root>");
}

TEST_F(XMLClassTest, OptionOneAddsRepeatedElementsAndReadsGiveTheFirst) {
  xml.Setdata("root", "item", 0, "first");
  xml.Setdata("root", "item", 1, "second");
  EXPECT_EQ(xml.NumberOfNodes("root", "item"), 2);
  EXPECT_EQ(xml.data("root", "item"), "first");
  // Option 0 changes the first match in place and leaves the second one alone.
  xml.Setdata("root", "item", 0, "changed");
  EXPECT_EQ(body(), "<root><item>changed</item><item>second</item></root>");
}

TEST_F(XMLClassTest, OptionTwoPutsTheElementFirstAndDataXMLOptionTwoLast) {
  xml.Setdata("root", "b", 0, "2");
  // Option 2 means first for Setdata but last for SetdataXML. The children go from b to a b, then
  // a b c, and option 0 of SetdataXML finally puts z in front.
  xml.Setdata("root", "a", 2, "1");
  xml.SetdataXML("root", 2, "<c>3</c>");
  xml.SetdataXML("root", 0, "<z><y/></z>");
  EXPECT_EQ(body(), "<root><z><y/></z><a>1</a><b>2</b><c>3</c></root>");
  EXPECT_EQ(xml.dataXML("root", "z"), "<z><y/></z>");
  // SetdataXML does not create a missing parent, unlike Setdata, and it refuses a fragment that is
  // not well formed.
  EXPECT_FALSE(xml.SetdataXML("root/missing", 2, "<c/>"));
  EXPECT_FALSE(xml.SetdataXML("root", 2, "<c>"));
}

TEST_F(XMLClassTest, MissingLevelsAreCreatedInOneCall) {
  // Both missing levels are created on the way, and the spaces around the value are trimmed.
  EXPECT_TRUE(xml.Setdata("root/backup/files", "folder", 0, "  /tmp/backup  "));
  EXPECT_EQ(body(), "<root><backup><files><folder>/tmp/backup</folder></files></backup></root>");
  EXPECT_EQ(xml.data("", "folder"), "/tmp/backup");  // the last path is remembered
}

TEST_F(XMLClassTest, ARootOfAnotherNameOrABadNameWritesNothing) {
  EXPECT_FALSE(xml.Setdata("other/level", "x", 0, "1"));
  EXPECT_FALSE(xml.Setdata("root", "bad name", 0, "1"));
  // A slash in the element name is refused, not taken as a further level of the path.
  EXPECT_FALSE(xml.Setdata("root", "a/b", 0, "1"));
  EXPECT_EQ(body(), "<root/>");
}

TEST_F(XMLClassTest, StarAddressesTheRootWhateverItsName) {
  xml.Setdata("*", "fontsheet", 0, "DejaVu Sans");
  EXPECT_EQ(xml.data("*", "fontsheet"), "DejaVu Sans");
  EXPECT_EQ(xml.data("root", "fontsheet"), "DejaVu Sans");
}

TEST_F(XMLClassTest, NumbersDatesAndDefaults) {
  xml.Setdata("root", "n", 0, "12.5abc");
  // The number is read from the start of the text and the trailing letters are ignored.
  EXPECT_EQ(xml.dataNumber("root", "n"), 12.5);
  EXPECT_EQ(xml.dataNumber("root", "missing"), 0);
  EXPECT_EQ(xml.data("root", "missing"), "");
  // A path that is not a valid expression reads as empty and counts as zero nodes, just like a
  // missing element.
  EXPECT_EQ(xml.data("root[", "bad expression"), "");
  EXPECT_EQ(xml.NumberOfNodes("root[", "x"), 0);

  const platform::Date when = platform::DateSerial(2025, 3, 1) + platform::TimeSerial(8, 0, 0);
  xml.SetdataDate("root", "alive", 0, when);
  // Dates are stored as year, month, day, hour, minute and second without separators, so 1 March
  // 2025 at 8:00 becomes 20250301080000.
  EXPECT_EQ(xml.data("root", "alive"), "20250301080000");
  EXPECT_NEAR(xml.dataDate("root", "alive"), when, 1e-6);
  // A missing date reads as the current time. Dates count in days, so 5.0 / 86400 allows five
  // seconds between the two readings of the clock.
  EXPECT_LT(std::fabs(xml.dataDate("root", "missing") - platform::Now()), 5.0 / 86400);
}

TEST_F(XMLClassTest, Attributes) {
  // A name starting with @ addresses an attribute, and the missing player element is created to
  // carry it.
  xml.Setdata("root/player", "@id", 0, "p1");
  EXPECT_EQ(body(), "<root><player id=\"p1\"/></root>");
  xml.SetdataAttribute("root/player", "@id", " p2 ");
  EXPECT_EQ(xml.data("root/player", "@id"), "p2");
  EXPECT_EQ(xml.NumberOfAttributes("root", "player"), 1);
  EXPECT_EQ(xml.NodeName("root/player", "@id"), "id");
  // SetdataAttribute needs an existing element and does not create one.
  EXPECT_FALSE(xml.SetdataAttribute("root/none", "@id", "x"));
  EXPECT_TRUE(xml.dataDeleteNodeAttribute("root/player", "@id"));
  EXPECT_FALSE(xml.dataDeleteNodeAttribute("root/player", "@id"));
  EXPECT_EQ(body(), "<root><player/></root>");
}

TEST_F(XMLClassTest, DeleteNodeRemovesOnlyDirectChildren) {
  xml.Setdata("root/a", "b", 0, "1");
  // The element a/b exists, but a name that reaches below a direct child is refused.
  EXPECT_FALSE(xml.dataDeleteNode("root", "a/b"));
  EXPECT_FALSE(xml.dataDeleteNode("root", "missing"));
  EXPECT_TRUE(xml.dataDeleteNode("root", "a"));
  EXPECT_EQ(body(), "<root/>");
  EXPECT_EQ(xml.NodeName("root", "a"), "");
}

TEST_F(XMLClassTest, SwapNodes) {
  for (const char* name : {"a", "b", "c"}) xml.Setdata("root", "item", 1, name);
  // The index counts from 1 and names the first of two neighbours. With three items, 3 has no
  // follower and 0 is below the range, so neither changes anything; 2 exchanges b and c.
  EXPECT_FALSE(xml.SwapNodes("root", "item", 3));
  EXPECT_FALSE(xml.SwapNodes("root", "item", 0));
  EXPECT_EQ(body(), "<root><item>a</item><item>b</item><item>c</item></root>");
  EXPECT_TRUE(xml.SwapNodes("root", "item", 2));
  EXPECT_EQ(body(), "<root><item>a</item><item>c</item><item>b</item></root>");
}

TEST_F(XMLClassTest, SortNodesPutsEmptyKeysFirstAndIgnoresCase) {
  xml.SetXMLDocumentAsText(
      "<root><v><n>b</n></v><v><n>A</n></v><v/><v><n>c</n><x>1</x></v><v><n>a</n><x>2</x></v></root>");
  // The keys are b, A, none, c and a. The element without a key comes first, A and a count as
  // equal and stay in document order, and each element moves with all its children.
  xml.SortNodes("root/v", "n");
  EXPECT_EQ(body(), "<root><v/><v><n>A</n></v><v><n>a</n><x>2</x></v><v><n>b</n></v><v><n>c</n><x>1</x></v></root>");
}

TEST_F(XMLClassTest, SavesOnlyWhenChangedAndKeepsWhatItDoesNotAddress) {
  const auto path = folder / "kept.xml";
  const std::string original =
      "<?xml version=\"1.0\"?>\n<!-- settings -->\n<root>\n  <other a=\"1\">x &amp; y</other>\n  <v>1</v>\n</root>";
  folder.write("kept.xml", original);
  ASSERT_TRUE(xml.OpenFile(path));
  xml.Setdata("root", "v", 0, "1");  // same text: no change
  // With the file gone, any save would bring it back, so its absence proves that SaveFile skipped
  // the unchanged document.
  std::filesystem::remove(path);
  xml.SaveFile();
  EXPECT_FALSE(std::filesystem::exists(path));

  xml.Setdata("root", "v", 0, "2");
  xml.SaveFile();
  // White space outside the root element is not kept; everything inside is.
  const std::string expected =
      "<?xml version=\"1.0\"?><!-- settings --><root>\n  <other a=\"1\">x &amp; y</other>\n  <v>2</v>\n</root>";
  EXPECT_EQ(TempFolder::read(path), expected);
}

TEST(XMLClass, NewFileIsWrittenWhenTheObjectEndsUnlessCancelled) {
  TempFolder folder;
  {
    // The inner block ends the object's life before the file is checked, because the write happens
    // in the destructor.
    XMLClass xml;
    xml.NewFile(folder / "written.xml", "<medataconfig/>");
  }
  EXPECT_EQ(TempFolder::read(folder / "written.xml"), "<?xml version=\"1.0\"?><medataconfig/>");
  {
    XMLClass xml;
    xml.NewFile(folder / "cancelled.xml", "<medataconfig/>");
    xml.SaveFileCANCELAutoSave();
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "cancelled.xml"));
}

TEST(XMLClass, OpenFileOfMissingOrBrokenFilesGivesAnEmptyDocument) {
  TempFolder folder;
  XMLClass xml;
  EXPECT_FALSE(xml.OpenFile(folder / "missing.xml"));
  EXPECT_EQ(xml.XMLDocumentAsText(), "");
  folder.write("broken.xml", "<root><a></root>");
  EXPECT_FALSE(xml.OpenFile(folder / "broken.xml"));
  // The path stays bound although parsing failed. The save that follows must still leave the
  // broken file as it was, not replace it with the empty document.
  EXPECT_EQ(xml.FullPathAndFileName(), folder / "broken.xml");
  xml.SaveFile();
  EXPECT_EQ(TempFolder::read(folder / "broken.xml"), "<root><a></root>");
}

TEST(XMLClass, FileSharingSeesOtherWritersAndKeepsTheCopyWhenAReloadFails) {
  TempFolder folder;
  const auto path = folder / "GlobalMachineConfig.xml";
  XMLClass first, second;
  first.NewFile(path, "<globalmachineconfig/>");
  first.SaveFile();
  first.SetFileSharing(true);
  ASSERT_TRUE(second.OpenFile(path));
  second.SetFileSharing(true);

  // With sharing on, no SaveFile call is needed: a write reaches the file at once and a read picks
  // up what the other object wrote.
  first.Setdata("*", "alive", 0, "1");
  second.Setdata("*", "status", 0, "OK");  // reloads first, so "alive" survives
  EXPECT_EQ(second.data("*", "alive"), "1");
  EXPECT_EQ(second.NumberOfNodes("*", "status"), 1);
  EXPECT_EQ(first.NumberOfNodes("*", "status"), 1);

  folder.write("GlobalMachineConfig.xml", "<globalmachineconfig><alive>");  // half written by someone else
  // The reload fails on the broken text, so first goes on with its last good copy and writes that
  // back with the new value. That copy already holds status from the read above, which is why the
  // reader finds both.
  EXPECT_TRUE(first.Setdata("*", "count", 0, "7"));
  EXPECT_EQ(first.data("*", "alive"), "1");
  XMLClass reader;
  ASSERT_TRUE(reader.OpenFile(path));
  EXPECT_EQ(reader.data("*", "status"), "OK");
  EXPECT_EQ(reader.data("*", "count"), "7");
  reader.SaveFileCANCELAutoSave();
}

TEST(XMLClass, SavingLeavesNoTemporaryFilesBehind) {
  TempFolder folder;
  {
    XMLClass xml;
    xml.NewFile(folder / "a.xml", "<r/>");
    for (int i = 0; i < 5; ++i) {
      // The value differs on each pass, so every SaveFile has something to write.
      xml.Setdata("r", "v", 0, std::to_string(i));
      xml.SaveFile();
    }
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "a.xml");
  }
  EXPECT_EQ(files, 1);
}

TEST(XMLClass, DeleteFileRemovesOnlyTheBoundFile) {
  TempFolder folder;
  folder.write("other.xml", "<r/>");
  XMLClass xml;
  // The asterisk is part of the file name here. DeleteFile must take it literally; as a pattern it
  // would also match other.xml.
  xml.NewFile(folder / "*.xml", "<r/>");
  xml.SaveFileCANCELAutoSave();
  xml.DeleteFile();
  EXPECT_TRUE(std::filesystem::exists(folder / "other.xml"));
}

}  // namespace
}  // namespace kr::shared
