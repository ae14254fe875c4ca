#pragma once
// What the individual and the team match windows share on screen: the players grid on the
// left, the matches grid on the right, Sign Up ("--->>", also a double click, Enter or Space
// on a player) and Remove ("<<---"), the match handicap typed after a click in its column,
// dragging a player by his handle onto a match row (signs him up there) and a match slot onto
// the players (removes the selected slots), Help, and Close (also Esc), which writes the file.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

class QEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kr::platform {
class GridView;
}

namespace kr::pairings {
class MatchGrid;
}

namespace kr::pairings::ui {

class MatchDialog : public QDialog {
  Q_OBJECT

 public:
  enum class DragSource { Players, Matches };

  ~MatchDialog() override;

  platform::GridView& playersView() { return *PGrid; }
  platform::GridView& matchesView() { return *MGrid; }

  void SignUpButton_Click();
  void UNSignUpButton_Click();
  // Writes the match file and closes the window.
  void CloseButton_Click();
  void reject() override { CloseButton_Click(); }

  // What a drop does: from the players onto a match row signs up, from the matches onto the
  // players removes the selected slots.
  void dropOnMatches(long row, DragSource source);
  void dropOnPlayers(DragSource source);

 protected:
  MatchDialog(std::unique_ptr<MatchGrid> grid, std::filesystem::path file, const char* caption, const char* objectName,
              const char* matchesLabel, QWidget* parent);
  // Writes the file; false when it could not be written.
  virtual bool writeMatches(const std::filesystem::path& file) = 0;
  // Runs a change of the matches grid with its screen updates held back, then shows the
  // active row, selected.
  void changeMatches(const std::function<void()>& change);
  // The column of the buttons between the grids, and the row under the grids, for the window's own controls.
  MatchGrid& matchGrid() { return *grid_; }
  QVBoxLayout& buttonColumn() { return *buttons_; }
  QHBoxLayout& bottomRow() { return *bottom_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kHelpTopic = 1025;

  void startDrag(platform::GridView& view, long row, DragSource source);
  bool dragEvent(QWidget* target, QEvent* event);
  void matchesClicked(long col, long row);

  // Owned here, so that it outlives the views that show it.
  std::unique_ptr<MatchGrid> grid_;
  std::filesystem::path file_;
  platform::GridView* PGrid = nullptr;
  platform::GridView* MGrid = nullptr;
  QVBoxLayout* buttons_ = nullptr;
  QHBoxLayout* bottom_ = nullptr;
};

}  // namespace kr::pairings::ui
