#pragma once
// A prompter that may be asked from any thread: a question asked on another thread (a
// program's worker, say) is put to the wrapped prompter on the thread that runs the windows,
// and the asking thread waits for the answer.
#include "platform/prompt/Prompter.h"

namespace kr::platform {

class GuiThreadPrompter : public Prompter {
 public:
  explicit GuiThreadPrompter(Prompter& inner) : inner_(inner) {}

  MessageResult message(const MessageRequest& request) override;
  TipAnswer tip(const TipRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  std::optional<FontChoice> chooseFont(const FontChoice& start) override;
  std::optional<std::uint32_t> chooseColor(std::uint32_t start) override;
  bool choosePrinter() override;

 private:
  Prompter& inner_;
};

}  // namespace kr::platform
