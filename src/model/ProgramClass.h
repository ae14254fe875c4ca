#pragma once
namespace kr::model {

class DataContext;

class ProgramClass {
 public:
  explicit ProgramClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
