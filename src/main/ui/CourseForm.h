#pragma once
// "Add Course" / "Edit Course": the name, address and number of holes of the course in the
// course buffer, and the list of its five tees, each edited in the tee window. It hides with
// the tag "OK" (the course library then stores texts() and holesOption() and saves the course)
// or "CANCEL".
#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "main/courses/CourseFormRules.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kr::model {
class CourseClass;
}

namespace kr::main::ui {

class CourseTee;

class CourseForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 9002;

  explicit CourseForm(model::CourseClass& course, QWidget* parent = nullptr);
  ~CourseForm() override;

  // Fills the window for a new course or for the course in the buffer.
  void fillForAdd();
  void fillForEdit();
  const std::string& Tag() const { return tag_; }
  CourseTexts texts() const;
  int holesOption() const;

  QTableWidget* grid() const { return Grid1; }
  QPushButton* editTeeButton() const { return EditTeeButton; }
  CourseTee& teeWindow();

  void EditTeeButton_Click();
  void OKButton_Click();
  void CancelButton_Click();
  void reject() override { CancelButton_Click(); }

 private:
  void build();
  void setTexts(const CourseTexts& texts);
  void setHolesOption(int option);
  // Refills the tee list from the buffer and follows the tees' state.
  void refresh();
  void followActiveRow();
  int activeTee() const;

  model::CourseClass& course_;
  long record_ = 0;                       // the course's number in the library; 0 for a new course
  std::unique_ptr<CourseTee> teeWindow_;  // made on first use, kept until the library closes
  std::string tag_;

  std::array<QLineEdit*, 8> texts_{};
  QGroupBox* holesFrame_ = nullptr;
  std::array<QRadioButton*, 3> FHoleNum{};
  QTableWidget* Grid1 = nullptr;
  QPushButton* EditTeeButton = nullptr;
};

}  // namespace kr::main::ui
