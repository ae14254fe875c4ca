/*
 * Decides whether a box is needed, shows it through the platform's prompter and records the
 * answer. Callers set the type and title first, because SetMessageText does the showing. The type,
 * the result and the remembered titles sit in a shared State. Both a silenced title and a recorded
 * answer set the type back to 0, so any other type must be set again before each box.
 */
#include "shared/TipBox.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::shared {

using platform::EqualsText;
using platform::Left;
using platform::TipAnswer;
using platform::TipRequest;

namespace {
constexpr long kTitleKeyLength = 30;
constexpr const char* kNoticeCheck = "&Don't show this notice again.";
constexpr const char* kQuestionCheck = "&Don't ask this question again. (Yes will be assumed)";

bool isNotice(int type) { return type == 0 || type == 1 || type == 2 || type == -1; }
bool isQuestion(int type) { return type == 10 || type == 11; }

TipRequest requestFor(int type) {
  TipRequest request;
  request.type = type;
  request.question = isQuestion(type);
  request.caption = request.question ? "Question" : "Notice";
  // Types 0 and -1 do not wait, so their call returns before any answer is recorded.
  request.modal = type != 0 && type != -1;
  request.onTop = type != 0;
  if (type == 0 || type == 1) request.checkBoxText = kNoticeCheck;
  if (type == 10) request.checkBoxText = kQuestionCheck;
  if (type == -1) {
    request.noButtons = true;
    request.widthTwips = 4335;
  }
  return request;
}
}  // namespace

TipBox::TipBox() : state_(std::make_shared<State>()) {}

TipBox& TipBox::instance() {
  static TipBox box;
  return box;
}

TipBox::Remembered* TipBox::find(State& state, const std::string& title) {
  const std::string key = Left(title, kTitleKeyLength);
  for (Remembered& entry : state.titles) {
    if (EqualsText(entry.key, key)) return &entry;
  }
  return nullptr;
}

void TipBox::SetMessageText(const std::string& text) {
  text_ = text;
  const int type = state_->type;
  if (!isNotice(type) && !isQuestion(type)) return;

  // A notice's "don't show" and a question's "Yes will be assumed" are kept apart, so that
  // silencing a notice never answers a question that shares its title.
  if (const Remembered* entry = find(*state_, title_)) {
    // Type 2 is missing here and type 11 below, which is why those two are shown whatever was
    // ticked.
    if (entry->noticeSilenced && (type == 0 || type == 1 || type == -1)) {
      state_->result = "OK";
      state_->type = 0;
      return;
    }
    if (entry->questionSilenced && type == 10) {
      state_->result = "YES";
      state_->type = 0;
      return;
    }
  }

  TipRequest request = requestFor(type);
  request.title = title_;
  request.text = text;
  const bool question = request.question;
  if (type == 0) {
    // The handler holds the state weakly, so an answer arriving after the box object is gone is
    // dropped. It copies the title because title_ may have changed by then.
    std::weak_ptr<State> weak = state_;
    request.onAnswer = [weak, title = title_, question](const TipAnswer& answer) {
      if (auto state = weak.lock()) answered(*state, title, question, answer.result, answer.checked);
    };
  }
  const TipAnswer answer = platform::prompter().tip(request);
  if (request.modal) answered(*state_, title_, question, answer.result, answer.checked);
}

void TipBox::answered(State& state, const std::string& title, bool question, const std::string& result, bool checked) {
  state.result = result;
  Remembered* entry = find(state, title);
  if (!entry) {
    // The entry pointer is taken after push_back, which may move the vector's elements.
    state.titles.push_back(Remembered{Left(title, kTitleKeyLength)});
    entry = &state.titles.back();
  }
  (question ? entry->questionSilenced : entry->noticeSilenced) = checked;
  state.type = 0;
}

}  // namespace kr::shared
