// The tournament exporter's work on golfer records written from the layout tables: the player
// and roster files it writes, compared as element outlines, and the e-mail import.
#include <gtest/gtest.h>

#include <chrono>

#include "exporters/ExporterTestFolder.h"
#include "exporters/krtoxml/ExporterIdentifiers.h"
#include "exporters/krtoxml/KRtoXMLMod.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;
using model::records::GolferRecord;
using testing::ExporterTestFolder;
using testing::outline;
using testing::rootValue;

// What duedate, miscdate1 and miscdate2 hold in a player file when the golfer record was given no
// dates.
const std::string kNever = "19000101000000";

// Expected identifiers come from the exporter's own function, so the outlines check where an
// identifier appears; the ExporterIdentifiers tests below pin the spelling.
std::string id(const char* word, long n) { return exporterIdentifier(word, n); }

class KRtoXMLTest : public ::testing::Test {
 protected:
  // Each call opens its own DataContext, so an export reads the folder as the test has just left
  // it, and the context is gone before the test looks at the files. The result is the exporter's
  // count of golfers listed, which the tests compare with the roster files.
  long exportPlayers(ExportMode mode) {
    model::DataContext data(folder_.data());
    return ExportPlayers(data, mode, handOverFolder(folder_.home(), "KRDATAXML"), [] {});
  }
  // Uses a new DataContext as well, so a test must open another one afterwards to see what the
  // import stored.
  void importEmail() {
    model::DataContext data(folder_.data());
    ImportEmailChanges(data, folder_.emailFolder(), [] {});
  }
  // A roster number need not name a roster record: the files for active rosters 0 and -1 are found
  // through the same rule.
  fs::path rosterFile(long n) const { return folder_.emailFolder() / (rosterIdentifier(n) + ".rst"); }
  fs::path playerFile(long record) const { return folder_.emailFolder() / (playerIdentifier(record) + ".ply"); }
  std::string golferBytes() const { return kr::testing::TempFolder::read(folder_.golferFile()); }

  ExporterTestFolder folder_;
};

// The second number of a golfer is 0 for a record not in use. Record 1 sits in rosters 2 and 1 and
// record 3 in roster 1, which makes the count 2 + 1 = 3. Record 2 names roster 1 too but is
// neither counted nor listed there.
TEST_F(KRtoXMLTest, ExportAllCountsEachMembershipAndWritesEveryRecordsPlayerFile) {
  folder_.addRosters({{"North Club", "555-1000"}, {"South Club"}});
  folder_.addGolfers(
      {{1, 11, "Cy", "carter", {2, 1, 0}}, {2, 0, "Old", "Gone", {1, 0, 0}}, {3, 12, "Bo", "Baker", {1, 0, 0}}});

  EXPECT_EQ(exportPlayers(ExportMode::ExportAll), 3);

  EXPECT_EQ(outline(rosterFile(1)),
            "roster[id=" + id("roster", 1) +
                "]{version\"200700\" orgname\"North Club\" orgphone\"555-1000\" player[id=" + id("player", 3) +
                ",idn=12,lfname=Baker, Bo] player[id=" + id("player", 1) + ",idn=11,lfname=carter, Cy]}");
  // South Club was given no phone number, so its file has no orgphone element at all instead of an
  // empty one.
  EXPECT_EQ(outline(rosterFile(2)), "roster[id=" + id("roster", 2) +
                                        "]{version\"200700\" orgname\"South Club\" player[id=" + id("player", 1) +
                                        ",idn=11,lfname=carter, Cy]}");
  // A record not in use still gets its file, holding only the values it has.
  EXPECT_EQ(outline(playerFile(2)), "player[id=" + id("player", 2) + ",ia=]{rc9 r9 r18 roster1\"" + id("roster", 1) +
                                        "\" firstname\"Old\" lastname\"Gone\" sex\"M\" flight\"A\" grouptee\"1\" "
                                        "preferredtime\"None\" cart\"0\" index\"0.0\" handicap\"0\" duedate\"" +
                                        kNever + "\" dueamount\"0.00\" miscdate1\"" + kNever + "\" miscdate2\"" +
                                        kNever +
                                        "\" miscnumber1\"0.00\" miscnumber2\"0.00\" miscnumber3\"0.00\" "
                                        "miscnumber4\"0.00\" miscnumber5\"0.00\"}");
}

