/*
 * Tests the menu tree, whose items are addressed by numbers that count depth first from 1. Adding,
 * removing or moving an item renumbers the ones after it, so a number is good only until the next
 * change. Most tests start from sample(), change it, compare its outline, and check that the
 * selection is still on the right item.
 */
#include "designer/store/SiteMenu.h"

#include <gtest/gtest.h>

namespace kr::designer {

namespace {

using Place = SiteMenu::Place;

SiteMenu::Item item(std::string text, bool shown = true) { return SiteMenu::Item{std::move(text), "", shown, {}}; }

// The texts depth first, sub-items in brackets: "A[a1 a2] B".
std::string outline(const std::vector<SiteMenu::Item>& items) {
  std::string text;
  for (const SiteMenu::Item& entry : items) {
    if (!text.empty()) text += ' ';
    text += entry.text;
    // The mark for a hidden item comes before the brackets, as in "A-[a1 a2-]".
    if (!entry.shown) text += '-';
    if (!entry.subItems.empty()) text.append(1, '[').append(outline(entry.subItems)).append(1, ']');
  }
  return text;
}

// A [a1 a2] B C
SiteMenu sample() {
  SiteMenu menu;
  // The number of A stays 1 while the rest is added, because everything new comes after it.
  const long a = menu.add(0, Place::Last, item("A"));
  menu.add(a, Place::Child, item("a1"));
  menu.add(a, Place::Child, item("a2"));
  menu.add(0, Place::Last, item("B"));
  menu.add(0, Place::Last, item("C"));
  return menu;
}

}  // namespace

TEST(SiteMenu, NumbersItemsDepthFirstInMenuOrder) {
  const SiteMenu menu = sample();
  EXPECT_EQ(menu.count(), 5);
  const char* texts[] = {"A", "a1", "a2", "B", "C"};
  for (long n = 1; n <= 5; ++n) EXPECT_EQ(menu.item(n)->text, texts[n - 1]) << n;
  EXPECT_EQ(menu.item(6), nullptr);
  EXPECT_EQ(menu.parent(3), 1);
  // 0 stands for the top level, both as the parent of an item and as the argument of subItems.
  EXPECT_EQ(menu.parent(4), 0);
  EXPECT_EQ(menu.subItems(1), (std::vector<long>{2, 3}));
  EXPECT_EQ(menu.subItems(0), (std::vector<long>{1, 4, 5}));
}

TEST(SiteMenu, AddsAtEachPlaceAndKeepsTheSelectionOnItsItem) {
  struct Case {
    long relative;
    Place place;
    const char* outline;
    long number;
  };
  // The last two rows show the fallback: with 0 or an unknown number, the item goes to the end of
  // the top level.
  const Case cases[] = {
      {2, Place::First, "A[N a1 a2] B C", 2},  {2, Place::Last, "A[a1 a2 N] B C", 4},
      {2, Place::Next, "A[a1 N a2] B C", 3},   {4, Place::Previous, "A[a1 a2] N B C", 4},
      {4, Place::Child, "A[a1 a2] B[N] C", 5}, {0, Place::Child, "A[a1 a2] B C N", 6},
      {99, Place::Next, "A[a1 a2] B C N", 6},
  };
  for (const Case& c : cases) {
    SiteMenu menu = sample();
    // Where N lands before B, as in the first row, B moves from 4 to 5 and the selected number
    // must follow.
    menu.select(4);  // B
    EXPECT_EQ(menu.add(c.relative, c.place, item("N")), c.number) << c.outline;
    EXPECT_EQ(outline(menu.topLevel()), c.outline);
    EXPECT_EQ(menu.item(menu.selected())->text, "B") << c.outline;
  }
}

TEST(SiteMenu, RemovingAnItemTakesItsSubItemsAndMovesTheSelection) {
  struct Case {
    long selected, removed;
    const char* outline;
    const char* selectedText;  // "" for none
  };
  const Case cases[] = {
      {1, 1, "B C", "B"},         // next sibling takes the place
      {5, 5, "A[a1 a2] B", "B"},  // last sibling: the one before
      {3, 3, "A[a1] B C", "a1"}, {2, 2, "A[a2] B C", "a2"},
      {5, 1, "B C", "C"},  // another item goes: the selection stays on its item
      {2, 1, "B C", "B"},  // the selection went with its parent
  };
  for (const Case& c : cases) {
    SiteMenu menu = sample();
    menu.select(c.selected);
    ASSERT_TRUE(menu.remove(c.removed));
    EXPECT_EQ(outline(menu.topLevel()), c.outline);
    // Nothing selected gives number 0 and no item, hence the null check.
    const SiteMenu::Item* selected = menu.item(menu.selected());
    EXPECT_EQ(selected ? selected->text : "", c.selectedText) << c.outline;
  }
  SiteMenu single;
  single.select(single.add(0, Place::Last, item("only")));
  single.remove(1);
  EXPECT_EQ(single.selected(), 0);
  EXPECT_FALSE(single.remove(1));
}

TEST(SiteMenu, AMovedItemTakesItsSubItemsAndShownStatesAlong) {
  SiteMenu menu = sample();
  menu.item(1)->shown = false;
  menu.item(3)->shown = false;
  menu.select(1);
  EXPECT_FALSE(menu.moveUp());
  ASSERT_TRUE(menu.moveDown());
  EXPECT_EQ(outline(menu.topLevel()), "B A-[a1 a2-] C");
  // A passed B only, so it is now number 2; its sub-items follow as 3 and 4.
  EXPECT_EQ(menu.selected(), 2);
  ASSERT_TRUE(menu.moveDown());
  EXPECT_FALSE(menu.moveDown());
  EXPECT_EQ(outline(menu.topLevel()), "B C A-[a1 a2-]");
  // The order is now B 1, C 2, A 3, a1 4, a2 5. Moving a1 down swaps it with its sibling and stays
  // within A.
  menu.select(4);  // a1
  ASSERT_TRUE(menu.moveDown());
  EXPECT_EQ(outline(menu.topLevel()), "B C A-[a2- a1]");
  EXPECT_EQ(menu.item(menu.selected())->text, "a1");
}

}  // namespace kr::designer
