/*
 * Answers each request from the front of the queue for its kind, or with a fallback when that
 * queue is empty, so it never waits for a user. Font, colour and printer requests are only
 * counted; the others are stored whole. Scope swaps the process-wide prompter and puts it back.
 */
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::platform {

namespace {
template <typename T>
T takeOr(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}
}  // namespace

MessageResult ScriptedPrompter::message(const MessageRequest& request) {
  messages.push_back(request);
  return takeOr(messageAnswers, escapeAnswer(request.buttons));
}

TipAnswer ScriptedPrompter::tip(const TipRequest& request) {
  tips.push_back(request);
  TipAnswer answer = takeOr(tipAnswers, TipAnswer{request.question ? "NO" : "OK", false});
  // A scripted user answers a modeless box at once.
  if (!request.modal && !request.noButtons && request.onAnswer) request.onAnswer(answer);
  return answer;
}

std::optional<std::string> ScriptedPrompter::input(const InputRequest& request) {
  inputs.push_back(request);
  // A queued empty optional is a scripted cancel, the same answer an empty queue gives.
  return takeOr(inputAnswers, std::optional<std::string>{});
}

std::optional<std::string> ScriptedPrompter::chooseFile(const FileDialogRequest& request) {
  files.push_back(request);
  return takeOr(fileAnswers, std::optional<std::string>{});
}

std::optional<FontChoice> ScriptedPrompter::chooseFont(const FontChoice&) {
  ++fontRequests;
  return takeOr(fontAnswers, std::optional<FontChoice>{});
}

std::optional<std::uint32_t> ScriptedPrompter::chooseColor(std::uint32_t) {
  ++colorRequests;
  return takeOr(colorAnswers, std::optional<std::uint32_t>{});
}

bool ScriptedPrompter::choosePrinter() {
  ++printerRequests;
  return takeOr(printerAnswers, false);
}

// The initialiser reads the current prompter before the body replaces it.
ScriptedPrompter::Scope::Scope(ScriptedPrompter& prompter) : previous_(&kr::platform::prompter()) {
  setPrompter(&prompter);
}

// Nested scopes must end in reverse order, or an earlier prompter is put back too soon.
ScriptedPrompter::Scope::~Scope() { setPrompter(previous_); }

}  // namespace kr::platform
