// The standard reports that walk every listed player on their own: net skins with the lowest
// handicap as the basis (S39), the tournament's mailing labels (S41), the roster's address
// directory (S3) and the match play report over round robins plus 25 team matches (S40); and,
// from the finder's answer on, the gross stroke detail (S14) and the two-player sign-up sheet
// of the roster (S2).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/ReportViewerBench.h"
#include "model/MatchFiles.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "reports/standard/stock/DirectoryAndLabelsReport.h"
#include "reports/standard/games/MatchPlayReport.h"
#include "reports/standard/ReportMenu.h"
#include "reports/standard/games/SkinsReports.h"

namespace {

// Used both for the tournament's flight count and for the letters given to the players, so the two
// cannot drift apart. Each flight is a single letter from A, here A to H.
constexpr int kFlights = 8;

// Each benchmark builds its own, so options set or files written for one report do not reach
// another.
struct Bench : kr::bench::ReportViewerBench {
  explicit Bench(int players) : ReportViewerBench(players) {
    kr::model::DataContext& context = *tournament.context;
    // The match play benchmark below writes its match files under this same number.
    context.program().SetActiveTournament(1);
    context.tournament().SetNumFlights(kFlights);
    context.tournament().SaveRecord();
    kr::model::PlayerClass& p = context.player();
    for (long j = 1; j <= players; ++j) {
      p.GetRecord(j, true);
      // Flights go round by player number: player 1 gets B, player 7 gets H and player 8 gets A.
      // With 1,600 players every flight holds 200, in all five rounds.
      for (int r = 1; r <= 5; ++r) p.SetTourFlight(std::string(1, static_cast<char>('A' + j % kFlights)), r);
      p.SaveRecord(j, true);
    }
  }
};

void BM_NetSkinsReport(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  // The options live in the dialogs object and are handed out by reference, so setting this once
  // before the loop holds for every run.
  bench.dialogs.options.setNumber("T7Check3", 1);
  for (auto _ : state) kr::reports::NetSkinsReport(bench.run);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_NetSkinsReport)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_TournamentMailingLabels(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  // The same function builds the labels and the directory. The kind picks which, and the last
  // argument is true here for the tournament's players and false below for the roster.
  for (auto _ : state) kr::reports::DirectoryAndLabelsReport(bench.run, kr::reports::kMailingLabels, true);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_TournamentMailingLabels)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_RosterDirectory(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) kr::reports::DirectoryAndLabelsReport(bench.run, kr::reports::kDirectory, false);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_RosterDirectory)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FinderAnswerS14(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  // Goes in through the report menu with the code as the finder returns it, so choosing the report
  // by its code is part of the measured time.
  for (auto _ : state) kr::reports::runReportChoice(bench.run, "S14");
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_FinderAnswerS14)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_FinderAnswerS2(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) kr::reports::runReportChoice(bench.run, "S2");
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_FinderAnswerS2)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

// A round robin of the players, and 25 matches of two against two among the first 100.
void BM_MatchPlayReport(benchmark::State& state) {
  const long players = state.range(0);
  Bench bench(static_cast<int>(players));
  std::vector<kr::model::IndividualMatch> individual;
  // Starting j above i gives each pair once, n(n-1)/2 in all: 1,225 matches for 50 players and
  // 19,900 for 200. Doubling the players therefore makes about four times the matches.
  for (long i = 1; i <= players; ++i)
    for (long j = i + 1; j <= players; ++j)
      individual.push_back({i, static_cast<float>(i % 9), j, static_cast<float>(j % 7)});
  std::vector<kr::model::TeamMatch> teams;
  for (long m = 0; m < 25; ++m) {
    // The multiplication comes first, so the matches start at players 1, 5, 9 and so on, up to 97.
    // With 50 players the remainder wraps: m = 13 gives 52 % 50 + 1 = 3.
    const long a = 4 * m % players + 1;
    kr::model::TeamMatch match;
    match.sides[0][0] = {a, 0};
    // The other three are the next players in number, and the remainder brings them back to 1
    // after the last. With 50 players and a = 49, the partner is 50 and the opponents are 1 and 2,
    // so the four always differ.
    match.sides[0][1] = {a % players + 1, 3};
    match.sides[1][0] = {(a + 1) % players + 1, 2};
    match.sides[1][1] = {(a + 2) % players + 1, 5};
    teams.push_back(match);
  }
  const std::filesystem::path& folder = bench.tournament.context->dataFolder();
  // Both files are written before the loop, so the time to write them is not measured.
  kr::model::writeIndividualMatches(kr::model::individualMatchFile(folder, 1), individual);
  kr::model::writeTeamMatches(kr::model::teamMatchFile(folder, 1), teams);
  for (auto _ : state) kr::reports::MatchPlayReport(bench.run);
  // Counts the individual matches only; the 25 team matches are not in it.
  state.counters["lines"] = static_cast<double>(individual.size());
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_MatchPlayReport)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
