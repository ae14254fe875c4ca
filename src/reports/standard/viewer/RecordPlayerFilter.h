#pragma once
// The player filter run straight over the record files, without its window: the settings
// live in a PlayerFilter value.
#include <vector>

#include "reports/filter/PlayerFilter.h"
#include "reports/standard/viewer/ReportViewerSeams.h"

namespace kr::model {
class DataContext;
}

namespace kr::reports {

class RecordPlayerFilter : public ReportPlayerFilter {
 public:
  explicit RecordPlayerFilter(model::DataContext& context) : context_(context) {}

  void SetUpForm(const std::string& reportType) override;
  // 1 gender, 4 played the current round, 5 roster number, 6 marked to print.
  std::int16_t SetupFilter(int i) const override;
  void SetSetupFilter(int i, std::int16_t value) override;
  // 2 the flights, 3 the report flags.
  std::string SetupFilterStr(int i) const override;
  void SetSetupFilterStr(int i, const std::string& value) override;
  bool GetFilteredPlayers() override;
  long IncludeTotalNumberOfPlayers() const override { return static_cast<long>(passing_.size()); }
  long IncludePlayerRecordNumber(long i) const override;
  std::string rosterChoice() const override;

  const PlayerFilter& filter() const { return filter_; }

 private:
  model::DataContext& context_;
  PlayerFilter filter_;
  std::vector<long> passing_;
};

}  // namespace kr::reports
