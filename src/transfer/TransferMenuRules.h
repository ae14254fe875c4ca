#pragma once
// The menu "Transfer Menu": its buttons as data, the folder checks a button runs before it
// opens its window, and what Close and the older transfer program start.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/process/ProgramNames.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer {

enum class DataFolder { Handicap, Main, League };

struct FolderCheck {
  DataFolder folder;
  std::string_view product;  // named in the notice
};

struct MenuButton {
  std::string_view name;  // the button's object name
  std::string_view caption;
  std::string_view column;  // the label above its column
  std::array<FolderCheck, 2> checks;
  std::string_view window;  // the transfer window it opens
};

// The six direction buttons, column by column.
const std::vector<MenuButton>& menuButtons();

class TransferMenuRules {
 public:
  using Launcher = std::function<bool(const platform::ProgramStart&)>;
  TransferMenuRules(TransferProgram& program, Launcher launch);

  // Checks both folders of the button, always both, with a notice for each that cannot be
  // listed; true when both are there.
  bool foldersReady(const MenuButton& button) const;
  // Close: the data objects anew, the caller started again when its code asks for it and it
  // is installed (a failed start is not shown), the data objects anew once more.
  void close();
  // Starts the older transfer program with the command line; true when it started (the data
  // objects are then made anew and this program ends), else the notice and false.
  bool startOlderTransfer();

 private:
  const std::filesystem::path& folderOf(DataFolder folder) const;

  TransferProgram& program_;
  Launcher launch_;
};

}  // namespace kr::transfer
