#pragma once
// The tournament exporter's work: the main program's golfers as player files
// "<player identifier>.ply" and its rosters as roster files "<roster identifier>.rst", and the
// e-mail addresses edited in the player files taken back into the golfer file.
//
// The main program may be running meanwhile, so a golfer record is written only when one of
// its bytes changes.
#include <filesystem>
#include <functional>
#include <string_view>

#include "exporters/ExporterRun.h"

namespace kr::model {
class DataContext;
class PlayerClass;
}  // namespace kr::model

namespace kr::exporters {

enum class ExportMode { ExportAll, ExportEmail };

// For the golfer record loaded in the player object: true when it is not in use; otherwise
// false for a roster number below 0 or one of its three roster numbers, else true.
bool PlayerNotInRoster(const model::PlayerClass& player, long rosterNumber);

// ExportAll: a player file for every golfer record, one roster file per roster of the roster
// list. Any other mode: player files for the members of the active roster and that roster's
// file only. The roster files are removed first and each is written once, sorted by name.
// Returns the number of roster memberships written.
long ExportPlayers(model::DataContext& data, ExportMode mode, const std::filesystem::path& outputFolder,
                   const std::function<void()>& step);

// Takes each value marked x="Y" in the player files of the active roster's members back: the
// mark goes, and an e-mail address replaces the golfer's.
void ImportEmailChanges(model::DataContext& data, const std::filesystem::path& emailFolder,
                        const std::function<void()>& step);

// The program's run after the shared start: the output folder, the "*.rst" files of "XML\",
// and the mode's work. Returns the players-converted count.
long runKRtoXML(ExporterRun& run);

inline constexpr ExporterProgram kKRtoXML{
    "KR", "krdata", {shared::settings::krprocess, shared::settings::krplayersconverted}};

}  // namespace kr::exporters
