// Roster and player XML files: their skeletons, the player attributes of a roster, the
// values worked out in a player file and the round ids.
#include <gtest/gtest.h>

#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;

// NewFile takes the guid by reference: an empty one is filled with 32 new characters, while a
// given one such as "r1" in the later tests is kept. The guid is both the file name and the root's
// id.
TEST(RosterXML, NewFileHoldsOnlyTheRootAndAnEmptyGuidIsMadeUp) {
  TempFolder folder;
  RosterXML roster;
  roster.SetDataPath(folder.path());
  std::string guid;
  ASSERT_TRUE(roster.NewFile(guid));
  EXPECT_EQ(guid.size(), 32u);
  roster.SaveOpenedFile();
  EXPECT_EQ(TempFolder::read(folder / (guid + ".rst")), "<?xml version=\"1.0\"?><roster id=\"" + guid + "\"/>");

  // A fresh object finds the file from the data path and guid alone. Once it is deleted, a second
  // delete and another open both report false.
  RosterXML reopened;
  reopened.SetDataPath(folder.path());
  EXPECT_TRUE(reopened.OpenFile(guid));
  EXPECT_TRUE(reopened.DeleteFile());
  EXPECT_FALSE(reopened.DeleteFile());
  EXPECT_FALSE(reopened.OpenFile(guid));
}

TEST(RosterXML, PlayersCarryTheirAttributesAndMissingOnesReadAsDefaults) {
  TempFolder folder;
  RosterXML roster;
  roster.SetDataPath(folder.path());
  std::string guid = "r1";
  roster.NewFile(guid);
  // The name holds the characters that XML must escape, and a comma, and has to read back
  // unchanged.
  roster.PlayerAddToRoster("p1", "17", "O'Neil & \"Sons\", <Al>");
  roster.PlayerAddToRoster("p2");
  EXPECT_EQ(roster.PlayersNumberInRosterIncludingInActive(), 2);
  EXPECT_EQ(roster.PlayerNameLF("p1"), "O'Neil & \"Sons\", <Al>");
  EXPECT_EQ(roster.PlayerIDNumber("p1"), "17");
  // Players are counted from 1 in the order they were added.
  EXPECT_EQ(roster.PlayerGUID(2), "p2");

  // No attribute means active; only an inactive player is marked, with ia="y".
  EXPECT_TRUE(roster.PlayerIsActive("p2"));
  roster.SetPlayerIsActive("p2", false);
  EXPECT_FALSE(roster.PlayerIsActive("p2"));
  EXPECT_EQ(roster.data("/roster/player[2]", "@ia"), "y");

  EXPECT_EQ(roster.data("*", "print"), "False");  // the active player p2 is not marked
  roster.SetPlayerPrint("p1", true);
  EXPECT_TRUE(roster.PlayerPrint("p1"));
  // The value for the whole roster is True once every active player is marked. p1 is the only
  // active one, so marking it is enough, and p2, made inactive above, does not count.
  EXPECT_EQ(roster.data("*", "print"), "True");

  EXPECT_TRUE(roster.PlayerDeleteFromRoster("p1"));
  EXPECT_FALSE(roster.PlayerDeleteFromRoster("p1"));
  // Deleting p1 moves the players after it up by one position.
  EXPECT_EQ(roster.PlayerGUID(1), "p2");
}

TEST(RosterXML, AGuidWithAQuoteFindsNoPlayerAndChangesNothing) {
  TempFolder folder;
  RosterXML roster;
  roster.SetDataPath(folder.path());
  std::string guid = "r1";
  roster.NewFile(guid);
  roster.PlayerAddToRoster("p1", "17", "Last, First");
  roster.PlayerAddToRoster("p2", "18", "Other, One");
  // Put unescaped into an XPath condition, the first two would close the quoted text and add a
  // test that is true for every player. The third holds both kinds of quote, so neither kind alone
  // can enclose it.
  for (const char* outside : {"x\" or \"a\"=\"a", "x' or 'a'='a", "x\" ' or 'a'='a"}) {
    EXPECT_EQ(roster.PlayerIDNumber(outside), "") << outside;
    // An unknown player has no attribute to read and gets the default, which is active.
    EXPECT_TRUE(roster.PlayerIsActive(outside)) << outside;
    roster.SetPlayerIsActive(outside, false);
    roster.SetPlayerIDNumber(outside, "99");
    EXPECT_FALSE(roster.PlayerDeleteFromRoster(outside)) << outside;
  }
  EXPECT_EQ(roster.PlayersNumberInRosterIncludingInActive(), 2);
  EXPECT_EQ(roster.PlayerIDNumber("p1"), "17");
  EXPECT_TRUE(roster.PlayerIsActive("p1"));
  EXPECT_TRUE(roster.PlayerIsActive("p2"));
}

