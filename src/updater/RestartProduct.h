#pragma once
// The product the updater starts again when it closes, by its command line: "KR", "PN" or
// "AV" (any case, the whole command line) start "KR.EXE X", "PN.EXE X" or "ARV.EXE X"; any
// other command line, or none, starts nothing.
#include <optional>
#include <string_view>

#include "platform/process/ProgramNames.h"

namespace kr::updater {

std::optional<platform::ProgramStart> restartFor(std::string_view commandLine);

}  // namespace kr::updater
