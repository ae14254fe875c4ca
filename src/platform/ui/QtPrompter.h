#pragma once
// The prompt seam answered by the user through Qt dialogs.
#include "platform/prompt/Prompter.h"

#include <QString>
#include <memory>

namespace kr::platform {

class TipWindow;

class QtPrompter : public Prompter {
 public:
  QtPrompter();
  ~QtPrompter() override;

  MessageResult message(const MessageRequest& request) override;
  TipAnswer tip(const TipRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
  std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
  std::optional<FontChoice> chooseFont(const FontChoice& start) override;
  std::optional<std::uint32_t> chooseColor(std::uint32_t start) override;
  bool choosePrinter() override;

  // The modeless notice box, for callers that place and hide a box without buttons.
  TipWindow& modelessTipWindow();

  // "Text files (*.txt)|*.txt|All files|*.*" as a Qt name filter list.
  static QString toQtFilter(const std::string& filter);

 private:
  std::unique_ptr<TipWindow> modelessTip_;
};

}  // namespace kr::platform
