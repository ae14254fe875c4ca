#pragma once
// What the user learns of the conversion: before it, old golfers that cannot be converted;
// after it, files that could not be written or moved aside.
#include <filesystem>
#include <string>
#include <vector>

#include "model/DataContext.h"

namespace kr::converter {

// The notice for a missing old golfer file (no golfer and no roster is converted, and the
// conversion is not marked as done) or one that ends inside a record (that golfer is not
// converted), naming the folder the old files move into; empty when the file is whole. Names
// are found without regard to case.
std::string oldDataNotice(const std::filesystem::path& dataFolder, const std::filesystem::path& oldFilesFolder);

// The notice for new files that could not be written and old files that could not be moved
// aside, each with the reason; the main program is not started again. Empty when there are none.
std::string conversionFailureNotice(const std::filesystem::path& dataFolder,
                                    const std::vector<model::DataContext::FileProblem>& unwritable,
                                    const std::vector<model::DataContext::FileProblem>& notMoved);

}  // namespace kr::converter
