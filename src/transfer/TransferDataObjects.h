#pragma once
// The data objects of the transfer program: the main program's data classes in this
// program's build, over the data folder of the data objects, and two course objects: the
// first for a course library of the handicap or league product, the second (the data
// context's) for the main program's library and the player object's course look-ups. Both
// open their library in the course folder.
#include <memory>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "transfer/TransferDef.h"

namespace kr::transfer {

class TransferDataObjects {
 public:
  explicit TransferDataObjects(TransferValues& values);
  ~TransferDataObjects();

  // Closes every file the objects hold open and makes each object anew, over the folders the
  // program-wide values name now.
  void ResetDataObjects();

  model::DataContext& data() { return *data_; }
  model::CourseClass& course1() { return *course1_; }
  model::CourseClass& course2() { return data_->course(); }
  // Sets the course folder of the values and of both course objects.
  void setCourseFolder(const std::filesystem::path& folder);

 private:
  TransferValues& values_;
  std::unique_ptr<model::DataContext> data_;
  std::unique_ptr<model::CourseClass> course1_;
};

}  // namespace kr::transfer
