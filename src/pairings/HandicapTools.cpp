/*
 * Gives tournament players new handicaps, either worked out from the active round or copied from
 * the roster. The computing runs hand walkPlayers a function that judges the player just loaded;
 * the walk picks the records, stores the result and saves. The data context's player object is the
 * shared state: GetRecord fills it, the function reads it, storeHandicap changes it and SaveRecord
 * writes it, so these steps must finish for one record before the next is loaded. The System 36
 * and Scheid tools check the tournament, ask their questions, start a run and return the closing
 * text.
 */
#include "pairings/HandicapTools.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/GolfHelpers.h"
#include "model/PlayerClass.h"
#include "model/RoundArgument.h"
#include "model/TournamentClass.h"
#include "pairings/Peoria.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/prompt/Prompter.h"

namespace kr::pairings {

namespace {

// What a method needs of one player: his hole scores and the pars of his tee.
struct PlayerCard {
  // Index 0 is hole 1. A score of 0 stands for a hole without a score, which is what scoredOn
  // looks for.
  model::HoleArray scores{};
  model::HoleArray pars{};
};

// Reads whatever player is current, so his record must be loaded first. The pars are taken from
// the tee he played, since a hole's par is looked up by tee.
PlayerCard readCard(model::DataContext& data) {
  model::PlayerClass& player = data.player();
  PlayerCard card;
  const int tee = player.TourCourseTeePlayedNumber();
  for (int h = 1; h <= 18; ++h) {
    card.scores[static_cast<std::size_t>(h - 1)] = player.TourScoreGrossValue(h);
    card.pars[static_cast<std::size_t>(h - 1)] = platform::CInt(platform::Val(data.course().HolePar(tee, h)));
  }
  return card;
}

// Whether the player has a score on every hole the mask names.
bool scoredOn(const model::HoleArray& scores, const model::HoleArray& holes) {
  // A zero on an unmarked hole does not matter: with holes 1 and 5 marked, a missing score on hole
  // 9 still gives true.
  for (std::size_t h = 0; h < scores.size(); ++h)
    if (holes[h] != 0 && scores[h] == 0) return false;
  return true;
}

// Builds a mask for scoredOn: a count of 9 marks indexes 0 to 8 and leaves the rest 0. The second
// bound keeps a count above 18 inside the array.
model::HoleArray firstHoles(int count) {
  model::HoleArray holes{};
  for (int h = 0; h < count && h < 18; ++h) holes[static_cast<std::size_t>(h)] = 1;
  return holes;
}

// Sets the value on the current player; walkPlayers saves the record right afterwards.
void storeHandicap(model::DataContext& data, double value) {
  model::PlayerClass& player = data.player();
  if (data.tournament().IndextoHandicap() != 0) {
    player.SetTourIndex(value);
  } else {
    player.SetTourGrossHandicap(value);
  }
}

// Walks the existing tournament players of the chosen flights; compute gives the player's new
// handicap, or nothing to leave him as he is (counted when he lacks a score).
struct Outcome {
  // Skip passes over the player silently, while NoScores also adds him to the count shown in the
  // closing notice. Neither leads to a save.
  enum class Kind { Store, Skip, NoScores } kind;
  double value = 0;
};
HandicapRun walkPlayers(model::DataContext& data, const FlightAnswer& flights, const HandicapProgress& progress,
                        const std::function<Outcome()>& compute) {
  model::PlayerClass& player = data.player();
  HandicapRun run;
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    if (progress) progress(record, records);
    player.GetRecord(record, true);
    // The flight is tested before compute runs, so players outside the chosen flights do not enter
    // the withoutScores count.
    if (!player.TourPlayerExists() || !flightChosen(flights, player.TourFlight())) continue;
    const Outcome outcome = compute();
    if (outcome.kind == Outcome::Kind::NoScores) ++run.withoutScores;
    if (outcome.kind != Outcome::Kind::Store) continue;
    storeHandicap(data, outcome.value);
    player.SaveRecord(record, true);
    ++run.changed;
  }
  // This last call also comes when there are no records, so a progress callback must accept a
  // range of 0.
  if (progress) progress(0, 0);
  return run;
}

}  // namespace

HandicapRun runPeoria(model::DataContext& data, const FlightAnswer& flights) {
  model::HoleArray marks{};
  // The marks belong to the tournament and not to a player, so they are read once before the walk.
  for (int h = 1; h <= 18; ++h) marks[static_cast<std::size_t>(h - 1)] = data.tournament().PeoriaHole(h);
  return walkPlayers(data, flights, {}, [&]() -> Outcome {
    if (data.player().TourCoursePlayedNumber() <= 0) return {Outcome::Kind::Skip};
    // Not const, because PeoriaHandicap lowers high scores in place. It changes this copy and not
    // the player's scores.
    PlayerCard card = readCard(data);
    // Must come before the computation: a missing score on a marked par 4 would otherwise count as
    // 4 under par.
    if (!scoredOn(card.scores, marks)) return {Outcome::Kind::NoScores};
    return {Outcome::Kind::Store, PeoriaHandicap(card.scores, card.pars, marks)};
  });
}

