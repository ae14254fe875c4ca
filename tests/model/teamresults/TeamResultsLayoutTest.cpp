/*
 * Exercises the rules of a team results report: which choices are offered for a team size, how the
 * layout's setters replace values that are not offered, and how a layout is written to and read
 * from its pair of files. A layout keeps, for each of 90 score indexes and two selections, the
 * players to consider and the gross and net scores to use. The setters check against the choice
 * lists, so the team size has to be set before rules that need it. The file tests save a layout,
 * look at the raw lines and load it again, including from short and hand-written files.
 */
#include "model/teamresults/TeamResultsLayout.h"
#include "model/teamresults/TeamResultsLayoutFile.h"

#include "model/RawRecord.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kr::model::teamresults {
namespace {

// Reduces a choice list to its codes, so that content and order can be compared in one
// expectation.
std::vector<std::string> codes(const std::vector<RuleChoice>& choices) {
  std::vector<std::string> result;
  for (const RuleChoice& c : choices) result.push_back(c.code);
  return result;
}

TEST(TeamResultsChoicesTest, PlayerSetsForFourPlayers) {
  const auto& choices = playerSetChoices(4);
  // The order is none, all, single players, pairs, then triples. The code for all players is
  // "12345678" whatever the team size, and a set naming all four, "1234", is not offered beside
  // it.
  EXPECT_EQ(codes(choices), (std::vector<std::string>{"0", "12345678", "1", "2", "3", "4", "12", "13", "14", "23", "24",
                                                      "34", "123", "124", "134", "234"}));
  EXPECT_EQ(choices[0].caption, "NO Players");
  EXPECT_EQ(choices[1].caption, "ALL Players");
  EXPECT_EQ(choices[2].caption, "Player 1 only");
  EXPECT_EQ(choices[6].caption, "Players 1, 2");
  EXPECT_EQ(choices[12].caption, "Players 1, 2, 3");
  // Two players: no sets beyond the single players.
  EXPECT_EQ(codes(playerSetChoices(2)), (std::vector<std::string>{"0", "12345678", "1", "2"}));
}

TEST(TeamResultsChoicesTest, ScoreCodesForThreePlayers) {
  // L codes add up the lowest balls, H codes the highest, and an X code takes one ball by its
  // rank: L12 is the two lowest together, X2 the second lowest alone.
  const auto& choices = scoreCodeChoices(3);
  EXPECT_EQ(codes(choices),
            (std::vector<std::string>{"NONE", "L1", "L12", "L123", "X1", "X2", "X3", "H1", "H12", "H123"}));
  const std::vector<std::string> captions{"Use NO score",
                                          "1 best ball (Low ball)",
                                          "2 best ball (Total 2 low balls)",
                                          "3 best ball (Total All balls)",
                                          "1st best ball (1st ball only)",
                                          "2nd best ball (2nd ball only)",
                                          "3rd best ball (High ball only)",
                                          "1 worst ball (High ball)",
                                          "2 worst balls (Total 2 high balls)",
                                          "3 worst balls (Total All balls)"};
  for (std::size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(choices[i].caption, captions[i]) << i;
  // 11 takes "th" although it ends in 1.
  EXPECT_EQ(ordinal(11), "11th");
}

TEST(TeamResultsLayoutTest, SettersChooseOfferedEntries) {
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  struct Case {
    std::string code;
    std::string players, gross;
  };
  // Each code goes to both setters, and a setter that does not offer it falls back to the first
  // entry, "0" or "NONE", instead of keeping the earlier value. After L12, the code X5 therefore
  // leaves NONE, since a new layout has four players.
  for (const Case& c : {Case{"L12", "0", "L12"}, Case{"X5", "0", "NONE"}, Case{"0", "0", "NONE"},
                        Case{"34", "34", "NONE"}, Case{"12345678", "12345678", "NONE"}}) {
    layout.SetConsiderPlayers(0, 5, c.code);
    layout.SetGrossScoresToUse(0, 5, c.code);
    EXPECT_EQ(layout.ConsiderPlayers(0, 5), c.players) << c.code;
    EXPECT_EQ(layout.GrossScoresToUse(0, 5), c.gross) << c.code;
  }
  // Selection 2 and score index 91 are outside the tables and read as empty text.
  EXPECT_EQ(layout.ConsiderPlayers(2, 5), "");
  EXPECT_EQ(layout.NetScoresToUse(0, 91), "");

  // Numbers out of range become 1 and are not clamped to the nearest limit.
  layout.SetPlayersPerTeam(9);
  EXPECT_EQ(layout.PlayersPerTeam(), 1);
  layout.SetHoleNumberUsed(91);
  EXPECT_EQ(layout.HoleNumberUsed(), 1);
  // Lower case is accepted and only the first letter counts, so "best" becomes "B". An unknown
  // letter gives the defaults "D" and "G".
  layout.SetBallSelectionOption("s");
  EXPECT_EQ(layout.BallSelectionOption(), "S");
  layout.SetBallSelectionOption("x");
  EXPECT_EQ(layout.BallSelectionOption(), "D");
  layout.SetBallSelection("best");
  EXPECT_EQ(layout.BallSelection(), "B");
  layout.SetBallSelection("q");
  EXPECT_EQ(layout.BallSelection(), "G");
}

TEST(TeamResultsLayoutTest, FewerPlayersDropCodesNoLongerOffered) {
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  layout.SetConsiderPlayers(0, 1, "34");
  layout.SetGrossScoresToUse(0, 1, "X4");
  layout.SetNetScoresToUse(0, 1, "L12");
  // Shrinking the team checks the stored codes again: players 3 and 4 and the fourth ball are
  // gone, while L12 needs two players only and survives.
  layout.SetPlayersPerTeam(2);
  EXPECT_EQ(layout.ConsiderPlayers(0, 1), "0");
  EXPECT_EQ(layout.GrossScoresToUse(0, 1), "NONE");
  EXPECT_EQ(layout.NetScoresToUse(0, 1), "L12");
  EXPECT_EQ(layout.ConsiderPlayers(0, 2), "12345678");
}

TEST(TeamResultsLayoutTest, CopyForwardRepeatsTheFirstHoles) {
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  layout.SetHoleNumberUsed(3);
  const std::array<std::string, 3> gross{"L1", "X2", "H12"};
  for (int i = 1; i <= 3; ++i) {
    layout.SetGrossScoresToUse(0, i, gross[i - 1]);
    layout.SetConsiderPlayers(1, i, std::to_string(i));
  }
  // Lies beyond the pattern of three, so the copy must overwrite it: (50 - 1) % 3 = 1 selects X2.
  layout.SetGrossScoresToUse(0, 50, "L1234");
  layout.CopyFormatForward();
  for (int i = 1; i <= kScoreIndexes; ++i) {
    EXPECT_EQ(layout.GrossScoresToUse(0, i), gross[(i - 1) % 3]) << i;
    EXPECT_EQ(layout.ConsiderPlayers(1, i), std::to_string((i - 1) % 3 + 1)) << i;
  }
}

TEST(TeamResultsLayoutFileTest, RoundTripOfBothFiles) {
  model::testing::TempFolder folder;
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  // The comma and the inner quotes would break a plain split of the quoted line, so they have to
  // survive the trip.
  layout.description = "Two best balls, \"net\"";
  layout.SetHoleNumberUsed(18);
  // Must come before the rules X5 and 245 below, which are not offered to the four players of a
  // new layout and would be replaced.
  layout.SetPlayersPerTeam(5);
  layout.SetBallSelectionOption("S");
  layout.SetBallSelection("N");
  layout.SetGrossScoresToUse(0, 7, "L12");
  // The last score index with the second selection is the far corner of the rule table.
  layout.SetNetScoresToUse(1, 90, "X5");
  layout.SetConsiderPlayers(1, 90, "245");
  layout.fonts = {LayoutFont{"Times New Roman", 14, 3}, LayoutFont{"Arial", 9, 1}, LayoutFont{"Courier", 8, 2}};
  layout.horizontalGridLines = true;
  layout.headerTexts = {"(Tournament Name)", "Spring Open", "(No line)"};
  layout.reportNumber = "R-7";
  layout.pageNumber = false;
  layout.showReportNumber = true;
  ASSERT_TRUE(saveLayout(folder.path(), "Spring Teams", kLayoutExtension, layout));
  // Layout names are found without regard to case.
  EXPECT_TRUE(layoutExists(folder.path(), "SPRING teams", kLayoutExtension));

  TeamResultsLayout read;
  loadLayout(folder.path(), "Spring Teams", kLayoutExtension, read);
  EXPECT_EQ(read, layout);

  // Line counts of the two files.
  auto lines = [&](const char* name) {
    std::ifstream in(folder / name);
    int count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    return count;
  };
  // Three leading lines, 90 x 2 rule lines and three closing lines make 186.
  EXPECT_EQ(lines("Spring Teams.rr1"), 186);
  EXPECT_EQ(lines("Spring Teams.rr2"), 23);
}

// Reads in binary mode so the carriage return stays visible. Each line must end with one, and it
// is then removed so that callers compare the bare text.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << lines.size() + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(TeamResultsLayoutFileTest, FilesHoldTheirLinesInOrder) {
  model::testing::TempFolder folder;
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  layout.description = "Best ball";
  layout.SetHoleNumberUsed(3);
  layout.SetPlayersPerTeam(4);
  layout.SetBallSelection("b");
  layout.SetConsiderPlayers(1, 1, "34");
  layout.SetGrossScoresToUse(1, 1, "X2");
  layout.SetNetScoresToUse(0, 90, "H12");
  layout.verticalGridLines = true;
  layout.headerTexts = {"Report Name", "(Tournament Name)", ""};
  layout.reportNumber = "12";
  layout.showReportNumber = true;
  ASSERT_TRUE(saveLayout(folder.path(), "Best Ball", kLayoutExtension, layout));

  // A rule stands at position 3 + 2 x (index - 1) + selection, counted from 0: index 90, selection
  // 0 gives 3 + 178 = 181.
  const auto rules = fileLines(folder / "Best Ball.rr1");
  ASSERT_EQ(rules.size(), 186u);
  EXPECT_EQ(rules[0], "\"Best ball\"");
  EXPECT_EQ(rules[1], "3,4");
  EXPECT_EQ(rules[2], "\"D\",\"B\"");
  EXPECT_EQ(rules[3], "\"12345678\",\"NONE\",\"NONE\"");   // index 1, selection 0
  EXPECT_EQ(rules[4], "\"34\",\"X2\",\"NONE\"");           // index 1, selection 1
  EXPECT_EQ(rules[5], "\"12345678\",\"NONE\",\"NONE\"");   // index 2, selection 0
  EXPECT_EQ(rules[181], "\"12345678\",\"NONE\",\"H12\"");  // index 90, selection 0
  EXPECT_EQ(rules[182], "\"0\",\"NONE\",\"NONE\"");
  EXPECT_EQ(rules[183], "\"Arial\",10,1");
  EXPECT_EQ(rules[184], "\"Arial\",10,0");
  // Horizontal grid lines come first, then vertical ones.
  EXPECT_EQ(rules[185], "0,1");

  const auto header = fileLines(folder / "Best Ball.rr2");
  ASSERT_EQ(header.size(), 23u);
  EXPECT_EQ(header[0], "\"Arial\",16,1");
  // The line has room for five texts although the layout holds three; the last two are written
  // empty.
  EXPECT_EQ(header[1], "\"Report Name\",\"(Tournament Name)\",\"\",\"\",\"\"");
  EXPECT_EQ(header[2], "\"12\"");
  // The three flags are page number, report date and show report number, in the order the reading
  // check below relies on.
  EXPECT_EQ(header[3], "1");
  EXPECT_EQ(header[4], "1");
  EXPECT_EQ(header[5], "1");
  for (std::size_t line = 6; line < 23; ++line) EXPECT_EQ(header[line], "\"\"") << line + 1;

  // Flags written by older versions as #TRUE# / #FALSE# read the same.
  {
    // Replaces the header file with its first six lines only, so the load must also accept one
    // without the seventeen empty lines.
    std::ofstream out(folder / "Best Ball.rr2", std::ios::binary);
    out << "\"Arial\",14,3\r\n\"A\",\"B\",\"C\",\"\",\"\"\r\n\"7\"\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n";
  }
  TeamResultsLayout read;
  loadLayout(folder.path(), "best ball", kLayoutExtension, read);
  EXPECT_EQ(read.fonts[0], (LayoutFont{"Arial", 14, 3}));
  EXPECT_EQ(read.headerTexts, (std::array<std::string, 3>{"A", "B", "C"}));
  EXPECT_EQ(read.reportNumber, "7");
  EXPECT_FALSE(read.pageNumber);
  EXPECT_TRUE(read.reportDate);
  EXPECT_FALSE(read.showReportNumber);
  // Comes from the rules file, which was left as saved.
  EXPECT_TRUE(read.verticalGridLines);
  EXPECT_EQ(read.NetScoresToUse(0, 90), "H12");
}

TEST(TeamResultsLayoutFileTest, ShortOrDamagedFileKeepsUnreadValues) {
  model::testing::TempFolder folder;
  {
    std::ofstream out(folder / "Short.rr1", std::ios::binary);
    // Stops after the first rule line. Q7 is no known score code, so that one value becomes NONE
    // while its neighbours on the line are kept.
    out << "\"Short one\"\r\n9,3\r\n\"S\",\"B\"\r\n\"13\",\"L12\",\"Q7\"\r\n";
  }
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  loadLayout(folder.path(), "Short", kLayoutExtension, layout);
  EXPECT_EQ(layout.description, "Short one");
  EXPECT_EQ(layout.HoleNumberUsed(), 9);
  EXPECT_EQ(layout.PlayersPerTeam(), 3);
  // The rule text is the ball selection option followed by the ball selection.
  EXPECT_EQ(layout.rule(), "SB");
  EXPECT_EQ(layout.ConsiderPlayers(0, 1), "13");
  EXPECT_EQ(layout.GrossScoresToUse(0, 1), "L12");
  EXPECT_EQ(layout.NetScoresToUse(0, 1), "NONE");
  EXPECT_EQ(layout.ConsiderPlayers(0, 2), "12345678");  // not in the file
  EXPECT_EQ(layout.fonts[2], (LayoutFont{"Arial", 10, 0}));
  EXPECT_EQ(layout.headerTexts[0], "Report Name");  // no header file
}

TEST(TeamResultsLayoutFileTest, NamesThatCannotBecomeFileNames) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Refused are empty names, double dots, separators, a final dot, control characters and
  // characters such as colon or star.
  for (const Case& c : {Case{"Spring Teams", true}, Case{"(Two Best Balls)", true}, Case{"", false}, Case{"..", false},
                        Case{"a..b", false}, Case{"..\\krdata\\x", false}, Case{"sub/name", false}, Case{"a:b", false},
                        Case{"what?", false}, Case{"star*", false}, Case{"pipe|", false}, Case{"ends.", false},
                        Case{std::string("tab\tname"), false}}) {
    EXPECT_EQ(isSafeLayoutName(c.name), c.safe) << c.name;
  }
  model::testing::TempFolder folder;
  EXPECT_FALSE(saveLayout(folder.path(), "../escape", kLayoutExtension, TeamResultsLayout::newLayout()));
  // The refused name must not leave a file in the parent folder either.
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.rr1"));
  // Leading blanks go before the cut to 38 characters; cutting first would leave only 36.
  EXPECT_EQ(layoutNameFromText("  " + std::string(50, 'x')), std::string(38, 'x'));
}

}  // namespace
}  // namespace kr::model::teamresults
