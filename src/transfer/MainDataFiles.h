#pragma once
// The main program's data files as a transfer writes them: a transfer that could not open one
// for writing names it and stops before anything is counted.
#include <string>
#include <vector>

#include "model/DataContext.h"

namespace kr::transfer {

// The notice naming each data file of the main program that could not be opened for writing,
// and why; empty when there is none.
std::string mainFilesNotice(const std::vector<model::DataContext::FileProblem>& problems);
// The same for the files the data objects could not open for writing.
std::string mainFilesNotice(const model::DataContext& data);

}  // namespace kr::transfer
