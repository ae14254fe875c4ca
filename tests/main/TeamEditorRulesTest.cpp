/*
 * Follows a tee time between the three typed parts, its text, the fraction of a day and the saved
 * team record. Typed parts are clamped before they become a text or a fraction, and a stored
 * fraction is split into parts again for display. The last test saves a team through saveTeam and
 * rereads it, since the parts shown carry no seconds and writing them back unasked would lose
 * some.
 */
#include "main/editors/TeamEditorRules.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/TeamClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(TeamEditorRules, TeeTimePartsAreKeptInRange) {
  struct Case {
    const char* typed;
    const char* hour;
    const char* minute;
  };
  for (const Case& c : {Case{"13", "12", "13"}, Case{"0", "01", "00"}, Case{"1", "01", "01"}, Case{"7", "07", "07"},
                        Case{"12", "12", "12"}, Case{"75", "12", "59"}, Case{"59", "12", "59"}, Case{"", "01", "00"},
                        Case{"-5", "01", "00"}}) {
    // Hours are held to 1 to 12 and minutes to 0 to 59, both as two digits. An empty text counts
    // as 0, so it gives hour 01 but minute 00.
    EXPECT_EQ(clampTeeHour(c.typed), c.hour) << c.typed;
    EXPECT_EQ(clampTeeMinute(c.typed), c.minute) << c.typed;
  }
}

TEST(TeamEditorRules, TheTeeTimeIsStoredAsAFractionOfADay) {
  struct Case {
    TeeTimeParts parts;
    const char* text;
    double hours;  // after midnight
  };
  const Case cases[] = {
      {{"07", "30", "PM"}, "07:30 PM", 19.5},      {{"07", "30", "AM"}, "07:30 AM", 7.5},
      {{"12", "15", "AM"}, "12:15 AM", 0.25},      {{"12", "00", "PM"}, "12:00 PM", 12},
      {{"13", "75", "AM"}, "12:59 AM", 59 / 60.0}, {{"00", "00", "PM"}, "01:00 PM", 13},
  };
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::TeamClass& team = context.team();
  team.OpenTeamFile(1);
  team.BlankTeamRecord();
  for (const Case& c : cases) {
    EXPECT_EQ(teeTimeText(c.parts), c.text);
    // 07:30 PM is 19.5 hours after midnight, or 0.8125 of a day. Hour 12 counts as 0 before AM or
    // PM is applied, so 12:15 AM is 0.25 hours and 12:00 PM is 12. The parts 13 and 75 are clamped
    // first and give 12:59 AM.
    EXPECT_NEAR(teeTimeFraction(c.parts), c.hours / 24, 1e-12) << c.text;
    // The team record takes the text as the same time.
    team.SetTeeTimeValue(teeTimeText(c.parts));
    // The tolerance of 1e-6 day is less than a tenth of a second, well below the minute that is
    // shown.
    EXPECT_NEAR(team.TeeTimeValue(), c.hours / 24, 1e-6) << c.text;
    const TeeTimeParts shown = teeTimePartsOf(team.TeeTimeValue());
    EXPECT_EQ(teeTimeText(shown), c.text);
  }
}

TEST(TeamEditorRules, AStoredTeeTimeIsShownAsTheSheetShowsIt) {
  struct Case {
    float value;
    TeeTimeParts shown;
  };
  // Minutes are cut off, not rounded: 0.3333 of a day is about 07:59:57 and shows as 07:59. The
  // whole part of a value is ignored, so 1.5 shows as noon.
  const Case cases[] = {
      {8.0F / 24, {"08", "00", "AM"}}, {0.3333F, {"07", "59", "AM"}},     {0.75F, {"06", "00", "PM"}},
      {0.0F, {"12", "00", "AM"}},      {12.25F / 24, {"12", "15", "PM"}}, {11.999F / 24, {"11", "59", "AM"}},
      {1.5F, {"12", "00", "PM"}},  // a day number before the time
  };
  for (const Case& c : cases) EXPECT_EQ(teeTimePartsOf(c.value), c.shown) << c.value;
}

TEST(TeamEditorRules, OnlyPartsThatDifferFromThoseShownAreAnEditedTeeTime) {
  const TeeTimeParts shown{"08", "00", "AM"};
  struct Case {
    TeeTimeParts typed;
    bool edited;
  };
  // Typing 8 and 0 for 08 and 00 is no edit, because the parts are compared by the time they mean.
  for (const Case& c : {Case{{"08", "00", "AM"}, false}, Case{{"8", "0", "AM"}, false}, Case{{"08", "00", "PM"}, true},
                        Case{{"09", "00", "AM"}, true}, Case{{"08", "01", "AM"}, true}, Case{{"08", "00", ""}, true}})
    EXPECT_EQ(teeTimeEdited(shown, c.typed), c.edited) << c.typed.hour << ":" << c.typed.minute << " " << c.typed.ampm;
}

// OK saves the team's texts; the tee time read to the second stays unless its parts were
// edited.
TEST(TeamEditorRules, OkSavesTheTeamAndAnEditedTeeTimeOnly) {
  const double stored = 8.0 / 24 + 20.0 / 86400;  // 08:00:20 AM
  struct Case {
    TeeTimeParts typed;
    double saved;
  };
  for (const Case& c :
       {Case{{"08", "00", "AM"}, stored}, Case{{"08", "00", "PM"}, 20.0 / 24}, Case{{"09", "15", "AM"}, 9.25 / 24}}) {
    kr::testing::TempFolder folder;
    model::DataContext context{folder.path()};
    model::TeamClass& team = context.team();
    team.OpenTeamFile(1);
    team.BlankTeamRecord();
    team.SetTeeTimeValue("08:00:20 AM");
    team.SaveRecord(3);
    // These parts lose the 20 seconds, so saveTeam needs them beside the typed ones to see whether
    // the user changed anything.
    const TeeTimeParts shown = teeTimePartsOf(team.TeeTimeValue());
    saveTeam(team, 3, {"Eagles", "Acme", "B", shown, c.typed, "10", "12", "14"});

    // Blanking the record in memory ensures that the values checked below come from the file.
    team.BlankTeamRecord();
    team.GetRecord(3);
    const std::string what = c.typed.hour + ":" + c.typed.minute + " " + c.typed.ampm;
    // Twenty seconds are about 0.00023 of a day, so this tolerance would notice if an unedited
    // time had been cut to 08:00:00.
    EXPECT_NEAR(team.TeeTimeValue(), c.saved, 1e-6) << what;
    const std::pair<std::string, std::string> texts[] = {{team.TeamName(), "Eagles"}, {team.Sponsor(), "Acme"},
                                                         {team.Flight(), "B"},        {team.TeeStartHole(), "10"},
                                                         {team.Cart1(), "12"},        {team.Cart2(), "14"}};
    for (const auto& [saved, typed] : texts) EXPECT_EQ(saved, typed) << what;
  }
}

}  // namespace
}  // namespace kr::main
