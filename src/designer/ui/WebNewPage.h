#pragma once
// The page-type chooser: the types of WebNewPage.xml in a grid, each row in its colour.
// ReturnResult gives the chosen type's id, or "cancel".
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/window/NewPageTypes.h"

class QTableWidget;

namespace kr::designer::ui {

class WebNewPage : public QDialog {
  Q_OBJECT

 public:
  // formType 0: a menu item is inserted; 1: a new page outside the menu.
  WebNewPage(const std::filesystem::path& templatesFolder, int formType, QWidget* parent = nullptr);

  const std::string& ReturnResult() const { return result_; }
  QTableWidget* grid() const { return grid_; }
  int exec() override;
  // Returns the type of the row on show, as "Insert" does.
  void insert();
  // Makes the row of the type id the active row.
  bool selectType(const std::string& id);

 private:
  std::vector<NewPageType> types_;
  bool missing_ = false;
  std::string result_ = "cancel";
  QTableWidget* grid_;
};

}  // namespace kr::designer::ui
