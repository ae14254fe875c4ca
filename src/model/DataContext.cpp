#include "model/DataContext.h"

#include "model/CourseClass.h"
#include "model/ESCClass.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

#include <system_error>

namespace kr::model {

DataContext::DataContext(std::filesystem::path dataFolder, DataClassBuild build)
    : dataFolder_(std::move(dataFolder)), build_(build) {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  program_ = std::make_unique<ProgramClass>(*this);
  course_ = std::make_unique<CourseClass>(*this);
  tournament_ = std::make_unique<TournamentClass>(*this);
  player_ = std::make_unique<PlayerClass>(*this);
  esc_ = std::make_unique<ESCClass>(*this);
  team_ = std::make_unique<TeamClass>(*this);
  team2_ = std::make_unique<TeamClass>(*this);
}

DataContext::~DataContext() = default;

}  // namespace kr::model
