#pragma once
// A scripted prompter that notes, with each notice, question and tip, what a window's
// messages box shows at that moment.
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "platform/prompt/ScriptedPrompter.h"

namespace kr::transfer::testing {

class BoxWatchingPrompter : public platform::ScriptedPrompter {
 public:
  void watch(const QPlainTextEdit* box) { box_ = box; }
  std::vector<std::string> boxAtMessage, boxAtTip;

  platform::MessageResult message(const platform::MessageRequest& request) override {
    boxAtMessage.push_back(shown());
    return ScriptedPrompter::message(request);
  }
  platform::TipAnswer tip(const platform::TipRequest& request) override {
    boxAtTip.push_back(shown());
    return ScriptedPrompter::tip(request);
  }

 private:
  std::string shown() const { return box_ ? box_->toPlainText().toStdString() : std::string(); }
  const QPlainTextEdit* box_ = nullptr;
};

}  // namespace kr::transfer::testing
