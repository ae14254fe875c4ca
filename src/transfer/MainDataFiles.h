#pragma once
// The main program's data files as a transfer writes them: a transfer that could not open one
// for writing names it and stops before anything is counted.
#include <string>

#include "model/DataContext.h"

namespace kr::transfer {

// The notice naming each data file of the main program that the data objects could not open
// for writing, and why; empty when there is none.
std::string mainFilesNotice(const model::DataContext& data);

}  // namespace kr::transfer
