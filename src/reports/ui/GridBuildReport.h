#pragma once
// "Report Layout Builder": picks and orders the columns of a report layout and sets golfers
// per row, title lines, header items, fonts, grid lines and separator lines. Set ReportType,
// FileExtension, the header choices, the name box and the Tag ("NEW" or "EDIT") before
// showing it modally; showHeaderOnly() opens it on the header and fonts alone.
#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "reports/editors/LayoutBuilderModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kr::reports {
class ColumnValueSource;
}

namespace kr::reports::ui {

class ColumnChooserPanel;

class GridBuildReport : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kColumnsHelpTopic = 9020;
  static constexpr int kHelpTopic = 1161;
  enum Tab { kColumnsTab = 0, kHeaderTab = 1, kFontsTab = 2 };

  GridBuildReport(std::filesystem::path dataFolder, const ColumnValueSource* source = nullptr,
                  QWidget* parent = nullptr);
  ~GridBuildReport() override;

  void SetReportType(std::string type) { reportType_ = std::move(type); }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  // Choice i (1 to 5) offered in each title-line box.
  void SetReportHeaderItem(int i, std::string choice);
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  QLineEdit* ReportName = nullptr;

  // The caption "Report Header", the name box disabled, the columns page hidden and the
  // fonts page shown.
  void showHeaderOnly();
  // The report options' header button: the header and fonts of the layout in use, with the
  // title choices of tournament (".rt") or roster layouts.
  static void editHeader(QWidget* parent, const std::filesystem::path& dataFolder, const std::string& reportType,
                         const std::string& extension, const std::string& layoutName);

  void prepare();
  bool SaveButton_Click();
  void CancelButton_Click();
  void ResetButton_Click();
  // The font dialog for font f (0 title, 1 column headers, 2 body).
  void chooseFont(int f);

  LayoutBuilderModel* model() { return model_.get(); }
  ColumnChooserPanel* columns() { return panel_; }
  QTabWidget* tabs() { return tabs_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildHeaderPage();
  QWidget* buildFontsPage();
  void settingsToControls();
  void controlsToSettings();
  void showFonts();
  void followLines();
  LayoutFont& fontOf(int f);

  std::filesystem::path dataFolder_;
  const ColumnValueSource* source_;
  std::string reportType_ = "Player";
  std::string fileExtension_ = ".rt";
  std::string tag_ = "NEW";
  std::array<std::string, 5> headerChoices_;
  std::unique_ptr<LayoutBuilderModel> model_;
  bool prepared_ = false;
  bool filling_ = false;

  QTabWidget* tabs_ = nullptr;
  ColumnChooserPanel* panel_ = nullptr;
  QComboBox* GolfersPerRow = nullptr;
  QLabel* PerRowLabel = nullptr;
  std::array<QComboBox*, 3> ReportTitle{};
  QCheckBox* PageNumber = nullptr;
  QCheckBox* ReportDate = nullptr;
  QCheckBox* ShowReportNumber = nullptr;
  QLineEdit* ReportNumber = nullptr;
  std::array<QLabel*, 3> FontBox{};
  QCheckBox* HorizontalGrid = nullptr;
  QCheckBox* VerticalGrid = nullptr;
  QCheckBox* Separator = nullptr;
  QWidget* SeparatorDetails = nullptr;
  QComboBox* SeparatorRows = nullptr;
  QComboBox* LineColour = nullptr;
  QPushButton* ResetButton = nullptr;
};

}  // namespace kr::reports::ui
