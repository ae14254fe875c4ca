// The recalculation of every golfer of the rosters on the web: new index and handicap texts,
// score marks, counters, the library's ratings, and the marks of a failed calculation.
#include "online/handicap/HandicapRecalculation.h"

#include "online/handicap/HandicapFixture.h"

namespace kr::online::testing {
namespace {

const double kRevision = 46203;  // 2026-06-30

class HandicapRecalculationTest : public HandicapFixture {
 protected:
  HandicapRecalculationTest() {
    // Home course 1 with tee 2 for both sexes: the index of a man is turned into a handicap with
    // slope 121.
    header.setInteger(services::AVRosterHeaderRecord::HomeCourse, 1);
    header.setInteger(services::AVRosterHeaderRecord::HomeTees, 2, 0);
    header.setInteger(services::AVRosterHeaderRecord::HomeTees, 2, 1);
    header.setLong(services::AVRosterHeaderRecord::Options, 1 << 3);
  }
  // Scores of the given differentials on an away course of rating 72 and slope 113, newest
  // first, a day apart from the revision date back.
  static std::vector<RecordBuffer> scores(const std::vector<int>& differentials) {
    std::vector<RecordBuffer> list;
    // The size before the push is the number of days back, so the first score falls on the
    // revision date. An adjusted score of 72 + d on rating 72 and slope 113 has the differential
    // d.
    for (int d : differentials) list.push_back(scoreEntry(kRevision - static_cast<double>(list.size()), 72 + d));
    // Course 0 refers to no course of the library, so the entry keeps its own rating and slope.
    for (RecordBuffer& s : list) s.setInteger(services::AVScoreEntry::Course, 0);
    return list;
  }
  void recalculate() {
    // The files are written before the run, so golfers and scores must be complete by now. Changes
    // to the buffers after this call describe the expected outcome and do not reach the disk.
    writeFiles();
    HandicapRecalculation recalculation(files, avdata());
    EXPECT_TRUE(recalculation.CalculatePlayerHandicaps(kRevision));
    // The run moves the adjustment date to the revision; the buffer follows it so that expectFiles
    // can compare the header too.
    header.setDate(services::AVRosterHeaderRecord::AdjustmentDate, kRevision);
  }
  // Sets the flags of golfer n's entries and the counters as the recalculation leaves them.
  void expectScores(int n, const std::vector<int>& flags) {
    RecordBuffer& list = lists[static_cast<std::size_t>(n - 1)];
    for (std::size_t k = 0; k < flags.size(); ++k) {
      RecordBuffer e = services::ScoreEntryAt(list, static_cast<int>(k + 1));
      // Replaces the whole flag byte, so a test has to name the bits that survive as well as the
      // new ones.
      e.setByte(services::AVScoreEntry::Flags, static_cast<std::uint8_t>(flags[k]));
      services::SetScoreEntryAt(list, static_cast<int>(k + 1), e);
    }
    const auto count = static_cast<std::int16_t>(flags.size());
    RecordBuffer& g = golfers[static_cast<std::size_t>(n - 1)];
    // The scores are from the last days of June, after the season date of 1 January and the
    // previous adjustment date of 1 April, so both of those counters take in all of them.
    g.setInteger(services::AVGolferRecord::SeasonCount, count);
    g.setInteger(services::AVGolferRecord::AdjustmentCount, 0);  // none after the new adjustment date
    g.setInteger(services::AVGolferRecord::PreviousAdjustmentCount, count);
  }
};

TEST_F(HandicapRecalculationTest, AGolferGetsHisIndexHandicapAndScoreMarks) {
  addGolfer();
  // The second score is the lowest of the five and alone makes the index: 8.0 x 0.96 = 7.68, cut
  // to 7.6.
  std::vector<RecordBuffer> list = scores({10, 8, 12, 9, 11});
  // A score on tee 2 of course 1 with an old rating takes the library's.
  list[4].setInteger(services::AVScoreEntry::Course, 1);
  list[4].setByte(services::AVScoreEntry::Tee, 2);
  list[4].setSingle(services::AVScoreEntry::Rating, 69.0F);
  list[4].setByte(services::AVScoreEntry::Slope, 110);
  // Bit 1 is an old mark of use and must go, while bit 2 must stay.
  list[4].setByte(services::AVScoreEntry::Flags, 1 + 2);
  giveScores(1, list);
  recalculate();

  RecordBuffer& g = golfers[0];
  g.setByte(services::AVGolferRecord::IndexChanged, 1);
  g.setSingle(services::AVGolferRecord::Index, 7.6F);  // 8.0 x 0.96
  // The texts have fixed widths, five characters for the index and six for the handicap,
  // right-aligned with the last place kept for a letter.
  g.setText(services::AVGolferRecord::IndexText, " 7.6 ");
  g.setSingle(services::AVGolferRecord::Handicap, 8);  // 7.6 x 121 / 113
  g.setText(services::AVGolferRecord::HandicapText, "    8 ");
  RecordBuffer fifth = services::ScoreEntryAt(lists[0], 5);
  fifth.setSingle(services::AVScoreEntry::Rating, 70.1F);
  fifth.setByte(services::AVScoreEntry::Slope, 121);
  services::SetScoreEntryAt(lists[0], 5, fifth);
  // 128 marks a considered score and 1 a used one, so the second entry has 129. The fifth loses
  // its old 1, keeps its 2 and gains 128.
  expectScores(1, {128, 129, 128, 128, 128 + 2});
  expectFiles();
}

TEST_F(HandicapRecalculationTest, AFailedCalculationMarksTheStoredIndex) {
  struct Case {
    int mode;
    const char* indexText;
    float index;
    const char* indexAfter;
    const char* handicapAfter;
    float handicap;
  };
  // Two scores are too few, so the stored index stays and the last character of its text becomes a
  // star, replacing even an N. The handicap is worked out again from that index: 25.0 x 121 / 113
  // = 26.8 gives 27. A blank index text gives 40 with just the star as text. In mode 100 the
  // handicap is not touched.
  const Case cases[] = {
      {1, "     ", 0, "    *", "     *", 40},     {1, "12.3 ", 12.3F, "12.3*", "   13*", 13},  // 12.3 x 121 / 113
      {1, "25.0N", 25.0F, "25.0*", "   27*", 27}, {1, " 9.9*", 9.9F, " 9.9*", "   11*", 11},
      {100, "12.3 ", 12.3F, "12.3*", "keep", 0},
  };
  for (const Case& c : cases) {
    // Each case starts with a single golfer, so golfer 1 is the one that was just added.
    golfers.clear();
    lists.clear();
    header.setByte(services::AVRosterHeaderRecord::CalculationMode, static_cast<std::uint8_t>(c.mode));
    RecordBuffer& g = addGolfer();
    g.setText(services::AVGolferRecord::IndexText, c.indexText);
    g.setSingle(services::AVGolferRecord::Index, c.index);
    std::vector<RecordBuffer> list = scores({10, 11});
    list[0].setByte(services::AVScoreEntry::Flags, 1 + 128);
    giveScores(1, list);
    // These values come from the byte pattern of addGolfer and are kept for the case that expects
    // no change.
    const std::string handicapBefore = g.text(services::AVGolferRecord::HandicapText);
    const float handicapValueBefore = g.single(services::AVGolferRecord::Handicap);
    recalculate();
    g.setText(services::AVGolferRecord::IndexText, c.indexAfter);
    g.setText(services::AVGolferRecord::HandicapText,
              std::string(c.handicapAfter) == "keep" ? handicapBefore : c.handicapAfter);
    g.setSingle(services::AVGolferRecord::Handicap,
                std::string(c.handicapAfter) == "keep" ? handicapValueBefore : c.handicap);
    // The failed run takes the old mark of use from the first score but keeps its 128, and the
    // second score gets no mark at all.
    expectScores(1, {128, 0});
    SCOPED_TRACE(c.indexText);
    expectFiles();
  }
}

TEST_F(HandicapRecalculationTest, ANineHoleIndexPastTheLimitKeepsItsFirstFiveCharacters) {
  header.setByte(services::AVRosterHeaderRecord::Holes, 9);
  header.setSingle(services::AVRosterHeaderRecord::MaxIndex, 30.0F, 0);
  addGolfer();
  giveScores(1, scores({27, 30, 31, 32, 33}));  // 27 x 0.96 = 25.92
  recalculate();
  RecordBuffer& g = golfers[0];
  g.setByte(services::AVGolferRecord::IndexChanged, 1);
  g.setSingle(services::AVGolferRecord::Index, 25.9F);
  // The full text would be 25.9NL, six characters, but the field holds five and loses the L. The
  // handicap text has room for six and keeps both letters.
  g.setText(services::AVGolferRecord::IndexText, "25.9N");
  g.setSingle(services::AVGolferRecord::Handicap, 28);  // 25.9 x 121 / 113 = 27.7
  g.setText(services::AVGolferRecord::HandicapText, "  28NL");
  expectScores(1, {129, 128, 128, 128, 128});
  expectFiles();
}

TEST_F(HandicapRecalculationTest, RostersNotOnTheWebAreLeftAsTheyAre) {
  header.setInteger(services::AVRosterHeaderRecord::OnWeb, 0);
  addGolfer();
  // The same scores give an index of 7.6 on a roster that is on the web.
  giveScores(1, scores({10, 8, 12, 9, 11}));
  // The helper recalculate is not used here, since it would move the adjustment date in the
  // buffer, and this header must stay as written.
  writeFiles();
  HandicapRecalculation recalculation(files, avdata());
  // Leaving out a roster is no failure: the call still returns true.
  EXPECT_TRUE(recalculation.CalculatePlayerHandicaps(kRevision));
  expectFiles();
}

}  // namespace
}  // namespace kr::online::testing
