/*
 * Finds the tournaments that would be affected by removing a course or tee, and asks before
 * letting that happen. The two "may" functions collect uses through tournamentsPlaying, which
 * opens the listed tournaments one after another and lets roundsPlaying pick the matching rounds.
 * An empty result permits the change without a question; otherwise the uses become the text of a
 * Yes/No prompt.
 */
#include "main/courses/CourseUse.h"

#include <algorithm>

#include "main/TourParametersRecord.h"
#include "main/TournamentList.h"
#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"

namespace kr::main {

namespace {

bool groupsPlay(const RoundChoice& round, int sex, int groups, int tee) {
  const auto& choices = round.groups[static_cast<std::size_t>(sex)];
  // The group count comes from the tournament's data, so it is limited to 0 to 5 before it sets
  // the end of the search; groups beyond the count are ignored even if they name the tee.
  return std::any_of(choices.begin(), choices.begin() + std::clamp(groups, 0, 5),
                     [tee](const TeeGroupChoice& choice) { return choice.tee == tee; });
}

std::string playedIn(const std::vector<TournamentRounds>& uses) {
  std::string text;
  for (const TournamentRounds& use : uses) {
    // One use reads like "Spring Cup: rounds 1, 3", on its own indented line.
    text += "\n  " + use.name + (use.rounds.size() == 1 ? ": round " : ": rounds ");
    for (std::size_t i = 0; i < use.rounds.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(use.rounds[i]);
  }
  return text;
}

bool answeredYes(const std::string& question, const char* title) {
  // Anything but an explicit Yes counts as a refusal.
  return platform::prompter().message({.text = question,
                                       .title = title,
                                       .buttons = platform::MessageButtons::YesNo,
                                       .icon = platform::MessageIcon::Question,
                                       .defaultButton = platform::MessageResult::No}) == platform::MessageResult::Yes;
}

}  // namespace

std::vector<int> roundsPlaying(const TourParameterValues& tournament, long course, int tee) {
  std::vector<int> rounds;
  // A round count of 0 still examines round 1, and a count above 7 stops at 7, which keeps the
  // index within the stored rounds.
  for (int r = 1; r <= std::clamp(tournament.numRounds, 1, 7); ++r) {
    const RoundChoice& round = tournament.rounds[static_cast<std::size_t>(r - 1)];
    if (round.course != course) continue;
    // Tee 0 asks about the course alone, so the course match is enough; otherwise one men's or
    // ladies' group on the tee suffices.
    if (tee == 0 || groupsPlay(round, 0, tournament.menTeeGroups, tee) ||
        groupsPlay(round, 1, tournament.ladiesTeeGroups, tee))
      rounds.push_back(r);
  }
  return rounds;
}

std::vector<TournamentRounds> tournamentsPlaying(const std::filesystem::path& dataFolder, long course, int tee) {
  // Its own data objects: the program's tournament object holds the active tournament.
  model::DataContext context(dataFolder);
  std::vector<TournamentRounds> uses;
  for (const long number : tournamentNumbersOf(tournamentListRows(context))) {
    // The same tournament object serves each pass. The file is opened and its record read before
    // the parameters and name are taken, so both belong to this number.
    model::TournamentClass& tournament = context.tournament();
    tournament.OpenTournamentControlFile(number);
    tournament.GetRecord();
    std::vector<int> rounds = roundsPlaying(readParameters(tournament), course, tee);
    if (!rounds.empty()) uses.push_back({number, tournament.Name(), std::move(rounds)});
  }
  context.tournament().CloseTournamentControlFile();
  // Sorting by tournament number keeps the question independent of the order of the list.
  std::ranges::sort(uses, {}, &TournamentRounds::tournament);
  return uses;
}

std::string courseInUseQuestion(std::string_view courseName, const std::vector<TournamentRounds>& uses) {
  return "The course " + std::string(courseName) + " is played in:\n" + playedIn(uses) + "\n\nDelete it anyway?";
}

std::string teeInUseQuestion(std::string_view teeName, std::string_view courseName,
                             const std::vector<TournamentRounds>& uses) {
  return "The tee " + std::string(teeName) + " of " + std::string(courseName) + " is played in:\n" + playedIn(uses) +
         "\n\nSwitch it off anyway?";
}

bool mayDeleteCourse(const std::filesystem::path& dataFolder, long course, std::string_view courseName) {
  const std::vector<TournamentRounds> uses = tournamentsPlaying(dataFolder, course);
  return uses.empty() || answeredYes(courseInUseQuestion(courseName, uses), kCourseInUseTitle);
}

bool maySwitchOffTee(const std::filesystem::path& dataFolder, long course, int tee, std::string_view teeName,
                     std::string_view courseName) {
  // A course number of 0 or less skips the search, so the tee may be switched off without a
  // question.
  const std::vector<TournamentRounds> uses =
      course > 0 ? tournamentsPlaying(dataFolder, course, tee) : std::vector<TournamentRounds>{};
  return uses.empty() || answeredYes(teeInUseQuestion(teeName, courseName, uses), kTeeInUseTitle);
}

}  // namespace kr::main