// Comparing plain character codes would give Baker, adams, carter, because capital letters sort
// before small ones.
TEST_F(KRtoXMLTest, RosterFilesListNamesAlphabeticallyWithoutRegardToCase) {
  folder_.addRosters({{"Club"}});
  folder_.addGolfers(
      {{1, 1, "Cy", "carter", {1, 0, 0}}, {2, 2, "Al", "adams", {1, 0, 0}}, {3, 3, "Bo", "Baker", {1, 0, 0}}});
  exportPlayers(ExportMode::ExportAll);
  pugi::xml_document roster;
  ASSERT_TRUE(roster.load_file(rosterFile(1).c_str()));
  std::vector<std::string> names;
  for (pugi::xml_node player : roster.document_element().children("player"))
    names.push_back(player.attribute("lfname").value());
  EXPECT_EQ(names, (std::vector<std::string>{"adams, Al", "Baker, Bo", "carter, Cy"}));
}

// Baker is in both rosters but counts once, since only roster 2 is exported. Carter belongs to
// roster 1 alone and so gets no player file.
TEST_F(KRtoXMLTest, ExportEmailWritesOnlyTheActiveRosterAndItsMembers) {
  folder_.addRosters({{"North"}, {"South"}});
  folder_.addGolfers({{1, 11, "Cy", "Carter", {1, 0, 0}}, {2, 12, "Bo", "Baker", {2, 1, 0}}});
  folder_.setActiveRoster(2);
  // The folder has to exist before the export here, because the old roster file is put into it
  // first and an ofstream creates no folders.
  fs::create_directories(folder_.emailFolder());
  std::ofstream(rosterFile(1)) << "<roster id=\"old\"/>";

  EXPECT_EQ(exportPlayers(ExportMode::ExportEmail), 1);
  EXPECT_FALSE(fs::exists(playerFile(1)));
  EXPECT_TRUE(fs::exists(playerFile(2)));
  EXPECT_EQ(rootValue(rosterFile(2), "orgname"), "South");
  EXPECT_EQ(outline(rosterFile(1)), "roster[id=old]");  // another roster's file is left alone
}

// Active roster -1 stands for all rosters; 0 for none, whose file lists the golfers with a free slot.
TEST_F(KRtoXMLTest, ActiveRosterMinusOneListsEveryGolferInUseAndZeroThoseWithAFreeSlot) {
  // Full has all three slots taken and Free has two left, so roster 0 lists only Free. Body has
  // three empty slots but is not in use, which keeps that record out of both lists. For -1 the
  // count is 2, not the four memberships: each golfer counts once.
  folder_.addRosters({{"North"}, {"South"}, {"East"}});
  folder_.addGolfers(
      {{1, 11, "Al", "Full", {1, 2, 3}}, {2, 0, "No", "Body", {0, 0, 0}}, {3, 13, "Bo", "Free", {2, 0, 0}}});
  const struct {
    int active;
    long count;
    std::string players;
  } cases[] = {
      {-1, 2,
       "player[id=" + id("player", 3) + ",idn=13,lfname=Free, Bo] player[id=" + id("player", 1) +
           ",idn=11,lfname=Full, Al]"},
      {0, 1, "player[id=" + id("player", 3) + ",idn=13,lfname=Free, Bo]"},
  };
  for (const auto& c : cases) {
    folder_.setActiveRoster(c.active);
    EXPECT_EQ(exportPlayers(ExportMode::ExportEmail), c.count) << c.active;
    // Neither 0 nor -1 is the number of a roster record, so these files hold players but no
    // orgname.
    EXPECT_EQ(outline(rosterFile(c.active)), "roster[id=" + id("roster", c.active) + "]{" + c.players + "}")
        << c.active;
  }
}

TEST_F(KRtoXMLTest, GolferFileIsWrittenOnlyWhereAnIdentifierChanges) {
  folder_.addRosters({{"North"}});
  folder_.addGolfers({{1, 11, "Al", "Adams", {1, 0, 0}}, {2, 0, "", "", {0, 0, 0}}});
  exportPlayers(ExportMode::ExportAll);
  const std::string bytes = golferBytes();
  // Records follow each other without a header, so record n starts at (n - 1) * kSize. Record 2 is
  // not in use and still receives its identifier.
  EXPECT_EQ(bytes.substr(GolferRecord::Guid.offset, 32), id("player", 1));
  EXPECT_EQ(bytes.substr(GolferRecord::kSize + GolferRecord::Guid.offset, 32), id("player", 2));

  // Setting the file's time back a day makes a rewrite visible even if both exports fall within
  // one tick of the file system's clock. Comparing the bytes alone would miss a rewrite with the
  // same content.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(folder_.golferFile(), old);
  exportPlayers(ExportMode::ExportAll);
  EXPECT_EQ(fs::last_write_time(folder_.golferFile()), old);
  EXPECT_EQ(golferBytes(), bytes);
}

