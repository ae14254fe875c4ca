/*
 * Runs the gross and net skins reports on a few players and reads the listing back from the
 * viewer's body grid. A test adds players, sets the T6 options for gross or the T7 options for
 * net, runs the report and checks names, scores, skin marks and colours. The net report plays on a
 * handicap basis of its own, so several tests also compare the shared tournament object with the
 * stored file after a finished, failed or cancelled run. The first player stands on grid row 2.
 */
#include "reports/standard/games/SkinsReports.h"

#include <map>
#include <stdexcept>

#include "ViewerFixture.h"
#include "reports/standard/ShippedLayouts.h"
#include "model/DataContext.h"
#include "reports/standard/viewer/ReportStyles.h"

namespace kr::reports::testing {
namespace {

// Grid colours keep red in the low byte, so 0x0000FF is red and not blue.
constexpr platform::GridColour kBrightGreen = 0x00FF00, kRed = 0x0000FF, kLightGreen = 0xC0FFC0;
// A front-nine hole is in column hole + 3 and a back-nine hole in column hole + 4, so 7 gives 10
// and 12 gives 16.
constexpr long kHole7 = 10, kHole12 = 16, kHandicapColumn = 25;

class SkinsReports : public ViewerFixture {
 protected:
  SkinsReports() { installShippedLayouts(data.context.dataFolder()); }

