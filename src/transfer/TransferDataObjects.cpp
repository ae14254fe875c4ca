/*
 * Owns the data context and the extra course object built over it, and rebuilds both from the
 * current folder values. A reset invalidates references handed out earlier, so callers must fetch
 * the objects again afterwards.
 */
#include "transfer/TransferDataObjects.h"

namespace kr::transfer {

TransferDataObjects::TransferDataObjects(TransferValues& values) : values_(values) { ResetDataObjects(); }

TransferDataObjects::~TransferDataObjects() = default;

void TransferDataObjects::ResetDataObjects() {
  // The old objects close their files as they go.
  course1_.reset();
  // Released before the new context is made; assignment alone would build the new one while the
  // old still held its files.
  data_.reset();
  data_ = std::make_unique<model::DataContext>(values_.dataObjectsFolder,
                                               model::DataClassBuild::transfer(values_.dateFormat));
  course1_ = std::make_unique<model::CourseClass>(*data_);
  course1_->SetCourseFolder(values_.courseFolder);
  data_->course().SetCourseFolder(values_.courseFolder);
}

void TransferDataObjects::setCourseFolder(const std::filesystem::path& folder) {
  values_.courseFolder = folder;
  course1_->SetCourseFolder(folder);
  data_->course().SetCourseFolder(folder);
}

}  // namespace kr::transfer
