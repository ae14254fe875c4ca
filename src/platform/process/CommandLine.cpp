/*
 * Joins the arguments from argv[1] on; with none, the text is empty.
 */
#include "platform/process/CommandLine.h"

namespace kr::platform {

std::string joinArguments(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace kr::platform
