// The settings files of the transfer windows.
#include "transfer/TransferSettings.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::transfer {
namespace {

using kr::testing::TempFolder;

// The controls of a window as plain values, bound in the window's file order.
struct Window {
  // Numbers and texts each get one place per control, whatever its kind, so a single index serves
  // both and the places of the other kind stay unused. Only a window with a grid gets cells.
  explicit Window(std::string_view name, int gridRows = 15) : controls(savedControls(name)) {
    for (const SavedControl& c : controls) {
      if (c.kind == SettingKind::GridColumn2) cells.resize(static_cast<std::size_t>(gridRows));
    }
    numbers.resize(controls.size());
    texts.resize(controls.size());
  }
  // The order of this list is the order of the file's lines, and a grid adds one binding for each
  // row. The bindings hold `this` and an index, so the window must outlive them and must not be
  // moved.
  std::vector<SettingBinding> bindings() {
    std::vector<SettingBinding> list;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      switch (controls[i].kind) {
        case SettingKind::Text:
          list.push_back(SettingBinding::ofText([this, i] { return texts[i]; },
                                                [this, i](const std::string& t) { texts[i] = t; }));
          break;
        case SettingKind::GridColumn2:
          for (std::size_t r = 0; r < cells.size(); ++r)
            list.push_back(SettingBinding::ofText([this, r] { return cells[r]; },
                                                  [this, r](const std::string& t) { cells[r] = t; }));
          break;
        default:
          // A list of three entries refuses an index past its end.
          list.push_back(SettingBinding::ofNumber([this, i] { return numbers[i]; },
                                                  [this, i](std::int64_t n) {
                                                    // A refused index is dropped without a sign to the
                                                    // caller, and the old number stays.
                                                    if (controls[i].kind != SettingKind::Index || n < 3) numbers[i] = n;
                                                  }));
      }
    }
    return list;
  }

  const std::vector<SavedControl>& controls;
  std::vector<std::int64_t> numbers;
  std::vector<std::string> texts;
  std::vector<std::string> cells;
};

// Five single controls and the 15 grid rows make the twenty lines. Numbers are written bare and
// texts in quotes, which keeps the comma of "Club, North" inside one value.
TEST(TransferSettingsTest, ClosingAVtoKRWritesItsTwentyLines) {
  TempFolder folder;
  Window window("AVtoKR");
  window.numbers = {1, 0, 0, 0, -1, 0};
  window.texts = {"", "", "Members", "Club, North", "", ""};
  window.cells[0] = "1";
  window.cells[14] = "Last";
  ASSERT_TRUE(SaveSettings(settingsFile(folder.path(), "AVtoKR"), window.bindings()));
  std::string expected = "1\r\n0\r\n\"Members\"\r\n\"Club, North\"\r\n-1\r\n\"1\"\r\n";
  for (int i = 0; i < 13; ++i) expected += "\"\"\r\n";
  expected += "\"Last\"\r\n";
  EXPECT_EQ(TempFolder::read(folder / "AVtoKR.DAT"), expected);

  Window loaded("AVtoKR");
  // The name in lower case still finds AVtoKR.DAT.
  LoadSettings(settingsFile(folder.path(), "avtokr"), loaded.bindings());
  EXPECT_EQ(loaded.texts[3], "Club, North");
  EXPECT_EQ(loaded.numbers[4], -1);
  EXPECT_EQ(loaded.cells, window.cells);
}

// A line break inside the quotes must not end the value; otherwise the roster name and the list
// index after it would be read from the wrong place.
TEST(TransferSettingsTest, AMessageWithAQuoteAndTwoLinesComesBackAsItWas) {
  TempFolder folder;
  Window window("PNtoAV");
  window.texts[0] = "Posted \"Spring\" scores\r\nsecond line";
  window.texts[1] = "CLUB";
  window.numbers[2] = 2;
  ASSERT_TRUE(SaveSettings(folder / "PNtoAV.DAT", window.bindings()));
  Window loaded("PNtoAV");
  LoadSettings(folder / "PNtoAV.DAT", loaded.bindings());
  EXPECT_EQ(loaded.texts[0], window.texts[0]);
  EXPECT_EQ(loaded.texts[1], "CLUB");
  EXPECT_EQ(loaded.numbers[2], 2);
}

