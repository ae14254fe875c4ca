// What the transfer windows' lists show of their stored entries.
#include "transfer/ShownEntry.h"

#include <gtest/gtest.h>

#include "model/CourseListEntries.h"
#include "transfer/KRtoAVLists.h"

namespace kr::transfer {
namespace {

// Each stored entry is cut by the length of its code and then loses the blanks left at its end,
// while blanks inside the text stay.
TEST(ShownEntryTest, TheCodeAtTheRightEndAndTheBlanksBeforeItAreNotShown) {
  struct Case {
    std::string entry;
    std::size_t code;
    std::string shown;
  };
  // With a length of 0 the "2" of "Round #2" survives; "42" under kEventCode leaves an empty text.
  const Case cases[] = {
      {model::courseListEntry("Pine Valley East", 2), kCourseCode, "Pine Valley East"},
      {tournamentEntry("Spring Cup", "06/01/35", "X0001.K9C"), kTournamentFileCode, "Spring Cup   06/01/35"},
      {"Blue     70.1/125" + std::string(61, ' ') + "B4", kTeeCode, "Blue     70.1/125"},
      {"Event #3 scores 05/18/26" + std::string(40, ' ') + "003", kEventCode, "Event #3 scores 05/18/26"},
      {"Round #2", 0, "Round #2"},
      {"42", kEventCode, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(shownEntry(c.entry, c.code), c.shown) << c.entry;
}

}  // namespace
}  // namespace kr::transfer
