#pragma once
// The main program's data files as a transfer writes them: a transfer that could not open one
// for writing names it and stops before anything is counted.
#include <string>
#include <string_view>
#include <vector>

#include "model/DataContext.h"

namespace kr::transfer {

inline constexpr std::string_view kNothingTransferred = "nothing was transferred";

// The notice naming each data file of the main program that could not be opened for writing,
// and why, with what was therefore not done; empty when there is none.
std::string mainFilesNotice(const std::vector<model::DataContext::FileProblem>& problems,
                            std::string_view notDone = kNothingTransferred);
// The same for the files the data objects could not open for writing.
std::string mainFilesNotice(const model::DataContext& data, std::string_view notDone = kNothingTransferred);

// Opens the tournament's control, player and team files as the main program keeps them open;
// each that cannot be opened for writing is noted in the data objects.
void openTournamentFiles(model::DataContext& data, long tournament);

}  // namespace kr::transfer
