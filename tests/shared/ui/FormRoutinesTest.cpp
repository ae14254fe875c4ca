/*
 * Runs the form helpers against real Qt widgets: option groups, check box flags, text selection,
 * closing windows and waiting. Several results appear only after Qt has processed its events, so
 * some tests run the event queue themselves or check that the helper did.
 */
#include "shared/ui/FormRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <chrono>

#include <gtest/gtest.h>

namespace kr::shared {
namespace {

TEST(FormRoutines, OptionIndexes) {
  QWidget form;
  std::vector<QRadioButton*> options;
  for (int i = 0; i < 4; ++i) options.push_back(new QRadioButton(&form));
  options[2] = nullptr;  // an index the group leaves out

  // With no option on the result is 0, the same number as the first index. The null entry must be
  // skipped and not followed.
  EXPECT_EQ(GetOptionIndex(options), 0);
  SetOptionIndex(3, options);
  EXPECT_EQ(GetOptionIndex(options), 3);
  SetOptionIndex(2, options);  // missing: nothing happens
  SetOptionIndex(9, options);  // outside the array
  SetOptionIndex(-1, options);
  EXPECT_EQ(GetOptionIndex(options), 3);

  // Radio buttons of one parent normally switch each other off. Without that, options 1 and 3 are
  // on together and 3 is returned.
  options[1]->setAutoExclusive(false);
  options[3]->setAutoExclusive(false);
  options[1]->setChecked(true);
  EXPECT_EQ(GetOptionIndex(options), 3);  // the highest that is on
}

TEST(FormRoutines, CheckBoxFlag) {
  QCheckBox box;
  box.setTristate(true);
  int flags = 0x10;
  // A mask of 0 only asks for the state and leaves the flags alone. A box that is on adds its
  // bits, 0x10 with 0x4 giving 0x14, and one that is off removes them, 0x14 without 0x10 giving
  // 0x4.
  EXPECT_FALSE(CheckBoxFlag(box, 0, flags));
  box.setCheckState(Qt::PartiallyChecked);
  EXPECT_TRUE(CheckBoxFlag(box, 0, flags));
  CheckBoxFlag(box, 0x4, flags);
  EXPECT_EQ(flags, 0x14);
  box.setCheckState(Qt::Unchecked);
  CheckBoxFlag(box, 0x10, flags);
  EXPECT_EQ(flags, 0x4);
}

TEST(FormRoutines, SelectAllTextSelectsTheFocusedBox) {
  QWidget form;
  auto* edit = new QLineEdit("12.5", &form);
  form.show();
  QApplication::setActiveWindow(&form);
  edit->setFocus();
  QApplication::processEvents();
  // Some platforms grant no focus to a test window, and without it there is no focused box to
  // select in.
  if (QApplication::focusWidget() != edit) GTEST_SKIP() << "no focus on this platform";
  SelectAllText();
  EXPECT_EQ(edit->selectedText(), "12.5");
}

TEST(FormRoutines, UnloadAllFormsClosesEveryWindow) {
  // A QPointer turns null when its object is deleted, so it can be checked safely after the
  // windows are gone.
  QPointer<QWidget> first = new QWidget;
  QPointer<QWidget> second = new QWidget;
  first->setAttribute(Qt::WA_DeleteOnClose);
  second->setAttribute(Qt::WA_DeleteOnClose);
  first->show();
  second->show();
  UnloadAllForms();
  // Closing only schedules the deletion, so the pending delete events are delivered here before
  // the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
}

TEST(FormRoutines, PauseWaitsAndRunsTheMessageLoop) {
  bool ran = false;
  // A queued call runs only when events are processed, so the flag shows that Pause kept the loop
  // going while it waited.
  QMetaObject::invokeMethod(
      qApp, [&] { ran = true; }, Qt::QueuedConnection);
  const auto start = std::chrono::steady_clock::now();
  Pause(0.2f, 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace kr::shared
