#pragma once
// "Select Players to Email": the roster's players with their send flag and address. Ticks
// and edited addresses go straight into the player files (EmailPlayersRules). The picker is
// hidden, not closed, when it returns, so the next call shows it as it was left.
#include <QDialog>
#include <filesystem>
#include <string>

#include "platform/grid/GridModel.h"

class QPushButton;

namespace kr::platform {
class GridView;
}

namespace kr::online {

enum class FlagMode;

class EmailPlayers : public QDialog {
  Q_OBJECT

 public:
  explicit EmailPlayers(QWidget* parent = nullptr);

  void SetDataPath(const std::filesystem::path& folder) { dataPath_ = folder; }
  void SetRosterGUID(const std::string& guid) { rosterGuid_ = guid; }
  const std::string& PlayersToEmail() const { return playersToEmail_; }
  void SetPlayersToEmail(const std::string& value) { playersToEmail_ = value; }

  // Fills the rows; false, after its notice, when the roster file is not there yet.
  bool Form_Load();

  void toggleRow(long row);
  void SelectAll_Click();
  void UnSelectAll_Click();
  void EmailSelected_Click();
  void EmailOne_Click();

  platform::GridModel& grid() { return grid_; }
  platform::GridView* view() const { return view_; }
  QPushButton* emailOneButton() const { return emailOne_; }

 private:
  bool fill(FlagMode mode);
  void showActiveRow(long row);
  void addressEdited(long col, long row);

  std::filesystem::path dataPath_;
  std::string rosterGuid_;
  std::string playersToEmail_;
  platform::GridModel grid_;
  platform::GridView* view_;
  QPushButton* emailOne_;
};

}  // namespace kr::online
