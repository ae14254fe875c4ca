#pragma once
// A prompter for tests and for running without a display: answers come from queues the
// test fills, every request is recorded, and an unscripted request gets the cautious
// default (Cancel/No for questions, OK for notices, cancelled dialogs).
#include "platform/prompt/Prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace kr::platform {

class ScriptedPrompter : public Prompter {
 public:
  std::deque<MessageResult> messageAnswers;
  std::deque<TipAnswer> tipAnswers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::deque<std::optional<std::uint32_t>> colorAnswers;
  std::deque<bool> printerAnswers;

  std::vector<MessageRequest> messages;
  std::vector<TipRequest> tips;
  std::vector<InputRequest> inputs;
  std::vector<FileDialogRequest> files;
  int fontRequests = 0;
  int colorRequests = 0;
  int printerRequests = 0;

  MessageResult message(const MessageRequest& request) override;
  TipAnswer tip(const TipRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  std::optional<FontChoice> chooseFont(const FontChoice& start) override;
  std::optional<std::uint32_t> chooseColor(std::uint32_t start) override;
  bool choosePrinter() override;

  // Installs itself as the prompter for its lifetime, restoring the previous one after.
  class Scope;
};

class ScriptedPrompter::Scope {
 public:
  explicit Scope(ScriptedPrompter& prompter);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Prompter* previous_;
};

}  // namespace kr::platform
