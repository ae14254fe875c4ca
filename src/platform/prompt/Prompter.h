#pragma once
// The one seam through which every message box, input box and common dialog of the suite
// is asked. Windows use the Qt implementation; tests install a ScriptedPrompter.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kr::platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Critical, Question };
// The dialect's answer codes.
enum class MessageResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;
  std::string title = "Notice";
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  // The button that Enter presses; empty: the box's first button.
  std::optional<MessageResult> defaultButton;
};

// The suite's own notice and question box (see shared/TipBox.h for its types).
struct TipAnswer {
  std::string result = "OK";  // "OK", "YES" or "NO"
  bool checked = false;       // the "don't show again" box
};
struct TipRequest {
  int type = 0;
  std::string caption;  // "Notice" or "Question"
  std::string title;    // the bold title line
  std::string text;
  std::string checkBoxText;  // empty: no check box
  bool question = false;     // Yes/No instead of OK
  bool modal = true;
  bool noButtons = false;  // a box the caller places and hides itself
  bool onTop = true;       // kept above all windows
  int widthTwips = 5535;
  // A modeless box returns at once; its answer, when the user gives one, arrives here.
  std::function<void(const TipAnswer&)> onAnswer;
};

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  bool masked = false;  // the typed text is shown as dots (passwords)
};

struct FileDialogRequest {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  std::string title;
  std::string folder;
  std::string fileName;
  std::string filter;  // "Text files (*.txt)|*.txt|All files (*.*)|*.*": description|patterns pairs
};

struct FontChoice {
  std::string name;
  double size = 8;
  bool bold = false;
  bool italic = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual MessageResult message(const MessageRequest& request) = 0;
  virtual TipAnswer tip(const TipRequest& request) = 0;
  // Empty when the user cancelled (the dialect's InputBox returned "" then).
  virtual std::optional<std::string> input(const InputRequest& request) = 0;
  virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& start) = 0;
  // Colours as OLE colours, 0x00BBGGRR.
  virtual std::optional<std::uint32_t> chooseColor(std::uint32_t start) = 0;
  // The printer set-up dialog; false when cancelled.
  virtual bool choosePrinter() = 0;
};

// The answer of a message box closed without a button (Escape or the close box).
MessageResult escapeAnswer(MessageButtons buttons);

// The prompter in use; a ScriptedPrompter that answers every question with its default
// until a program or test installs its own.
Prompter& prompter();
void setPrompter(Prompter* prompter);

// Shorthands for the common cases.
MessageResult showMessage(const std::string& text, const std::string& title = "Notice",
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText = "");

}  // namespace kr::platform