TEST_F(KRtoXMLTest, PlayerFilesKeepTheirOtherContentAndAnEmptiedRosterSlotEmptiesItsElement) {
  folder_.addRosters({{"North"}, {"South"}});
  folder_.addGolfers({{1, 11, "Al", "Adams", {1, 2, 0}}});
  exportPlayers(ExportMode::ExportAll);
  pugi::xml_document file;
  ASSERT_TRUE(file.load_file(playerFile(1).c_str()));
  // The export itself writes no emailflag, as the full outline in the first test shows, so this
  // element can survive only if the second export edits the existing file instead of building a
  // new one.
  file.document_element().append_child("emailflag").text() = "Y";
  file.save_file(playerFile(1).c_str());

  // Writes record 1 again with its second slot cleared.
  folder_.addGolfers({{1, 11, "Al", "Adams", {1, 0, 0}}});
  exportPlayers(ExportMode::ExportAll);
  EXPECT_EQ(rootValue(playerFile(1), "roster1"), id("roster", 1));
  // A new file leaves out roster2 when the slot is empty. Here the element is left from the first
  // export, so it must lose its value, or the golfer would still appear to be in South.
  EXPECT_EQ(rootValue(playerFile(1), "roster2"), "");
  EXPECT_EQ(rootValue(playerFile(1), "emailflag"), "Y");
}

class KRtoXMLImportTest : public KRtoXMLTest {
 protected:
  // Both golfers belong to the active roster, so this export leaves a roster file and two player
  // files for the tests to edit. Only record 1 has an e-mail address to begin with.
  void SetUp() override {
    folder_.addRosters({{"North"}});
    folder_.addGolfers({{1, 11, "Al", "Adams", {1, 0, 0}, "old@example.org"}, {2, 12, "Bo", "Baker", {1, 0, 0}}});
    folder_.setActiveRoster(1);
    exportPlayers(ExportMode::ExportEmail);
  }
  // Marks one element of a player file as edited elsewhere.
  static void mark(const fs::path& file, const char* element, const char* value, const char* x) {
    pugi::xml_document document;
    // A file that cannot be loaded leaves the document empty, so a root is added; this lets a test
    // create player files for identifiers the export never wrote.
    if (!document.load_file(file.c_str())) document.append_child("player");
    pugi::xml_node node = document.document_element().child(element);
    if (!node) node = document.document_element().append_child(element);
    node.text() = value;
    // The attribute is appended without looking for an earlier one, so mark an element once only.
    node.append_attribute("x") = x;
    document.save_file(file.c_str());
  }
  // Adds an entry that the export did not make, so the import meets the identifier in the active
  // roster's list. The roster file must exist already, which SetUp sees to.
  void addToRoster(const std::string& identifier) {
    pugi::xml_document roster;
    roster.load_file(rosterFile(1).c_str());
    roster.document_element().append_child("player").append_attribute("id") = identifier.c_str();
    roster.save_file(rosterFile(1).c_str());
  }
};

// The marks use both Y and y. Only the e-mail address reaches the golfer file: the marked
// homephone loses its mark and keeps its value in the player file, while record 2 stays byte for
// byte the same.
TEST_F(KRtoXMLImportTest, MarkedEmailIsTakenAndEveryMarkRemoved) {
  mark(playerFile(1), "email", "new@example.org", "Y");
  mark(playerFile(2), "homephone", "555-0000", "y");
  const std::string before = golferBytes();
  importEmail();

  // The import worked in a context of its own, so the new address is read back from the files
  // through another one.
  model::DataContext data(folder_.data());
  data.player().OpenRosterFile();
  data.player().GetRecord(1, false);
  EXPECT_EQ(data.player().Email(), "new@example.org");
  const std::string after = golferBytes();
  EXPECT_EQ(after.substr(GolferRecord::kSize), before.substr(GolferRecord::kSize));  // record 2 untouched
  EXPECT_EQ(outline(playerFile(1)).find("x="), std::string::npos);
  EXPECT_EQ(outline(playerFile(2)).find("x="), std::string::npos);
  EXPECT_EQ(rootValue(playerFile(2), "homephone"), "555-0000");
}

