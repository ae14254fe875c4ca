#pragma once
// "Golf Course Library": the courses of the library, added, edited and deleted through the
// course window; Close rebuilds the three course index files from the courses in the order
// shown, so that the other course lists see the changes.
#include <QDialog>
#include <filesystem>
#include <memory>
#include <vector>

#include "main/courses/CourseLibrary.h"
#include "model/CourseIndexes.h"

class QPushButton;
class QTableWidget;

namespace kr::model {
class CourseClass;
}

namespace kr::main::ui {

class CourseForm;

class CourseTable : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 9002;

  // executableFolder: where the suite's programs are installed, to find the handicap product.
  CourseTable(model::CourseClass& course, const std::filesystem::path& executableFolder, QWidget* parent = nullptr);
  ~CourseTable() override;

  QTableWidget* grid() const { return CourseGrid; }
  CourseForm& courseForm();
  bool handicapProduct() const { return handicapProduct_; }

  void AddButton_Click();
  void EditButton_Click();
  void DeleteButton_Click();
  // Close: rebuilds the index files and closes the window.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void fillList(long selectCourse = 0);
  const model::CourseListRow* activeRow() const;

  model::CourseClass& course_;
  bool handicapProduct_ = false;
  std::vector<model::CourseListRow> rows_;
  std::unique_ptr<CourseForm> courseForm_;  // made on first use
  QTableWidget* CourseGrid = nullptr;
  QPushButton *EditButton = nullptr, *DeleteButton = nullptr;
};

// Opens the course library of the main program's data objects modally.
void openCourseLibrary(model::CourseClass& course, QWidget* parent);

}  // namespace kr::main::ui
