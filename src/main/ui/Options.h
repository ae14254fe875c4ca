#pragma once
// "Roster Options": names the miscellaneous fields of the golfer and tournament-player
// records; OK stores the names in the master record, Cancel leaves it as it was.
#include <QDialog>

#include "main/RosterFieldNames.h"
#include "platform/grid/GridModel.h"

namespace kr::model {
class ProgramClass;
}
namespace kr::platform {
class GridView;
}

namespace kr::main {

class Options : public QDialog {
  Q_OBJECT

 public:
  explicit Options(model::ProgramClass& program, QWidget* parent = nullptr);

  MiscFieldNames names() const;

 private:
  void OKButton_Click();

  model::ProgramClass& program_;
  platform::GridModel grid_;
  platform::GridView* Grid1 = nullptr;
};

}  // namespace kr::main
