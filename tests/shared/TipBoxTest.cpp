/*
 * Feeds messages to a TipBox and checks what the user would have seen and what answer came back. A
 * ScriptedPrompter stands in for the screen: it records every box in tips and takes its replies
 * from tipAnswers. Setting the text is the step that shows a message, so type and title have to be
 * set before it. Titles silenced by a tick are remembered inside the box object, which is why each
 * test starts with a new one.
 */
#include "shared/TipBox.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

using kr::platform::ScriptedPrompter;
using kr::platform::TipAnswer;
using kr::shared::TipBox;

class TipBoxTest : public ::testing::Test {
 protected:
  // Shows one message and returns whether the user was asked.
  bool show(int type, const std::string& title, TipAnswer answer = {}) {
    // A message counts as asked when the prompter's record has grown. A silenced message leaves
    // its queued answer unused, so that answer is taken back below; otherwise it would reply to
    // the next message.
    const size_t before = prompter.tips.size();
    prompter.tipAnswers.push_back(answer);
    box.SetMessageType(type);
    box.SetMessageTitle(title);
    box.SetMessageText("Some text");
    const bool asked = prompter.tips.size() > before;
    if (!asked) prompter.tipAnswers.pop_back();
    return asked;
  }

  // Members are destroyed in reverse order, so the box goes first and the scope ends while the
  // prompter it refers to still exists.
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
  TipBox box;
};

TEST_F(TipBoxTest, WindowFollowsTheType) {
  struct Row {
    int type;
    const char* caption;
    const char* checkBox;
    bool question, modal, noButtons, onTop;
    int width;
  };
  // Types 2 and 11 are types 1 and 10 without the check box. Type 0 is the only one with buttons
  // that is not modal, and type -1 has no buttons and a narrower window.
  const Row rows[] = {
      {0, "Notice", "&Don't show this notice again.", false, false, false, false, 5535},
      {1, "Notice", "&Don't show this notice again.", false, true, false, true, 5535},
      {2, "Notice", "", false, true, false, true, 5535},
      {10, "Question", "&Don't ask this question again. (Yes will be assumed)", true, true, false, true, 5535},
      {11, "Question", "", true, true, false, true, 5535},
      {-1, "Notice", "", false, false, true, true, 4335},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Stops the test if nothing was shown, because back() on an empty list is undefined.
    ASSERT_TRUE(show(row.type, "Title " + std::to_string(row.type)));
    const auto& request = prompter.tips.back();
    EXPECT_EQ(request.caption, row.caption);
    EXPECT_EQ(request.checkBoxText, row.checkBox);
    EXPECT_EQ(request.question, row.question);
    EXPECT_EQ(request.modal, row.modal);
    EXPECT_EQ(request.noButtons, row.noButtons);
    EXPECT_EQ(request.onTop, row.onTop);
    EXPECT_EQ(request.widthTwips, row.width);
    EXPECT_EQ(request.title, "Title " + std::to_string(row.type));
    EXPECT_EQ(request.text, "Some text");
  }
}

TEST_F(TipBoxTest, OtherTypesShowNothing) {
  EXPECT_FALSE(show(5, "Anything"));
  EXPECT_FALSE(show(3, "Anything"));
  // The text can be read back even though no window appeared.
  EXPECT_EQ(box.MessageText(), "Some text");
}

TEST_F(TipBoxTest, ResultIsTheAnswer) {
  show(11, "Delete?", {"YES", false});
  EXPECT_EQ(box.ResultReturned(), "YES");
  // The same title is asked again because the first answer carried no tick.
  show(11, "Delete?", {"NO", false});
  EXPECT_EQ(box.ResultReturned(), "NO");
  show(1, "Saved", {"OK", false});
  EXPECT_EQ(box.ResultReturned(), "OK");
}

