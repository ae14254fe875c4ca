#pragma once
// "Report Finder": the catalogue of standard reports by group, the custom layouts of the data
// folder, and the user's favourites; custom team-results layouts are made, edited and
// deleted here. ReturnResult is the chosen report code or layout file name, "None" after
// Exit.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"
#include "reports/finder/FavoriteReports.h"
#include "reports/finder/ReportCatalogue.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kr::platform {
class GridView;
}
namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model

namespace kr::reports::ui {

class ReportFinder : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 1035;

  ReportFinder(model::DataContext& context, model::GridSort& sorter, QWidget* parent = nullptr);
  // Writes the favourites when a catalogue was found.
  ~ReportFinder() override;

  const std::string& ReturnResult() const { return returnResult_; }

  // Shows group row (1 the favourites) as a click on it does.
  void showGroup(long row);
  // Selects report row as a click on it does.
  void selectReport(long row);
  void DisplayButton_Click();
  void ExitButton_Click();
  void FavoritesButton_Click();
  void NewButton_Click();
  void EditButton_Click();
  void DeleteButton_Click();

  platform::GridModel& groups() { return groupGrid_; }
  platform::GridModel& reports() { return reportGrid_; }
  const FavoriteReports& favorites() const { return favorites_; }

 protected:
  void reject() override;

 private:
  void fillGroups();
  void fillReports(const std::vector<FinderRow>& rows);
  void sizeReportGrid();
  long activeReportRow() const;
  bool isTeamResultsGroup() const;
  void openTeamResultsEditor(const std::string& name, int action);
  // The layout builder on a list or team layout, with the header choices of the active row
  // (or of the group when it has no rows).
  void openLayoutBuilder(const std::string& name, const std::string& tag);
  void afterLayoutChange();

  model::DataContext& context_;
  model::GridSort& sorter_;
  std::optional<ReportCatalogue> catalogue_;
  FavoriteReports favorites_;
  std::vector<FinderRow> shownRows_;
  bool showingFavorites_ = false;
  bool deleteEnabled_ = true;
  long groupRow_ = 0;
  std::string currentGroupKey_;
  std::string currentExtension_;
  std::string returnResult_;

  platform::GridModel groupGrid_;
  platform::GridModel reportGrid_;
  platform::GridView* ReportGroup = nullptr;
  platform::GridView* ReportGrid = nullptr;
  QLabel* ReportGroupLabel = nullptr;
  QPushButton* DisplayButton = nullptr;
  QPushButton* ExitButton = nullptr;
  QPushButton* FavoritesButton = nullptr;
  QGroupBox* CustomReportFrame = nullptr;
  QPushButton* EditButton = nullptr;
  QPushButton* NewButton = nullptr;
  QPushButton* DeleteButton = nullptr;
};

}  // namespace kr::reports::ui