HandicapRun runSystem36(model::DataContext& data, const FlightAnswer& flights, int base,
                        const HandicapProgress& progress) {
  // The mask follows the round's length: when holesPerRound gives 9, empty holes 10 to 18 do not
  // make a player count as lacking scores.
  const model::HoleArray holes = firstHoles(model::holesPerRound(data.tournament().RoundType()));
  model::PlayerClass& player = data.player();
  return walkPlayers(data, flights, progress, [&]() -> Outcome {
    model::HoleArray scores{};
    for (int h = 1; h <= 18; ++h) scores[static_cast<std::size_t>(h - 1)] = player.TourScoreGrossValue(h);
    if (!scoredOn(scores, holes)) return {Outcome::Kind::NoScores};
    // With a base of 36, a player with 30 points gets 6 and one with 40 points gets -4.
    return {Outcome::Kind::Store, base - platform::Val(player.TourPointsGross(21))};
  });
}

HandicapRun runScheid(model::DataContext& data, const FlightAnswer& flights, const HandicapProgress& progress) {
  const model::HoleArray holes = firstHoles(18);
  return walkPlayers(data, flights, progress, [&]() -> Outcome {
    if (data.player().TourCoursePlayedNumber() <= 0) return {Outcome::Kind::Skip};
    PlayerCard card = readCard(data);
    if (!scoredOn(card.scores, holes)) return {Outcome::Kind::NoScores};
    // The Callaway routine delivers its result through this first argument.
    std::int32_t handicap = 0;
    model::CalculateCallawayHandicap(handicap, card.scores, card.pars);
    return {Outcome::Kind::Store, static_cast<double>(handicap)};
  });
}

long updateHandicapsFromRoster(model::DataContext& data) {
  model::PlayerClass& player = data.player();
  long updated = 0;
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    player.GetRecord(record, true);
    // Without a link to a roster record there is nothing to copy, so the player keeps his values
    // and is not counted.
    if (player.TourRosterRecordPointer() <= 0) continue;
    // Both values are written here, unlike in storeHandicap, which picks one by the tournament's
    // setting.
    player.SetTourIndex(platform::Val(player.IndexValue()));
    player.SetTourGrossHandicap(platform::Val(player.HandicapValue(2)));
    player.SaveRecord(record, true);
    ++updated;
  }
  return updated;
}

int system36Base(const std::string& answer) { return platform::CInt(platform::Val(platform::Left(answer, 2))); }

// For the answer "a" and the Scheid text this gives "SCHEID handicap calculated for A flight(s)",
// with the note about skipped players after it.
std::string closingNotice(const std::string& before, const ChosenFlights& chosen, const HandicapRun& run) {
  return before + platform::UCase(chosen.answer) + " flight(s)" + skippedPlayersNote(run);
}

std::string skippedPlayersNote(const HandicapRun& run) {
  if (run.withoutScores == 0) return {};
  return "\n\n" + std::to_string(run.withoutScores) +
         " player(s) without a score on every hole used kept the handicap they had.";
}

}  // namespace kr::pairings

namespace kr::pairings {

namespace {

constexpr const char* kHoleByHoleOnly = "Valid only when cards entered hole by hole.";
constexpr const char* kEighteenHolesOnly = "Valid only for 18 hole tournaments";

void notice(const std::string& text) {
  platform::prompter().message(
      {.text = text, .title = "Notice", .icon = platform::MessageIcon::Information, .defaultButton = std::nullopt});
}

}  // namespace

std::optional<std::string> system36Tool(model::DataContext& data, const HandicapProgress& progress) {
  // Tested before the first question, so the user is not asked for input the tool would then not
  // use.
  if (data.tournament().ScoreEntryTotal() != 0) {
    notice(kHoleByHoleOnly);
    return std::nullopt;
  }
  const std::string baseAnswer =
      platform::prompter()
          .input({.prompt = "Calculates a handicap based on a golfer's gross points.  The normal equation is:\n\n"
                            "    Handicap = 36 - Points won\n\nie  Handicap = 36 minus Points won\n\n"
                            "If your base reference is if different than 36 type the number in below, otherwise "
                            "click OK.",
                  .title = "Calculate Handicaps based on points won.",
                  .defaultText = "36"})
          .value_or("");
  const std::optional<ChosenFlights> chosen = askFlightsToHandicap(system36Questions());
  if (!chosen) return std::nullopt;
  const HandicapRun run = runSystem36(data, chosen->flights, system36Base(baseAnswer), progress);
  return closingNotice("Calculated Handicaps based on points won for ", *chosen, run);
}

std::optional<std::string> scheidTool(model::DataContext& data, const HandicapProgress& progress) {
  model::TournamentClass& tournament = data.tournament();
  if (tournament.ScoreEntryTotal() != 0 || tournament.RoundType() != 18) {
    // When both conditions fail, the notice about hole by hole entry is the one shown.
    notice(tournament.ScoreEntryTotal() != 0 ? kHoleByHoleOnly : kEighteenHolesOnly);
    return std::nullopt;
  }
  const std::optional<ChosenFlights> chosen = askFlightsToHandicap(scheidQuestions());
  if (!chosen) return std::nullopt;
  const HandicapRun run = runScheid(data, chosen->flights, progress);
  return closingNotice("SCHEID handicap calculated for ", *chosen, run);
}

bool updateHandicapsFromRosterTool(model::DataContext& data) {
  const std::optional<std::string> answer = platform::prompter().input(
      {.prompt = "Type 'YES' if you want to update handicaps and indexes from the Membership Roster to this "
                 "Tournament.",
       .title = "Update Handicaps?",
       .defaultText = "No"});
  // The first letter decides, so "y" and "Yes" go ahead as well, while the default "No" and an
  // empty answer stop.
  if (!answer || platform::UCase(platform::Left(*answer, 1)) != "Y") return false;
  // The number of updated players is dropped: true means that the copy ran, even if no player had
  // a roster record.
  updateHandicapsFromRoster(data);
  return true;
}

}  // namespace kr::pairings
