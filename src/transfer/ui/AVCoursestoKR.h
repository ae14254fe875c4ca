#pragma once
// "Transfer Ardvale Courses to the Kestrun": one button copies (updates) the handicap
// product's courses into the main program's course library and closes the window.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

class AVCoursestoKR : public QDialog {
  Q_OBJECT

 public:
  explicit AVCoursestoKR(TransferProgram& program, QWidget* parent = nullptr);

  QLabel* TransferLabel() const { return transferLabel_; }
  QPushButton* TransferCourses() const { return transferCourses_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 private:
  void TransferCoursesClick();

  TransferProgram& program_;
  QLabel* transferLabel_;
  QPushButton* transferCourses_;
  QPushButton* cancelButton_;
};

}  // namespace kr::transfer
