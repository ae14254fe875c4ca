#pragma once
// The updater's error box: the text, a blank line and the description of the run-time error
// that came with it (the description alone when the text is blank, the text alone when there
// is no description), then " (number)" when there is an error number; title "Error", error
// icon.
#include <string>

namespace kr::updater {

struct RunTimeError {
  long number = 0;
  std::string description;
};

std::string errorBoxText(const std::string& text, const RunTimeError& error = {});
void ShowError(const std::string& text, const RunTimeError& error = {});

}  // namespace kr::updater
