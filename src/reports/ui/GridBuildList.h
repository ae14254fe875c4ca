#pragma once
// "View Builder": picks and orders the columns of a view, names their headers and sets the
// frozen columns. Set ListType, FileExtension, the name box and the Tag ("NEW" or "EDIT")
// before showing it modally.
#include <QDialog>
#include <memory>
#include <string>

#include "reports/editors/ViewBuilderModel.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kr::reports {
class ColumnValueSource;
}

namespace kr::reports::ui {

class ColumnChooserPanel;

class GridBuildList : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 9012;

  GridBuildList(std::filesystem::path dataFolder, const ColumnValueSource* source = nullptr, QWidget* parent = nullptr);
  ~GridBuildList() override;

  void SetListType(std::string type) { listType_ = std::move(type); }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  QLineEdit* ListName = nullptr;

  // Opens the builder on a new view or the view in the name box, as the Tag says.
  void prepare();
  // Saves and closes; false (and open) when a check stops the save.
  bool SaveButton_Click();
  void CancelButton_Click();
  void ResetButton_Click();

  ViewBuilderModel* model() { return model_.get(); }
  ColumnChooserPanel* columns() { return panel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  bool save();

  std::filesystem::path dataFolder_;
  const ColumnValueSource* source_;
  std::string listType_ = "Players";
  std::string fileExtension_ = ".lm";
  std::string tag_ = "NEW";
  std::unique_ptr<ViewBuilderModel> model_;
  bool prepared_ = false;
  QTabWidget* tabs_ = nullptr;
  ColumnChooserPanel* panel_ = nullptr;
  QComboBox* FrozenCols = nullptr;
  QPushButton* ResetButton = nullptr;
};

}  // namespace kr::reports::ui
