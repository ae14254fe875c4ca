#pragma once
// "Insert Data Field": the merge fields of the catalogue; gives back "<<name>>" of the chosen
// one, or nothing. Hidden, not closed, when it returns.
#include <QDialog>
#include <filesystem>
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::platform {
class GridView;
}

namespace kr::online {

class EmailDataFields : public QDialog {
  Q_OBJECT

 public:
  explicit EmailDataFields(const std::filesystem::path& dataPath, QWidget* parent = nullptr);

  // "" when nothing was chosen, else "<<" & name & ">>".
  const std::string& DataFieldToInsert() const { return chosen_; }
  // Shows the picker modally and gives the field chosen.
  std::string choose();

  void insertRow(long row);
  platform::GridModel& grid() { return grid_; }

 private:
  std::string chosen_;
  platform::GridModel grid_;
  platform::GridView* view_;
};

}  // namespace kr::online
