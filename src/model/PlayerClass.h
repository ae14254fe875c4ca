#pragma once
namespace kr::model {

class DataContext;

class PlayerClass {
 public:
  explicit PlayerClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
