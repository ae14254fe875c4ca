#pragma once
namespace kr::model {

class DataContext;

class TeamClass {
 public:
  explicit TeamClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
