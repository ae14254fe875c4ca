#pragma once
namespace kr::model {

class DataContext;

class TournamentClass {
 public:
  explicit TournamentClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
