#pragma once
// Turns a menu table into Qt menus. A table is a list of lines: level 0 a menu, 1 its items;
// a line followed by deeper lines opens a submenu of them. A caption "-" is a separator, "&"
// marks the access key; keys are in the portable form ("Ctrl+N", "Shift+Del").
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace kr::platform {

struct MenuLine {
  int level = 0;
  std::string_view caption;
  std::string_view shortcut;
};

// The lines of a table whose entries name their level, caption and shortcut.
template <class Entry>
std::vector<MenuLine> menuLines(std::span<const Entry> entries) {
  std::vector<MenuLine> lines;
  lines.reserve(entries.size());
  for (const Entry& entry : entries) lines.push_back({entry.level, entry.caption, entry.shortcut});
  return lines;
}

struct MenuTableHost {
  QObject* receiver = nullptr;    // chosen items are run while it lives
  QWidget* menuParent = nullptr;  // owns the menus; none: the caller deletes them
  QWidget* keyScope = nullptr;    // when set, the items' keys work while the focus is inside it,
                                  // whether or not its menus are shown
};

struct BuiltMenus {
  std::vector<QMenu*> menus;      // the level-0 menus, in order
  std::vector<QAction*> actions;  // the action of each line; a menu's own action on its line
};

// `run` gets the index of the chosen line.
BuiltMenus buildMenuTable(std::span<const MenuLine> lines, const MenuTableHost& host,
                          const std::function<void(std::size_t line)>& run);

}  // namespace kr::platform
