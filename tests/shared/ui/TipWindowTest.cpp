/*
 * Checks the tip window by itself and the prompter that shows it. requestOf lets a TipBox raise
 * its tip against a recording prompter and takes the request from there, so the tests work with
 * the requests TipBox really makes. The window tests set a request, show the window and find its
 * controls by object name. The prompter tests answer the tip, either from a timer inside the modal
 * call or after the modeless call has returned.
 */
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/TipWindow.h"
#include "shared/TipBox.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using kr::platform::QtPrompter;
using kr::platform::ScriptedPrompter;
using kr::platform::TipAnswer;
using kr::platform::TipRequest;
using kr::platform::TipWindow;
using kr::shared::TipBox;

// The request TipBox makes for a type.
TipRequest requestOf(int type) {
  ScriptedPrompter recorder;
  ScriptedPrompter::Scope scope(recorder);
  TipBox box;
  box.SetMessageType(type);
  box.SetMessageTitle("Handicaps");
  // There is no separate call to show the tip: setting the properties raises it, so the text is
  // set last.
  box.SetMessageText("Line one\nLine two");
  return recorder.tips.at(0);
}

QPushButton* button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }

TEST(TipWindow, LaidOutPerType) {
  struct Row {
    int type;
    const char* caption;
    const char* checkBox;  // "" when hidden
    bool ok, yesNo;
    int width;
  };
  // Types 0 and 1 have OK and the check box, and 2 has OK alone; 10 and 11 are the same pair with
  // Yes and No. Type -1 gets no button at all and a narrower window.
  const Row rows[] = {
      {0, "Notice", "&Don't show this notice again.", true, false, 369},
      {1, "Notice", "&Don't show this notice again.", true, false, 369},
      {2, "Notice", "", true, false, 369},
      {10, "Question", "&Don't ask this question again. (Yes will be assumed)", false, true, 369},
      {11, "Question", "", false, true, 369},
      {-1, "Notice", "", false, false, 289},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    TipWindow window;
    window.setRequest(requestOf(row.type));
    // isVisible is true for a control only while its window is shown, so this has to come before
    // the checks.
    window.show();
    EXPECT_EQ(window.windowTitle(), row.caption);
    EXPECT_EQ(window.findChild<QLabel*>("Title")->text(), "Handicaps");
    EXPECT_TRUE(window.windowFlags() & Qt::Tool);
    // Of these types only 0, the modeless one, may fall behind other windows.
    EXPECT_EQ(bool(window.windowFlags() & Qt::WindowStaysOnTopHint), row.type != 0);
    auto* check = window.findChild<QCheckBox*>("ShowMessage");
    EXPECT_EQ(check->isVisible(), *row.checkBox != '\0');
    if (*row.checkBox) {
      EXPECT_EQ(check->text(), row.checkBox);
    }
    EXPECT_EQ(button(window, "OK")->isVisible(), row.ok);
    EXPECT_EQ(button(window, "Yes")->isVisible(), row.yesNo);
    EXPECT_EQ(button(window, "No")->isVisible(), row.yesNo);
    EXPECT_EQ(window.width(), row.width);
    window.hide();
  }
}

TEST(TipWindow, QuestionFocusesNoAndEscapeAnswersNo) {
  TipWindow window;
  window.setRequest(requestOf(10));
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  EXPECT_EQ(window.focusWidget(), button(window, "No"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.answer().result, "NO");
}

TEST(TipWindow, EscapeDoesNotCloseANotice) {
  TipWindow window;
  window.setRequest(requestOf(1));
  window.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // A notice has to be answered with its button: unlike the question above, it stays open on
  // Escape, and the check box can still be set.
  QApplication::sendEvent(&window, &escape);
  EXPECT_TRUE(window.isVisible());
  window.findChild<QCheckBox*>("ShowMessage")->setChecked(true);
  button(window, "OK")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.answer().result, "OK");
  EXPECT_TRUE(window.answer().checked);
}

TEST(QtPrompter, ModalTipReturnsTheAnswer) {
  QtPrompter prompter;
  // The answer is arranged before the call because tip() does not return until the modal window is
  // answered. The timer fires in the event loop of that window and clicks there.
  QTimer::singleShot(0, [] {
    auto* window = qobject_cast<TipWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    window->findChild<QCheckBox*>("ShowMessage")->setChecked(true);
    window->findChild<QPushButton*>("Yes")->click();
  });
  const TipAnswer answer = prompter.tip(requestOf(10));
  EXPECT_EQ(answer.result, "YES");
  EXPECT_TRUE(answer.checked);
}

TEST(QtPrompter, ModelessTipAnswersLater) {
  QtPrompter prompter;
  TipRequest request = requestOf(0);
  std::vector<TipAnswer> answers;
  // For type 0 tip() returns while the window is still open, and the answer arrives here when OK
  // is clicked. The callback refers to the vector, which therefore has to live until then.
  request.onAnswer = [&](const TipAnswer& answer) { answers.push_back(answer); };
  prompter.tip(request);
  TipWindow& window = prompter.modelessTipWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(answers.empty());
  window.findChild<QCheckBox*>("ShowMessage")->setChecked(true);
  button(window, "OK")->click();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].checked);
}

TEST(QtPrompter, FileFiltersInQtForm) {
  // Captions and patterns alternate between the bars, and the entries are joined with ";;". A
  // pattern already in the caption is not added twice; otherwise it follows in brackets, with
  // spaces for the semicolons. "*.*" becomes "*".
  const std::pair<const char*, const char*> rows[] = {
      {"Text files (*.txt)|*.txt|All files (*.*)|*.*", "Text files (*.txt);;All files (*)"},
      {"Grids|*.ss6;*.ss7", "Grids (*.ss6 *.ss7)"},
      {"Backup (*.ZZP)|*.ZZP", "Backup (*.ZZP)"},
      {"", ""},
  };
  for (auto [filter, expected] : rows) EXPECT_EQ(QtPrompter::toQtFilter(filter).toStdString(), expected) << filter;
}

}  // namespace
