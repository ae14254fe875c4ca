/*
 * Checks how a picture file is loaded into a sheet: the size limit in rounded kilobytes, the copy
 * kept in the data folder and the name that copy gets. load queues the chosen file as the
 * prompter's answer and then calls PictureLoadInToGrid, which returns the name of the kept file,
 * or "X" when nothing was loaded. The chosen pictures lie in a temporary folder of their own,
 * apart from the one that receives the copies.
 */
#include "sheeteditor/PictureLoadSize.h"

#include "SheetFixture.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

TEST(PictureKilobytes, RoundsHalvesToEven) {
  // 154112 bytes are 150.5 KB and go down to 150, while 155136 are 151.5 and go up to 152. In the
  // same way 512 bytes give 0 and 1536 give 2.
  const std::pair<std::uintmax_t, long> cases[] = {{153600, 150}, {154112, 150}, {155000, 151}, {155136, 152},
                                                   {511, 0},      {512, 0},      {1536, 2}};
  for (const auto& [bytes, kilobytes] : cases) EXPECT_EQ(pictureKilobytes(bytes), kilobytes) << bytes;
}

namespace {

class PictureLoadSizeTest : public SheetFixture {
 protected:
  fs::path picture(std::string_view name, std::size_t bytes, char fill = 'p') {
    return source.write(name, std::string(bytes, fill));
  }
  std::string load(const fs::path& file, bool copy = true) {
    prompter.fileAnswers.push_back(file.string());
    return PictureLoadInToGrid(body(), folder.path(), 150, copy, prompter);
  }
  testing::TempFolder source;
};

}  // namespace

TEST_F(PictureLoadSizeTest, SizeLimitAfterRounding) {
  EXPECT_EQ(load(picture("exact.gif", 153600)), "exact.gif");
  // The limit is compared after rounding, so 150.5 KB still counts as 150 and passes.
  EXPECT_EQ(load(picture("half.gif", 154112)), "half.gif");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(load(picture("big.gif", 155000)), "X");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Picture too big");
  EXPECT_TRUE(
      prompter.messages[0].text.starts_with("This picture (151KB in size) is too big to load. Picture must be "
                                            "smaller than 150KB to load."));
  EXPECT_FALSE(fs::exists(folder / "big.gif"));
}

TEST_F(PictureLoadSizeTest, CancelLoadsNothing) {
  // No file name is the answer of a cancelled file dialog.
  prompter.fileAnswers.push_back(std::nullopt);
  EXPECT_EQ(PictureLoadInToGrid(body(), folder.path(), 150, true, prompter), "X");
  EXPECT_EQ(body().cellType(1, 1), platform::CellType::Edit);
}

TEST_F(PictureLoadSizeTest, CellShowsTheKeptCopyThatOutlivesTheOriginal) {
  select(platform::GridRange::block(2, 3, 4, 5));
  const fs::path original = picture("logo.gif", 100);
  EXPECT_EQ(load(original), "logo.gif");
  // With the original gone, the cell can only be showing the copy.
  fs::remove(original);
  const platform::CellStyle& cell = body().style(2, 3);
  EXPECT_EQ(cell.type, platform::CellType::Picture);
  EXPECT_FALSE(cell.pictureStretch);
  EXPECT_EQ(fs::path(cell.picture), fs::absolute(folder / "logo.gif"));
  EXPECT_TRUE(fs::exists(cell.picture));
}

TEST_F(PictureLoadSizeTest, DifferentFileOfTheSameNameIsNeverReplaced) {
  folder.write("logo.gif", "the site's own logo");
  EXPECT_EQ(load(picture("logo.gif", 100)), "logo-2.gif");
  EXPECT_EQ(testing::TempFolder::read(folder / "logo.gif"), "the site's own logo");
  EXPECT_EQ(load(picture("logo.gif", 100)), "logo-2.gif");  // the same picture again: its copy
  // Same name and same size but other bytes: the content decides, so this picture gets the next
  // number.
  EXPECT_EQ(load(picture("logo.gif", 100, 'q')), "logo-3.gif");
}

}  // namespace kr::sheeteditor
