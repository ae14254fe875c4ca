#pragma once
namespace kr::model {

class DataContext;

class CourseClass {
 public:
  explicit CourseClass(DataContext& context);

 private:
  DataContext& context_;
};

}  // namespace kr::model
