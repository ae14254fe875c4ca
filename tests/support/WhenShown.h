#pragma once
// Answers the modal window of a type that the next command opens, once it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace kr::testing {

template <class Window, class Answer>
void whenShown(Answer answer, int triesLeft = 200) {
  QTimer::singleShot(5, [answer, triesLeft] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) return answer(*window);
    if (triesLeft > 0) return whenShown<Window>(answer, triesLeft - 1);
    ADD_FAILURE() << "the window did not come up";
  });
}

}  // namespace kr::testing
