#pragma once
// Answers the modal window that the next command opens, once it is up.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace kr::main::testing {

template <class Window, class Answer>
void whenShown(Answer answer, int triesLeft = 200) {
  QTimer::singleShot(5, [answer, triesLeft] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) return answer(*window);
    if (triesLeft > 0) return whenShown<Window>(answer, triesLeft - 1);
    ADD_FAILURE() << "the window did not come up";
  });
}

}  // namespace kr::main::testing
