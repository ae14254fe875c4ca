#pragma once
namespace kr::model {

class DataContext;

class ESCClass {
 public:
  explicit ESCClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
