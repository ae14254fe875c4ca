#pragma once
// "Copy items from round #p to round #a": shown right after the tournament moved forward a
// round; copies the ticked items of every player (and the team flights) from the previous
// round and remembers the ticks in "RndtoRnd.K9D" whichever button closes it.
#include <QDialog>
#include <filesystem>

#include "main/RoundCopy.h"
#include "platform/grid/GridModel.h"

namespace kr::model {
class DataContext;
}
namespace kr::platform {
class GridView;
}

namespace kr::main {

class CopyFromRoundToRoundOptions : public QDialog {
  Q_OBJECT

 public:
  CopyFromRoundToRoundOptions(model::DataContext& data, std::filesystem::path dataFolder, QWidget* parent = nullptr);

  RoundCopyTicks ticks() const;

 protected:
  void done(int result) override;

 private:
  void CopyItems_Click();

  model::DataContext& data_;
  std::filesystem::path dataFolder_;
  platform::GridModel grid_;
  platform::GridView* Grid1 = nullptr;
};

}  // namespace kr::main
