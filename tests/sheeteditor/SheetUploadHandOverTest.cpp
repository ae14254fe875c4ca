/*
 * Checks the hand-over of a sheet to the upload program: the sheet is first written as a set of
 * working files in the program folder's XML folder, and then the program is started with one
 * argument that tells who calls and what to upload. Starting is replaced by a function that keeps
 * the request and returns a chosen result, so no program runs. The document itself must come out
 * of this unchanged.
 */
#include "sheeteditor/SheetUploadHandOver.h"

#include "SheetFixture.h"
#include "shared/XMLClass.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using platform::ProgramStart;

namespace {

class SheetUploadHandOverTest : public SheetFixture {
 protected:
  SheetUploadHandOverTest() { fs::create_directories(programFolder); }

  // The parameter is the result the pretended start reports; false plays the part of a program
  // that cannot be started.
  bool handOver(bool started = true) {
    return handOverForUpload(document, programFolder, {"KR", "01234"}, [&](const ProgramStart& start) {
      starts.push_back(start);
      return started;
    });
  }
  fs::path working(std::string_view extension) const {
    return programFolder / "XML" / ("working" + std::string(extension));
  }

  // Must stay declared before programFolder, whose initial value is built from it.
  testing::TempFolder programRoot;
  fs::path programFolder = programRoot / "program";
  std::vector<ProgramStart> starts;
};

}  // namespace

TEST(UploadArguments, NameKindAndCallerMakeOneArgument) {
  // Colons separate the parts, and the name comes last. An empty name leaves the closing colon in
  // place.
  EXPECT_EQ(uploadArguments({"KR", "01234"}, false, "Weekly Results"),
            "KR:01234:tarvishupload:Document:Weekly Results");
  EXPECT_EQ(uploadArguments({"KR", "01234"}, true, "Notes"), "KR:01234:tarvishupload:Text:Notes");
  EXPECT_EQ(uploadArguments({"PN", "7"}, false, ""), "PN:7:tarvishupload:Document:");
}

TEST_F(SheetUploadHandOverTest, GridSheetIsWrittenAndTheUploadStartedWithoutTouchingTheSheetsState) {
  body().SetText(1, 1, "Gross");
  document.SetChanged(true);
  document.UndoStep(SheetUndo::kRecord, "Typing");
  ASSERT_TRUE(handOver());
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].windowsName, "VELMORATOWEB.EXE");
  EXPECT_EQ(starts[0].arguments, "KR:01234:tarvishupload:Document:");  // the blank template has no name
  for (std::string_view extension : {".webs", ".ssh", ".sst", ".ssb", ".ssf"})
    EXPECT_TRUE(fs::exists(working(extension)));
  EXPECT_FALSE(fs::exists(working(".txt")));
  // Writing the files is not a save by the user: the changed mark, the undo history, the column
  // headers and the document's own file name have to stay as they were.
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(undoCaption(), "Typing");
  EXPECT_TRUE(body().DisplayColHeaders());
  EXPECT_EQ(document.GetFileNameNoPath(), "BlankSS");
}

TEST_F(SheetUploadHandOverTest, TextSheetGoesAsTextWithItsTextFile) {
  document.SetFileTypeIsWhat(1);
  document.setText("Notes of the week");
  ASSERT_TRUE(handOver());
  EXPECT_EQ(starts.at(0).arguments, "KR:01234:tarvishupload:Text:");
  // The text file ends with a line break that the sheet's text does not have.
  EXPECT_EQ(testing::TempFolder::read(working(".txt")), "Notes of the week\r\n");
  shared::XMLClass record;
  ASSERT_TRUE(record.OpenFile(working(".webs")));
  EXPECT_EQ(record.data("*", "type"), "Text");
}

TEST_F(SheetUploadHandOverTest, MissingProgramIsToldAndTheFilesStay) {
  EXPECT_FALSE(handOver(false));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "VelmoraToWeb not available, reinstall software.");
  // The files are written before the start is tried and are not removed when it fails.
  EXPECT_TRUE(fs::exists(working(".webs")));
}

TEST_F(SheetUploadHandOverTest, FailedWriteStartsNothing) {
  // A plain file takes the name of the XML folder, so the working files cannot be written. The
  // program must then not be started, as it would find nothing to upload.
  programRoot.write("program/XML", "a file where the folder should be");
  EXPECT_FALSE(handOver());
  EXPECT_TRUE(starts.empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("was not sent"), std::string::npos);
}

}  // namespace kr::sheeteditor
