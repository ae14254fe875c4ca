/*
 * Holds one process-wide pointer to the prompter in use and sends requests through it. The pointer
 * does not own its prompter, so an installed one must live until another replaces it.
 */
#include "platform/prompt/Prompter.h"

#include "platform/prompt/ScriptedPrompter.h"

namespace kr::platform {

namespace {
Prompter*& current() {
  static ScriptedPrompter fallback;
  static Prompter* installed = &fallback;
  return installed;
}
}  // namespace

MessageResult escapeAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::No;
    case MessageButtons::AbortRetryIgnore: return MessageResult::Abort;
    // The remaining button sets all have a Cancel button.
    default: return MessageResult::Cancel;
  }
}

Prompter& prompter() { return *current(); }

void setPrompter(Prompter* prompter) {
  static ScriptedPrompter fallback;
  current() = prompter ? prompter : &fallback;
}

MessageResult showMessage(const std::string& text, const std::string& title, MessageButtons buttons, MessageIcon icon) {
  return prompter().message(MessageRequest{text, title, buttons, icon, std::nullopt});
}

std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  // A cancelled box and an empty entry both give "", so callers cannot tell them apart.
  return prompter().input(InputRequest{prompt, title, defaultText}).value_or("");
}

}  // namespace kr::platform