TEST_F(TipBoxTest, TickedNoticeIsSilencedForTheRun) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    // Each type gets its own title, so the tick of the first pass cannot silence the second.
    const std::string title = "Notice kind " + std::to_string(type);
    ASSERT_TRUE(show(type, title, {"OK", true}));
    EXPECT_FALSE(show(type, title));
    // The tick also holds for type -1, which has no check box of its own.
    EXPECT_FALSE(show(-1, title));
    // The always-shown notice still appears.
    EXPECT_TRUE(show(2, title));
  }
  // A silenced notice still ends its type: a text set next without a type is a type 0 notice.
  ASSERT_TRUE(show(1, "Silenced", {"OK", true}));
  ASSERT_FALSE(show(1, "Silenced"));
  box.SetMessageTitle("Another title");
  // The answer is queued by hand because show() would set a type, and this message must go out
  // without one.
  prompter.tipAnswers.push_back({});
  box.SetMessageText("Next");
  ASSERT_FALSE(prompter.tips.empty());
  EXPECT_EQ(prompter.tips.back().type, 0);
  // A new run (a new box) shows it again.
  TipBox fresh;
  fresh.SetMessageType(1);
  // The first box silenced this title in the loop above.
  fresh.SetMessageTitle("Notice kind 1");
  const size_t before = prompter.tips.size();
  fresh.SetMessageText("again");
  EXPECT_EQ(prompter.tips.size(), before + 1);
}

TEST_F(TipBoxTest, UntickedAnswerShowsAgain) {
  ASSERT_TRUE(show(1, "Reminder", {"OK", false}));
  EXPECT_TRUE(show(1, "Reminder"));
}

TEST_F(TipBoxTest, AnsweringAgainWithoutTickReleasesTheTitle) {
  ASSERT_TRUE(show(1, "Reminder", {"OK", true}));
  // The always-shown type has no check box, so its answer leaves the title unsilenced.
  ASSERT_TRUE(show(2, "Reminder"));
  EXPECT_TRUE(show(1, "Reminder"));
}

TEST_F(TipBoxTest, TitlesShareAnEntryByTheirFirstThirtyCharactersIgnoringCase) {
  const std::string base = "The roster file could not be r";  // 30 characters
  ASSERT_EQ(base.size(), 30u);
  // The two long titles differ only from character 31 on, so they share one entry. The last title
  // differs at character 30 and is therefore a different one.
  ASSERT_TRUE(show(1, base + "ead", {"OK", true}));
  EXPECT_FALSE(show(1, base + "ewritten"));
  EXPECT_FALSE(show(1, "THE ROSTER FILE COULD NOT BE R"));
  EXPECT_TRUE(show(1, "The roster file could not be X"));
}

TEST_F(TipBoxTest, SilencedQuestionAssumesYesOnlyForType10) {
  ASSERT_TRUE(show(10, "Recalculate?", {"NO", true}));
  EXPECT_EQ(box.ResultReturned(), "NO");
  EXPECT_FALSE(show(10, "Recalculate?"));
  // The tick was given together with NO, yet the silenced question returns YES: the tick is
  // remembered, not the answer.
  EXPECT_EQ(box.ResultReturned(), "YES");
  // Type 11 still asks under the title that type 10 silenced.
  ASSERT_TRUE(show(11, "Recalculate?", {"NO", false}));
  EXPECT_EQ(box.ResultReturned(), "NO");
  EXPECT_EQ(prompter.tips.back().caption, "Question");
}

TEST_F(TipBoxTest, SilencedNoticeNeverAnswersAQuestionOfTheSameTitle) {
  ASSERT_TRUE(show(1, "Teams", {"OK", true}));
  // Notices and questions keep separate entries, so this unticked answer does not release the
  // notice as an unticked notice of that title would.
  EXPECT_TRUE(show(10, "Teams", {"NO", false}));
  EXPECT_EQ(box.ResultReturned(), "NO");
  // The notice stays silenced after the question was answered.
  EXPECT_FALSE(show(1, "Teams"));
}

TEST_F(TipBoxTest, SilencedQuestionNeverHidesANoticeOfTheSameTitle) {
  ASSERT_TRUE(show(10, "Flights", {"YES", true}));
  EXPECT_TRUE(show(1, "Flights"));
  EXPECT_FALSE(show(10, "Flights"));
}

TEST_F(TipBoxTest, ModelessNoticeIsRememberedWhenAnswered) {
  ASSERT_TRUE(show(0, "Background", {"OK", true}));
  EXPECT_FALSE(show(0, "Background"));
}

}  // namespace
