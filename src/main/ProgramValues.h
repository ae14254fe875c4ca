#pragma once
// The values the main program sets once at start and reads everywhere.
#include <filesystem>
#include <memory>
#include <string>

#include "model/DataContext.h"
#include "model/GridSort.h"

namespace kr::main {

struct ProgramValues {
  std::string programCode = "KR";
  std::string helpFile = "kr.chm";
  std::filesystem::path programFolder;
  std::filesystem::path dataFolder;  // programFolder / "krdata"
  std::string dateFormat2;           // two-digit year
  std::string dateFormat4;           // four-digit year
  std::unique_ptr<model::DataContext> data;
  model::GridSort gridSort;  // the one grid sort of the program
};

}  // namespace kr::main
