#pragma once
// The trials of a tournament's teams: choosing which trial the sheet shows.
#include <optional>
#include <string>
#include <string_view>

namespace kr::model {
class DataContext;
}

namespace kr::main {

std::string selectTrialPrompt(int numTrials);

// The trial typed into the "TRIAL #" box: a whole number from 1 to numTrials, else none.
std::optional<int> trialFromAnswer(std::string_view answer, int numTrials);

// Makes `trial` the active trial: every tournament player whose team in that trial is 0 or
// more is put on that team for the active round (and saved); the tournament record is saved.
void selectTrial(model::DataContext& data, int trial);

}  // namespace kr::main