TEST(TransferSettingsTest, MissingShortAndRefusedValuesTakeTheLastValueOfTheirKind) {
  TempFolder folder;
  Window missing("PNtoKR");
  // Every control starts with something other than its empty value where it matters, so the checks
  // show that loading replaced it. With no file nothing has been read yet, and the last values are
  // "" and 0.
  missing.texts = {"a", "b", "c", "", "", ""};
  missing.numbers = {0, 0, 0, 5, 5, 2};
  LoadSettings(folder / "PNtoKR.DAT", missing.bindings());
  EXPECT_EQ(missing.texts, (std::vector<std::string>(6, "")));
  EXPECT_EQ(missing.numbers, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0}));

  // An older layout: the league list is not there, so it gets the last number read (1).
  folder.write("PNtoKR.DAT", "\"LEAGUE\"\r\n\"Members\"\r\n\"note\"\r\n0\r\n1\r\n");
  Window shorter("PNtoKR");
  LoadSettings(folder / "PNtoKR.DAT", shorter.bindings());
  EXPECT_EQ(shorter.texts[0], "LEAGUE");
  EXPECT_EQ(shorter.numbers[4], 1);
  // The file ends after the numbers 0 and 1, so the sixth control takes the 1 again.
  EXPECT_EQ(shorter.numbers[5], 1);

  // An index past the list's end leaves the list as it was.
  folder.write("PNtoKR.DAT", "\"L\"\r\n\"T\"\r\n\"M\"\r\n0\r\n0\r\n7\r\n");
  Window refused("PNtoKR");
  refused.numbers[5] = 2;
  LoadSettings(folder / "PNtoKR.DAT", refused.bindings());
  // The 7 was read, but the list of three refused it, so the earlier 2 remains.
  EXPECT_EQ(refused.numbers[5], 2);
}

TEST(TransferSettingsTest, AFileThatCannotBeWrittenIsSkipped) {
  TempFolder folder;
  // The folder has something in it, so it cannot simply be replaced by a file. The second attempt
  // below fails because its parent folder does not exist.
  std::filesystem::create_directories(folder / "KRtoAV.DAT" / "inside");  // a folder where the file belongs
  Window window("KRtoAV");
  EXPECT_FALSE(SaveSettings(folder / "KRtoAV.DAT", window.bindings()));
  EXPECT_FALSE(SaveSettings(folder / "missing" / "KRtoAV.DAT", window.bindings()));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "KRtoAV.DAT" / "inside"));
}

TEST(TransferSettingsTest, EachWindowListsItsControlsInFileOrder) {
  const struct {
    // `lines` counts controls, not lines of the file: AVtoKR has 6 here but writes twenty, as its
    // grid is one control.
    const char* window;
    std::size_t lines;
    const char* first;
    const char* last;
  } cases[] = {{"AVtoKR", 6, "Convert9Hcpto18Hcp", "Grid1"},
               {"KRtoAV", 18, "FirstTimeLoaded", "TCheck"},
               {"PNtoKR", 6, "LeagueRoster", "LeagueList"},
               {"PNtoAV", 5, "Message", "LeagueList"}};
  for (const auto& c : cases) {
    const auto& controls = savedControls(c.window);
    ASSERT_EQ(controls.size(), c.lines) << c.window;
    EXPECT_EQ(controls.front().name, c.first);
    EXPECT_EQ(controls.back().name, c.last);
  }
  EXPECT_EQ(savedControls("KRtoAV")[4].element, 5);  // LTeeCombo(5) comes first of the tees
  // A name without a settings list gives an empty list, not an error.
  EXPECT_TRUE(savedControls("AVtoPN").empty());
}

}  // namespace
}  // namespace kr::transfer
