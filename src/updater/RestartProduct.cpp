/*
 * Looks the whole command line up in a fixed table, which is needed because the program's name
 * cannot be derived from the code: "AV" starts "ARV.EXE".
 */
#include "updater/RestartProduct.h"

#include "platform/runtime/BasicText.h"

namespace kr::updater {

std::optional<platform::ProgramStart> restartFor(std::string_view commandLine) {
  static constexpr std::pair<std::string_view, std::string_view> kProducts[] = {
      {"PN", "PN.EXE"}, {"KR", "KR.EXE"}, {"AV", "ARV.EXE"}};
  for (const auto& [code, program] : kProducts)
    if (platform::EqualsText(commandLine, code)) return platform::ProgramStart{std::string(program), "X"};
  return std::nullopt;
}

}  // namespace kr::updater