TEST(PlayerXML, NewFileHasTheThreeEmptyRoundContainers) {
  TempFolder folder;
  PlayerXML player;
  player.SetDataPath(folder.path());
  ASSERT_TRUE(player.NewFile("g1"));
  player.SaveOpenedFile();
  EXPECT_EQ(TempFolder::read(folder / "g1.ply"),
            "<?xml version=\"1.0\"?><player id=\"g1\" ia=\"\"><rc9/><r9/><r18/></player>");
}

TEST(PlayerXML, EmptyValuesReadAsTheOnesWorkedOutFromOthers) {
  PlayerXML player;
  player.NewFile("g1");
  player.Setdata("*", "firstname", 0, "Al");
  player.Setdata("*", "lastname", 0, "Adams");
  player.Setdata("*", "index", 0, "12.4");
  player.Setdata("*", "handicap", 0, "14");
  const struct {
    const char* node;
    const char* value;
  } cases[] = {{"namelf", "Adams, Al"},  {"namefl", "Al Adams"}, {"indexscreen", "12.4"},
               {"handicapscreen", "14"}, {"age", "0"},           {"homeaddress", ""}};
  // With nothing stored under these names, the values are built from others: both name orders from
  // the first and last name, and the screen values from index and handicap. An unknown age reads
  // as 0.
  for (const auto& c : cases) EXPECT_EQ(player.data("*", c.node), c.value) << c.node;
  player.Setdata("*", "indextype", 0, "N");
  player.Setdata("*", "namelf", 0, "Stored");
  EXPECT_EQ(player.data("*", "indexscreen"), "12.4N");
  // A stored value takes precedence over the one worked out from the first and last name.
  EXPECT_EQ(player.data("*", "namelf"), "Stored");
  EXPECT_EQ(player.SexIndice(), 0);
  player.Setdata("*", "sex", 0, "F");
  EXPECT_EQ(player.SexIndice(), 1);
  player.SaveFileCANCELAutoSave();
}

TEST(PlayerXML, RoundIdsAreUniqueInTheirContainer) {
  PlayerXML player;
  player.NewFile("g1");
  std::string id = "0";
  for (const char* expected : {"1", "2", "3"}) {
    // The id is passed by reference and comes back as the one used. Counting starts one above the
    // given number and goes on past ids already taken, so 0 gives 1, and later, with 1 to 3 taken,
    // gives 4.
    player.ScoreAddToPlayer("18", id);
    EXPECT_EQ(id, expected);
  }
  id = "0";
  player.ScoreAddToPlayer("18", id);  // 1, 2 and 3 are taken
  EXPECT_EQ(id, "4");

  std::string stamp;
  player.ScoreAddToPlayer("9", stamp);
  // An empty id becomes a stamp of 14 digits, the same width as the round dates below. Passing
  // that stamp again gives the next number.
  EXPECT_EQ(stamp.size(), 14u);
  std::string again = stamp;
  player.ScoreAddToPlayer("9", again);
  EXPECT_EQ(std::stoll(again), std::stoll(stamp) + 1);
  EXPECT_EQ(player.ScoreNumberTotal("18"), 4);
  EXPECT_EQ(player.ScoreNumberTotal("c9"), 0);

  // The ids need 64-bit arithmetic; in 32 bits this one would wrap to 0.
  std::string large = "4294967296";  // above 2^31 and 2^32
  player.ScoreAddToPlayer("c9", large);
  EXPECT_EQ(large, "4294967297");
  player.ScoreAddToPlayer("c9", large);
  EXPECT_EQ(large, "4294967298");

  player.Setdata("/player/r18/rnd[1]", "date", 0, "20260101000000");
  player.Setdata("/player/r18/rnd[2]", "date", 0, "20260301000000");
  // Only the March round is later than 1 February. The January round does not count, nor do the
  // two rounds that are given no date here.
  EXPECT_EQ(player.ScoreNumberSinceDate("18", "20260201000000"), 1);
  EXPECT_TRUE(player.ScoreDeleteFromPlayer("18", 2));
  // There are only four rounds, so 9 matches none and nothing is removed; the earlier delete
  // leaves three.
  EXPECT_FALSE(player.ScoreDeleteFromPlayer("18", 9));
  EXPECT_EQ(player.ScoreNumberTotal("18"), 3);
  player.SaveFileCANCELAutoSave();
}

}  // namespace
}  // namespace kr::services
