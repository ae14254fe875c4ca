#pragma once
// The rules of the round-to-round copy: the nine items a user can tick, the file
// "RndtoRnd.K9D" that remembers the ticks, and the copy of the ticked items of every
// tournament player (and the team flights) from the previous round into the active round.
#include <array>
#include <filesystem>

namespace kr::model {
class DataContext;
}

namespace kr::main {

inline constexpr const char* kRoundCopyFile = "RndtoRnd.K9D";
inline constexpr int kRoundCopyItemCount = 9;
inline constexpr const char* kRoundCopyItems[kRoundCopyItemCount] = {
    "Team On",      "Index\\Handicap", "Player's Flight",    "Tee Group",     "Group Text",
    "Reserve Cart", "Report Flags",    "Preferred Tee Time", "Team's Flight",
};
using RoundCopyTicks = std::array<bool, kRoundCopyItemCount>;

// The ticks stored in file, one quoted "1" or "0" a line; rows the file does not give stay ticked.
RoundCopyTicks readRoundCopyTicks(const std::filesystem::path& file);
bool writeRoundCopyTicks(const std::filesystem::path& file, const RoundCopyTicks& ticks);

// True when a tournament player has a score in the round: a copy into it would overwrite a
// round already played, so the window warns and does not offer the copy as its default.
bool roundHoldsScores(model::DataContext& data, int round);

// Copies the ticked items from the round before the active round into the active round and
// writes every tournament-player and team record.
void copyRoundItems(model::DataContext& data, const RoundCopyTicks& ticks);

}  // namespace kr::main
