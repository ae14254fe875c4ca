/*
 * Builds menus from one flat table of levelled lines and checks them by line index: actions[i]
 * belongs to kTable[i], be it an item, a separator or the entry of a submenu. Triggered items
 * report their line through a callback, which collects them in run. The tests delete the top menus
 * themselves, while the owner widget is still alive.
 */
#include "platform/ui/MenuTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>
#include <vector>

namespace kr::platform {
namespace {

// Levels nest: an item followed by deeper lines opens a submenu of them, a shallower line
// closes it again, and "-" is a separator wherever it stands.
const std::vector<MenuLine> kTable = {
    {0, "&File", ""}, {1, "&New", "Ctrl+N"},  {1, "-", ""},     {1, "Build", ""},
    {2, "Gross", ""}, {3, "Low first", "F6"}, {2, "-", ""},     {2, "Net", ""},
    {1, "E&xit", ""}, {0, "&Help", ""},       {1, "About", ""},
};

// The callback keeps a pointer to this object, so it lives on the heap and must outlast every
// trigger.
struct Built {
  QWidget owner;
  std::vector<std::size_t> run;
  BuiltMenus menus;
};

std::unique_ptr<Built> build(bool keysInOwner) {
  auto built = std::make_unique<Built>();
  Built* target = built.get();
  built->menus = buildMenuTable(kTable, {.receiver = &built->owner, .keyScope = keysInOwner ? &built->owner : nullptr},
                                [target](std::size_t line) { target->run.push_back(line); });
  return built;
}

TEST(MenuTableTest, LevelsBecomeMenusSubmenusItemsAndSeparators) {
  const auto built = build(false);
  const BuiltMenus& menus = built->menus;
  ASSERT_EQ(menus.menus.size(), 2u);
  ASSERT_EQ(menus.actions.size(), kTable.size());
  EXPECT_EQ(menus.menus[0]->title(), "&File");
  EXPECT_EQ(menus.actions[0], menus.menus[0]->menuAction());
  EXPECT_EQ(menus.menus[0]->actions(),
            (QList<QAction*>{menus.actions[1], menus.actions[2], menus.actions[3], menus.actions[8]}));
  EXPECT_TRUE(menus.actions[2]->isSeparator());
  QMenu* buildMenu = menus.actions[3]->menu();
  ASSERT_NE(buildMenu, nullptr);
  EXPECT_EQ(buildMenu->actions(), (QList<QAction*>{menus.actions[4], menus.actions[6], menus.actions[7]}));
  ASSERT_NE(menus.actions[4]->menu(), nullptr);
  EXPECT_EQ(menus.actions[4]->menu()->actions(), QList<QAction*>{menus.actions[5]});
  EXPECT_TRUE(menus.actions[6]->isSeparator());
  EXPECT_EQ(menus.actions[7]->menu(), nullptr);
  EXPECT_EQ(menus.menus[1]->actions(), QList<QAction*>{menus.actions[10]});
  for (QMenu* menu : menus.menus) delete menu;
}

TEST(MenuTableTest, ItemsRunTheirLineAndKeysFollowTheScope) {
  for (const bool keysInOwner : {false, true}) {
    const auto built = build(keysInOwner);
    const BuiltMenus& menus = built->menus;
    menus.actions[5]->trigger();
    menus.actions[10]->trigger();
    menus.actions[0]->trigger();  // a menu's own action runs nothing
    EXPECT_EQ(built->run, (std::vector<std::size_t>{5, 10}));
    EXPECT_EQ(menus.actions[1]->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(menus.actions[1]->shortcutContext(), keysInOwner ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    EXPECT_EQ(built->owner.actions().contains(menus.actions[5]), keysInOwner);
    EXPECT_FALSE(built->owner.actions().contains(menus.actions[8]));
    for (QMenu* menu : menus.menus) delete menu;
  }
}

}  // namespace
}  // namespace kr::platform
