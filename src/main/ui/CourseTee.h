#pragma once
// "Tee Information" (opened as "Edit Tee"): one tee of the course in the course window, with
// its name, ratings, slopes and the yardage, par and hole handicap of every hole. It is
// filled by the course window and hidden with the tag "OK" or "Cancel"; after "OK" the
// course window stores accepted() with SaveTeeData.
#include <QDialog>
#include <array>
#include <string>

#include "main/courses/CourseTeeRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::model {
class CourseClass;
}
namespace kr::shared {
class RatingBox;
class SlopeBox;
}  // namespace kr::shared

namespace kr::main::ui {

class CourseTee : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 9002;

  explicit CourseTee(model::CourseClass& course, QWidget* parent = nullptr);

  // Fills the window with tee t of the course buffer for a course of the given holes; the
  // course's number in the library (0 for a new course) finds the tournaments that play it.
  void fill(int t, CourseHoles holes, const std::string& courseName, long courseRecord = 0);
  const std::string& Tag() const { return tag_; }
  // The tee as accepted with OK.
  const TeeEntry& accepted() const { return accepted_; }

  QLineEdit* holeBox(HoleRow row, int position) const;
  QComboBox* teeName() const { return FTeeName; }
  QCheckBox* activeTee() const { return ActiveTee; }

  void OKButton_Click();
  void CancelButton_Click();
  void reject() override { CancelButton_Click(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QGroupBox* buildNine(bool backNine);
  TeeEntry gather();
  void centreOverCourseWindow();
  void showHoleNumbers(bool backNine);
  void showSums();
  void applyActive();
  void FTeeName_LostFocus();
  void holeTyped(HoleRow row, int position);

  model::CourseClass& course_;
  CourseHoles holes_ = CourseHoles::Eighteen;
  int teeNumber_ = 1;
  long courseRecord_ = 0;
  bool wasActive_ = false;  // the tee's state in the course buffer
  TeeEntry tee_;            // as filled: the old name and the stored hole numbers
  TeeEntry accepted_;
  std::string tag_;
  bool askingName_ = false;

  QCheckBox* ActiveTee = nullptr;
  QLabel* courseName_ = nullptr;
  QWidget* teeControls_ = nullptr;
  QComboBox* FTeeName = nullptr;
  QLineEdit* FTeeNameAbv = nullptr;
  shared::RatingBox *mensRating_ = nullptr, *ladiesRating_ = nullptr;
  shared::SlopeBox *mensSlope_ = nullptr, *ladiesSlope_ = nullptr;
  QComboBox* YardsOrMeters = nullptr;
  QComboBox *FrontHoleNumber = nullptr, *BackHoleNumber = nullptr;
  std::array<QLabel*, kTeeHoles> holeNumbers_{};  // positions 2..9 and 11..18
  std::array<QLabel*, 2> yardageCaptions_{};
  std::array<QLineEdit*, kTeeHoles> FYardage{}, FPar{}, FHandicap{};
  QGroupBox *FrontNine = nullptr, *BackNine = nullptr, *TotalFrame = nullptr;
  QLabel *YardOut = nullptr, *ParOut = nullptr, *YardIn = nullptr, *ParIn = nullptr;
  QLabel *YardTotal = nullptr, *ParTotal = nullptr;
  QPushButton *OKButton = nullptr, *CancelButton = nullptr;
};

}  // namespace kr::main::ui
