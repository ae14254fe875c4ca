#pragma once
// The dialog "RosterOption": a roster header's options, organisation, home and additional
// courses with their tees, misc-field captions and website settings, over
// RosterOptionValues. OK writes the values into the header buffer; Cancel leaves it as it
// was. The online services program shows only the web tab.
#include <QDialog>
#include <array>

#include "services/handicap/OX5DataFileFormat.h"
#include "online/handicap/RosterOptionValues.h"
#include "platform/runtime/RecordLayout.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace kr::online {

class RosterOption : public QDialog {
  Q_OBJECT

 public:
  // The course library is open; its lists of the roster's holes fill the course lists.
  RosterOption(platform::RecordBuffer& header, services::OX5DataFileFormat& library, QWidget* parent = nullptr);
  ~RosterOption() override;

  void showOnlyWebTab();
  void OKButton_Click();

 private:
  // A course list with its men's and ladies' tee lists.
  struct CourseRow {
    QComboBox* course = nullptr;
    QComboBox* mens = nullptr;
    QComboBox* ladies = nullptr;
  };

  QWidget* makeOptionsTab();
  QWidget* makeOrganisationTab();
  QWidget* makeCoursesTab();
  QWidget* makeMiscTab();
  QWidget* makeWebTab();
  CourseRow makeCourseRow(QWidget* parent);
  void load();
  // Fills the row's tee lists from the selected course and selects the tees.
  void courseSelected(CourseRow& row, int mensTee, int ladiesTee);
  void selectCourse(CourseRow& row, const RosterOptionValues::CourseTees& stored);
  RosterOptionValues::CourseTees selected(const CourseRow& row) const;

  platform::RecordBuffer& header_;
  services::OX5DataFileFormat& library_;
  RosterOptionValues values_;
  std::vector<std::string> courseEntries_;

  QTabWidget* tabs_;
  std::array<QCheckBox*, RosterOptionValues::kOptions> options_{};
  QDateEdit* seasonStart_;
  QLineEdit* orgName_;
  std::array<QLineEdit*, 3> orgAddress_{};
  QLineEdit* orgPhone_;
  CourseRow home_;
  std::array<CourseRow, RosterOptionValues::kAdditionalCourses> additional_;
  QTableWidget* misc_;
  QCheckBox* onWeb_;
  QLineEdit* webOrgName_;
  QLineEdit* webOrgPhone_;
  QLineEdit* webOrgEmail_;
  QLineEdit* masterPassword_;
};

}  // namespace kr::online
