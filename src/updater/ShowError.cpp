/*
 * Joins a message and its run-time error into one text and shows it in a critical message box with
 * an OK button.
 */
#include "updater/ShowError.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::updater {

std::string errorBoxText(const std::string& text, const RunTimeError& error) {
  std::string message = text;
  if (platform::Trim(text).empty())
    message = error.description;
  else if (!error.description.empty())
    message += "\n\n" + error.description;
  // The number is added even without a description: "Copy failed" with number 61 gives "Copy
  // failed (61)".
  if (error.number != 0) message += " (" + std::to_string(error.number) + ")";
  return message;
}

void ShowError(const std::string& text, const RunTimeError& error) {
  platform::showMessage(errorBoxText(text, error), "Error", platform::MessageButtons::Ok,
                        platform::MessageIcon::Critical);
}

}  // namespace kr::updater
