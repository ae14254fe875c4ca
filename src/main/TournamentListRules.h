#pragma once
// The rules of the "Tournaments" window without its controls: tournament numbers of the
// control files "X<nnnn>.K9C", the number a new or cloned tournament takes, the dates of a
// new tournament's rounds and the clone's default name.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/BasicDate.h"

namespace kr::main {

inline constexpr long kHighestTournamentNumber = 9999;

// The whole number after the leading "X" up to the extension; 0 when there is none.
long tournamentNumberFromFileName(std::string_view fileName);

// "X" + number formatted "0000" + ".K9C".
std::string tournamentFileName(long number);

// The first number from 1 upward whose file name is not listed (without case); none when it
// would be above kHighestTournamentNumber.
std::optional<long> newTournamentNumber(std::span<const std::string> listedFileNames);

// Rounds 1..7 on seven days in a row from the first.
std::array<platform::Date, 7> roundDatesFrom(platform::Date first);

// The clone's default name: "Cloned " + short date + " " + HH:MM + "> " + source name.
std::string cloneDefaultName(std::string_view shortDate, std::string_view hourMinute, std::string_view sourceName);

}  // namespace kr::main