  // Flight A: Baker (a 2 on hole 7, 70) and Ames (a 3 there, 71); flight B: Cole (a 2 on
  // hole 12, 88) and Dunn (90). Every other hole is tied within its flight.
  void twoFlights() {
    // Ames is entered before Baker despite the higher total, 72 - 1 = 71 against 72 - 2 = 70, so
    // the expected order needs the report to sort.
    player("Ames", "A", 4, {{7, 3}});
    player("Baker", "A", 4, {{7, 2}});
    player("Cole", "B", 5, {{12, 2}});
    player("Dunn", "B", 5, {});
  }
  // score goes on every hole except those in others, which are pairs of hole and score. The flight
  // is set for all five rounds, handicap and card for round 1. Returns the record number for
  // data.read.
  long player(const std::string& name, const std::string& flight, int score,
              std::initializer_list<std::pair<int, int>> others, double handicap = 0) {
    return data.addPlayer(name, [&](model::PlayerClass& p) {
      for (int r = 1; r <= 5; ++r) p.SetTourFlight(flight, r);
      p.SetTourGrossHandicap(handicap, 1);
      model::testing::ScoringFixture::card(p, 1, score, others);
    });
  }
  void check(const char* name, bool on = true) { dialogs.options.setNumber(name, on ? 1 : 0); }
  void gross(bool skins, bool deuces) {
    check("T6Check3", skins);
    check("T6Check4", deuces);
    GrossSkinsReport(run);
  }
  platform::GridModel& body() { return viewer.BodyGrid(); }
  const platform::CellStyle& cell(long col, long row) { return body().style(col, row); }
  // What the tournament file holds now, read by a data context of its own.
  std::vector<float> fileSettings() {
    // A second context reads the record afresh, so the shared tournament object isn't compared
    // with itself.
    model::DataContext reader(data.context.dataFolder());
    reader.tournament().OpenTournamentControlFile(1);
    reader.tournament().GetRecord();
    return settingsOf(reader.tournament());
  }
  static std::vector<float> settingsOf(model::TournamentClass& t) {
    // The positions matter: index 1 is the adjustment the cancel test looks at. std::stof throws
    // on empty text, so both maxima must hold a number.
    return {t.TeeHandicapPercent(0, 1, 1), t.TeeHandicapAdjustment(0, 1, 1), t.TeeHandicapPercent(1, 2, 1),
            std::stof(t.HandicapMax(0)), std::stof(t.HandicapMax(1))};
  }
};

TEST_F(SkinsReports, SkinsAndDeucesOfEachFlightWithTheirLinesAndTheKey) {
  twoFlights();
  gross(true, true);
  // Entry i of the list is grid row i + 2: flight B starts on row 7 and the key takes rows 12 and
  // 13. An empty row stands before and after each skin line, and the positions in column 1 restart
  // with the flight.
  EXPECT_EQ(column(3),
            (std::vector<std::string>{"Baker, Pat", "Ames, Pat", "", "Baker, Pat (Hole: 7  Score:  2)", "", "Cole, Pat",
                                      "Dunn, Pat", "", "Cole, Pat (Hole: 12  Score:  2)", "", "Skins", "Deuces"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"1", "2", "", "", "", "1", "2", "", "", "", "", ""}));
  EXPECT_EQ(body().Text(kHole7, 2), "2*");
  EXPECT_EQ(body().Text(kHole7, 3), "3");
  EXPECT_EQ(body().Text(kHole12, 7), "2*");
  EXPECT_EQ(body().Text(24, 2), "70");
  for (long row : {2L, 7L}) EXPECT_EQ(cell(2, row).backColour, kNewFlightColour) << row;
  EXPECT_EQ(cell(2, 3).backColour, platform::kGridWhite);

  // A deuce that wins its skin: green, red text; its outline red on the front nine, black on the back.
  EXPECT_EQ(cell(kHole7, 2).backColour, kBrightGreen);
  EXPECT_EQ(cell(kHole7, 2).foreColour, kRed);
  EXPECT_TRUE(cell(kHole7, 2).font.bold);
  EXPECT_EQ(cell(kHole7, 2).left.colour, kRed);
  EXPECT_EQ(cell(kHole12, 7).backColour, kBrightGreen);
  EXPECT_EQ(cell(kHole12, 7).foreColour, kRed);
  EXPECT_EQ(cell(kHole12, 7).left.colour, platform::kGridBlack);
  EXPECT_EQ(cell(2, 12).backColour, kBrightGreen);
  EXPECT_EQ(cell(2, 13).backColour, kRed);
}

TEST_F(SkinsReports, AForfeitedHoleCountsAsItsStoredValueInBothGames) {
  // Hole 8: in flight A a forfeit and a tie at 4 (nobody wins), in flight B a forfeit, a 4 and a 3.
  player("Ames", "A", 5, {{8, 99}});
  player("Baker", "A", 5, {{8, 4}});
  player("Cole", "A", 5, {{8, 4}});
  player("Dunn", "B", 5, {{8, 99}});
  player("Eddy", "B", 5, {{8, 4}});
  player("Ford", "B", 5, {{8, 3}});
  constexpr long kHole8 = 11;
  check("T6Check3");
  // No handicaps are given, so both reports must find the same winner. In flight B the 3 beats the
  // 4 and the stored 99; in flight A the two 4s tie below the 99.
  for (bool net : {false, true}) {
    net ? NetSkinsReport(run) : GrossSkinsReport(run);
    std::vector<std::string> lines;
    std::map<std::string, std::string> hole8;
    // Players and skin lines share column 3; the text "(Hole:" tells them apart, and empty rows
    // are skipped.
    for (long row = 2; row <= body().dataRowCount(); ++row) {
      const std::string name = body().Text(3, row);
      if (name.find("(Hole:") != std::string::npos)
        lines.push_back(name);
      else if (!name.empty())
        hole8[name] = body().Text(kHole8, row);
    }
    EXPECT_EQ(lines, std::vector<std::string>{"Ford, Pat (Hole: 8  Score:  3)"}) << "net " << net;
    EXPECT_EQ(hole8["Ford, Pat"], "3*") << "net " << net;
    for (const char* name : {"Ames, Pat", "Baker, Pat", "Cole, Pat", "Dunn, Pat"})
      EXPECT_EQ(hole8[name].find('*'), std::string::npos) << name << " net " << net;
    if (!net) {
      EXPECT_EQ(hole8["Ames, Pat"], "F");
    }
  }
}

TEST_F(SkinsReports, BothHighlightsOffGiveAPlainListing) {
  twoFlights();
  gross(false, false);
  // Two empty rows, 4 and 5, separate the flights. The second takes the yellow, so Cole's row 6
  // stays white, while the first flight has its yellow on Baker's own row 2.
  EXPECT_EQ(column(3), (std::vector<std::string>{"Baker, Pat", "Ames, Pat", "", "", "Cole, Pat", "Dunn, Pat"}));
  EXPECT_EQ(cell(2, 5).backColour, kNewFlightColour) << "the empty yellow row before the next flight";
  EXPECT_EQ(cell(2, 6).backColour, platform::kGridWhite);
  EXPECT_EQ(body().Text(kHole7, 2), "2");
  EXPECT_EQ(cell(kHole7, 2).backColour, kNewFlightColour) << "only the flight's yellow, no deuce";
}

TEST_F(SkinsReports, DeucesAloneAreRedWithoutSkinLines) {
  twoFlights();
  gross(false, true);
  // The star marks a skin, so without skins the 2 stands alone, and its outline is black even on
  // the front nine.
  EXPECT_EQ(body().Text(kHole7, 2), "2");
  EXPECT_EQ(cell(kHole7, 2).backColour, kRed);
  EXPECT_EQ(cell(kHole7, 2).top.colour, platform::kGridBlack);
  EXPECT_EQ(column(3).size(), 6u) << "no key without skins";
}

TEST_F(SkinsReports, NineHoleRoundHidesTheBackNine) {
  twoFlights();
  data.tournament().SetRoundType(9);
  gross(true, false);
  // Columns 13 to 23 take in holes 10 to 18 and the column on either side of them; hole 9 in
  // column 12 and the total in column 24 stay.
  for (long col = 13; col <= 23; ++col) EXPECT_TRUE(body().ColHidden(col)) << col;
  EXPECT_FALSE(body().ColHidden(12));
  EXPECT_FALSE(body().ColHidden(24));
}

TEST_F(SkinsReports, NetBasisSharesOfHandicapAndFromTheLowest) {
  struct Case {
    // The percentage is 100 - 5 * index, so 2 gives 90 and 18 gives 10.
    int percentIndex;  // "100", "95", ... "10"
    bool fromLowest;
    std::vector<std::string> handicaps;  // of the players with 20, 10 and 17
  };
  // 90 percent of 17 is 15.3 and plays as 15. From the lowest, 10 is taken off all three players.
  const Case cases[] = {{0, false, {"20", "10", "17"}},
                        {2, false, {"18", "9", "15"}},  // 90 percent: 20 plays as 18
                        {0, true, {"10", "0", "7"}}};   // the lowest plays off 0, one 7 above off 7
  const long records[] = {player("Ames", "A", 5, {}, 20), player("Baker", "A", 5, {}, 10),
                          player("Cole", "A", 5, {}, 17)};
  for (const Case& c : cases) {
    dialogs.options.setNumber("T7List(0)", c.percentIndex);
    check("T7Check3", c.fromLowest);
    NetSkinsReport(run);
    std::vector<std::string> shown;
    // Looks the players up by name, because the report sorts its rows. A player who isn't listed
    // makes shown too short, and the comparison fails.
    for (long record : records) {
      for (long row = 2; row <= body().dataRowCount(); ++row)
        if (body().Text(3, row) == data.read(record).NameLF()) shown.push_back(body().Text(kHandicapColumn, row));
    }
    EXPECT_EQ(shown, c.handicaps) << c.percentIndex << " " << c.fromLowest;
    // The basis has to be put back after a report, or the next case would start from this one's
    // percentages.
    EXPECT_EQ(settingsOf(data.tournament()), fileSettings());
    EXPECT_EQ(data.read(records[0]).TourHandicap(), "20") << "nothing of the basis stays";
  }
}

TEST_F(SkinsReports, NetHoleScoresKeepThePerParMaximumAndTheSkinIsLightGreen) {
  data.editCourse([](model::CourseClass& course) { course.SetHolePar(1, 1, 3); });
  player("Ames", "A", 5, {}, 36);  // two strokes on every hole
  player("Baker", "A", 4, {{2, 3}}, 0);
  dialogs.options.setNumber("T7List(1)", 3);  // "1 Stroke" on par 3
  NetSkinsReport(run);
  ASSERT_EQ(body().Text(3, 2), "Ames, Pat");
  // Ames has gross 5 on every hole. Hole 1 allows one stroke and gives 4, a tie with Baker's 4.
  // Elsewhere two strokes give 3, which ties on hole 2 and beats Baker's 4 on hole 3.
  EXPECT_EQ(body().Text(4, 2), "4") << "gross 5 less the one stroke allowed";
  EXPECT_EQ(body().Text(5, 2), "3");
  EXPECT_EQ(body().Text(5, 3), "3") << "Baker's 3 on hole 2 ties";
  EXPECT_EQ(body().Text(6, 2), "3*");
  EXPECT_EQ(cell(6, 2).backColour, kLightGreen);
  // This is the gross total, 18 * 5 = 90, before any strokes come off.
  EXPECT_EQ(body().Text(26, 2), "90");
}

TEST_F(SkinsReports, AllowanceScaledBelowOnePercentPlaysAtOne) {
  // 10 percent of this 5 percent allowance is 0.5, which is raised to 1 percent; of handicap 100
  // that gives the 1 shown. The 5 must be back afterwards.
  data.tournament().SetTeeHandicapPercent(0, 1, 1, 5);
  player("Ames", "A", 5, {}, 100);
  dialogs.options.setNumber("T7List(0)", 18);  // 10 percent
  NetSkinsReport(run);
  EXPECT_EQ(body().Text(kHandicapColumn, 2), "1");
  EXPECT_EQ(data.tournament().TeeHandicapPercent(0, 1, 1), 5);
}

TEST_F(SkinsReports, ABuildStoppedMidWayLeavesTheSettingsAsTheFileHasThem) {
  player("Ames", "A", 5, {}, 20);
  player("Baker", "A", 5, {}, 10);
  dialogs.options.setNumber("T7List(0)", 2);
  dialogs.options.setNumber("T7List(5)", 5);
  check("T7Check3");
  // Makes the progress display throw during the build. The settings must be restored on this way
  // out too, or later reports would work with the changed ones.
  progress.failAtCount = 2;
  EXPECT_THROW(NetSkinsReport(run), std::runtime_error);
  EXPECT_EQ(settingsOf(data.tournament()), fileSettings());
  EXPECT_EQ(data.tournament().HandicapMax(0), "99.00");
}

TEST_F(SkinsReports, CancelledOptionsLeaveEverythingAlone) {
  player("Ames", "A", 5, {}, 20);
  dialogs.action = "Cancel";
  // Changed in memory but not saved. After the cancel the 3 must still be here, so nothing was
  // reloaded, and must be absent from the file, so nothing was written.
  data.tournament().SetTeeHandicapAdjustment(0, 1, 1, "3");
  NetSkinsReport(run);
  EXPECT_EQ(dialogs.panel, 7);
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 3);
  EXPECT_NE(fileSettings()[1], 3) << "cancelled before the record is saved";
  EXPECT_TRUE(viewer.controls().commandsEnabled);
}

}  // namespace
}  // namespace kr::reports::testing