// Three ways to miss a record in use: number 99 lies beyond the three records, the second text
// does not have the shape of an identifier, and record 3 exists but is not in use.
TEST_F(KRtoXMLImportTest, IdentifiersNotNamingARecordInUseChangeNothing) {
  const std::string pastTheEnd = id("player", 99);
  const std::string escaping = "player1/../x";
  const std::string unused = id("player", 3);
  // Record 3 has roster 1 in its first slot, so being unused is what rules it out, not a missing
  // membership. The golfer bytes are taken after this write, so later differences could come only
  // from the import.
  folder_.addGolfers({{3, 0, "", "", {1, 0, 0}}});
  fs::create_directories(folder_.emailFolder() / "player1");  // so the escaping name would resolve
  for (const std::string& identifier : {pastTheEnd, escaping, unused}) {
    addToRoster(identifier);
    mark(folder_.emailFolder() / (identifier + ".ply"), "email", "evil@example.org", "Y");
  }
  const std::string golfers = golferBytes();
  // With player1 present, the path player1/../x.ply leads to x.ply in the e-mail folder, which is
  // where mark has put that file.
  const std::string escaped = kr::testing::TempFolder::read(folder_.emailFolder() / "x.ply");
  importEmail();
  EXPECT_EQ(golferBytes(), golfers);
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.emailFolder() / "x.ply"), escaped);
  // The mark is still there, so the import did not rewrite this file either; marks are removed
  // only from files of golfers it accepts.
  EXPECT_NE(outline(folder_.emailFolder() / (pastTheEnd + ".ply")).find("x=Y"), std::string::npos);
}

// The padding shrinks as the number grows: player12 has 8 characters and takes 24 x, player123456
// has 12 and takes 20. A minus sign counts as a character too.
TEST(ExporterIdentifiers, AreTheWordTheNumberAndXTo32Characters) {
  EXPECT_EQ(playerIdentifier(12), "player12xxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(playerIdentifier(123456), "player123456xxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(rosterIdentifier(3), "roster3xxxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(rosterIdentifier(-1), "roster-1xxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(playerRecordNumber(playerIdentifier(12)), 12);
  EXPECT_EQ(playerRecordNumber(playerIdentifier(123456)), 123456);
  EXPECT_EQ(playerRecordNumber(playerIdentifier(1234567)), 1234567);
}

// The refused texts include another word, no digits, a sign, capitals, a character other than x in
// the padding, and lengths just below and above 32.
TEST(ExporterIdentifiers, ReadBackOnlyFromTheirOwnShape) {
  for (const char* bad :
       {"player1/../x", "", "player", "playerxxxxxxxxxxxxxxxxxxxxxxxxxx", "roster1xxxxxxxxxxxxxxxxxxxxxxxxx",
        "player12xxxxxxxxxxxxxxxxxxxxxxx", "player12xxxxxxxxxxxxxxxxxxxxxxxxx", "player-1xxxxxxxxxxxxxxxxxxxxxxxx",
        "PLAYER12xxxxxxxxxxxxxxxxxxxxxxxx", "player12xxxxxxxxx.xxxxxxxxxxxxxx"})
    EXPECT_FALSE(playerRecordNumber(bad)) << bad;
}

// Record 1 has rosters 2 and 5 and one free slot. It therefore belongs to 0 through the free slot
// and to -1 as a golfer in use, but not to 3. Record 2 is not in use and belongs to nothing, not
// even to roster 2 in its own slot.
TEST(PlayerNotInRosterTest, FollowsUseAndTheThreeSlots) {
  ExporterTestFolder folder;
  folder.addGolfers({{1, 11, "In", "Use", {2, 5, 0}}, {2, 0, "Not", "Used", {2, 0, 0}}});
  model::DataContext data(folder.data());
  model::PlayerClass& player = data.player();
  player.OpenRosterFile();
  const struct {
    long record;
    long roster;
    bool notIn;
  } cases[] = {{1, 2, false}, {1, 5, false}, {1, 0, false}, {1, 3, true}, {1, -1, false}, {2, 2, true}, {2, -1, true}};
  for (const auto& c : cases) {
    // PlayerNotInRoster looks at the record currently loaded in player, so the record has to be
    // fetched before each question.
    player.GetRecord(c.record, false);
    EXPECT_EQ(PlayerNotInRoster(player, c.roster), c.notIn) << c.record << " " << c.roster;
  }
}

}  // namespace
}  // namespace kr::exporters
