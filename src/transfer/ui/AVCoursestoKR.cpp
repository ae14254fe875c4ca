/*
 * Shows a small dialog whose one action runs a course transfer directly inside the click handler.
 * The transfer reports names through a callback, which puts each into the label, and the dialog
 * closes as accepted when the run returns. Cancel rejects the dialog without creating a transfer.
 */
#include "transfer/ui/AVCoursestoKR.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "transfer/AVCoursestoKRTransfer.h"

namespace kr::transfer {

AVCoursestoKR::AVCoursestoKR(TransferProgram& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("AVCoursestoKR");
  setWindowTitle("Transfer Ardvale Courses to the Kestrun");
  auto* explanation = new QLabel(
      "Click the button below to copy (update) courses from the Ardvale's course library to the Kestrun's course "
      "library.");
  explanation->setWordWrap(true);
  explanation->setMinimumWidth(420);
  transferLabel_ = new QLabel;
  transferLabel_->setObjectName("TransferLabel");
  transferCourses_ = new QPushButton("Transfer Courses");
  transferCourses_->setObjectName("TransferCourses");
  cancelButton_ = new QPushButton("Cancel");
  cancelButton_->setObjectName("CancelButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(transferCourses_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addWidget(transferLabel_);
  layout->addLayout(buttons);
  connect(transferCourses_, &QPushButton::clicked, this, &AVCoursestoKR::TransferCoursesClick);
  connect(cancelButton_, &QPushButton::clicked, this, &AVCoursestoKR::reject);
}

void AVCoursestoKR::TransferCoursesClick() {
  // The run keeps the event loop waiting, so the label is repainted at once; a plain setText would
  // show only after the work. The callback uses this dialog, which outlives the local transfer
  // object.
  AVCoursestoKRTransfer transfer(program_, [this](const std::string& name) {
    transferLabel_->setText(platform::qs(name));
    transferLabel_->repaint();
  });
  transfer.run();
  accept();
}

}  // namespace kr::transfer
