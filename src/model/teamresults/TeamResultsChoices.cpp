/*
 * Builds the selectable entries for each team size from 1 to 8 and finds entries by code or
 * caption. Both kinds of list are generated for all sizes on first use and kept in static storage,
 * so the returned references stay valid while the program runs. Sizes outside the range use the
 * nearest list. Each list opens with its "none" entry, which the two searches return when nothing
 * matches.
 */
#include "model/teamresults/TeamResultsChoices.h"

#include <algorithm>
#include <array>

namespace kr::model::teamresults {

namespace {

constexpr int kMaxPlayers = 8;
// One character stands for one ball, so the length of an L or H code after its letter is the
// number of balls counted.
constexpr std::string_view kBallDigits = "123456789ABC";

std::string num(int n) { return std::to_string(n); }
// A letter followed by text, e.g. "L" + "12".
std::string lettered(char letter, std::string_view rest) {
  std::string code(1, letter);
  code.append(rest);
  return code;
}

std::vector<RuleChoice> buildPlayerSets(int n) {
  // The code for all players is the same eight digits whatever n is, so it stays valid when the
  // team size changes.
  std::vector<RuleChoice> choices{{"NO Players", std::string(kNoPlayers)}, {"ALL Players", std::string(kAllPlayers)}};
  for (int p = 1; p <= n; ++p) choices.push_back({"Player " + num(p) + " only", num(p)});
  // Sets of `size` players in ascending order of their positions.
  for (int size = 2; size < n; ++size) {
    std::vector<int> set(size);
    for (int i = 0; i < size; ++i) set[i] = i + 1;
    while (true) {
      RuleChoice choice{"Players", ""};
      for (int i = 0; i < size; ++i) {
        choice.caption += (i ? ", " : " ") + num(set[i]);
        choice.code += num(set[i]);
      }
      choices.push_back(std::move(choice));
      // Finds the rightmost member that can still move up; member i can reach at most n - (size -
      // 1 - i). With n = 4 and size 2, the set 1, 4 has its last member at the limit, so the first
      // becomes 2 and the next restarts at 3. The order is 12, 13, 14, 23, 24, 34.
      int i = size - 1;
      while (i >= 0 && set[i] == n - (size - 1 - i)) --i;
      if (i < 0) break;
      ++set[i];
      for (int j = i + 1; j < size; ++j) set[j] = set[j - 1] + 1;
    }
  }
  return choices;
}

std::vector<RuleChoice> buildScoreCodes(int n) {
  std::vector<RuleChoice> choices{{"Use NO score", std::string(kNoScore)}};
  // For n = 3 the codes run NONE, L1, L12, L123, X1, X2, X3, H1, H12, H123: an X code names a
  // single ball by its rank, while L and H codes list all that are added.
  const std::string digits(kBallDigits.substr(0, n));
  for (int k = 1; k <= n; ++k) {
    const std::string code = lettered('L', std::string_view(digits).substr(0, k));
    if (k == 1)
      choices.push_back({"1 best ball (Low ball)", code});
    else if (k == n)
      choices.push_back({num(k) + " best ball (Total All balls)", code});
    else
      choices.push_back({num(k) + " best ball (Total " + num(k) + " low balls)", code});
  }
  for (int k = 1; k <= n; ++k) {
    const std::string which = k == n ? "High ball only" : ordinal(k) + " ball only";
    choices.push_back({ordinal(k) + " best ball (" + which + ")", lettered('X', num(k))});
  }
  for (int k = 1; k <= n; ++k) {
    const std::string code = lettered('H', std::string_view(digits).substr(0, k));
    if (k == 1)
      choices.push_back({"1 worst ball (High ball)", code});
    else if (k == n)
      choices.push_back({num(k) + " worst balls (Total All balls)", code});
    else
      choices.push_back({num(k) + " worst balls (Total " + num(k) + " high balls)", code});
  }
  return choices;
}

using ChoiceLists = std::array<std::vector<RuleChoice>, kMaxPlayers>;

ChoiceLists buildAll(std::vector<RuleChoice> (*build)(int)) {
  ChoiceLists all;
  for (int n = 1; n <= kMaxPlayers; ++n) all[n - 1] = build(n);
  return all;
}

// A size of 0 uses the list for one player, and 12 the list for eight.
int listIndex(int players) { return std::clamp(players, 1, kMaxPlayers) - 1; }

}  // namespace

const std::vector<RuleChoice>& playerSetChoices(int players) {
  static const ChoiceLists lists = buildAll(buildPlayerSets);
  return lists[listIndex(players)];
}

const std::vector<RuleChoice>& scoreCodeChoices(int players) {
  static const ChoiceLists lists = buildAll(buildScoreCodes);
  return lists[listIndex(players)];
}

const RuleChoice& choiceWithCode(const std::vector<RuleChoice>& choices, std::string_view code) {
  const auto found = std::find_if(choices.begin(), choices.end(), [&](const RuleChoice& c) { return c.code == code; });
  // The result refers into the list passed in, which must outlive it and must not be empty, as
  // front() is the fallback.
  return found != choices.end() ? *found : choices.front();
}

const RuleChoice& choiceWithCaption(const std::vector<RuleChoice>& choices, std::string_view caption) {
  const auto found =
      std::find_if(choices.begin(), choices.end(), [&](const RuleChoice& c) { return c.caption == caption; });
  return found != choices.end() ? *found : choices.front();
}

std::string ordinal(int n) {
  switch (n) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return num(n) + "th";
  }
}

}  // namespace kr::model::teamresults
