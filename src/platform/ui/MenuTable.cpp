/*
 * Builds the menus in one pass over the lines, keeping a stack of the open menus. Each line adds
 * exactly one action, so an action's index is its line's index.
 */
#include "platform/ui/MenuTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "platform/ui/QtText.h"

namespace kr::platform {

BuiltMenus buildMenuTable(std::span<const MenuLine> lines, const MenuTableHost& host,
                          const std::function<void(std::size_t line)>& run) {
  BuiltMenus built;
  built.actions.reserve(lines.size());
  std::vector<QMenu*> open;  // the menu of each level above the line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const MenuLine& line = lines[i];
    // A line can't go deeper than the menus open above it: with one menu open, level 3 is taken as
    // 1. Cutting the stack to this level closes deeper submenus, and leaves open.back() as the
    // parent for any level above 0.
    const auto level = static_cast<std::size_t>(std::clamp(line.level, 0, static_cast<int>(open.size())));
    open.resize(level);
    const bool opensMenu = level == 0 || (i + 1 < lines.size() && lines[i + 1].level > line.level);
    QAction* action = nullptr;
    if (level == 0) {
      open.push_back(new QMenu(qs(line.caption), host.menuParent));
      built.menus.push_back(open.back());
      action = open.back()->menuAction();
    } else if (line.caption == "-") {
      action = open.back()->addSeparator();
    } else if (opensMenu) {
      open.push_back(open.back()->addMenu(qs(line.caption)));
      action = open.back()->menuAction();
    } else {
      action = open.back()->addAction(qs(line.caption));
      if (!line.shortcut.empty()) {
        action->setShortcut(QKeySequence(qs(line.shortcut)));
        if (host.keyScope) {
          action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
          host.keyScope->addAction(action);
        }
      }
      // Both run and i are captured by value, since the action fires after this function has
      // returned.
      QObject::connect(action, &QAction::triggered, host.receiver, [run, i] { run(i); });
    }
    built.actions.push_back(action);
  }
  return built;
}

}  // namespace kr::platform
