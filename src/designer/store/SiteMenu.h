#pragma once
// The site's menu as the designer edits it: items in menu order, each with its text, the id
// of its page (empty for an item whose page is gone), whether it shows on the published menu,
// and its sub-items to any depth. The designer window's tree only shows this model.
//
// Items are numbered from 1 depth first in menu order (an item, then its sub-items, then its
// next sibling), so after a change the numbers of the items behind it move along. Number 0
// stands for "no item" (and, as a parent, for the top level).
#include <string>
#include <vector>

namespace kr::designer {

class SiteMenu {
 public:
  struct Item {
    std::string text;
    std::string pageId;
    bool shown = true;
    std::vector<Item> subItems;
  };
  // Where an item is added relative to another: as its first or last sibling, right after or
  // before it, or as its last sub-item.
  enum class Place { First, Last, Next, Previous, Child };

  void clear();
  bool empty() const { return items_.empty(); }
  long count() const;
  const std::vector<Item>& topLevel() const { return items_; }

  const Item* item(long number) const;
  Item* item(long number);
  // The parent's number; 0 for a top-level item and for a number that names no item.
  long parent(long number) const;
  // The numbers of the item's direct sub-items in order (number 0: the top-level items).
  std::vector<long> subItems(long number) const;

  // Adds the item at the place relative to item `relative`; a relative that names no item
  // adds it as the last top-level item. Returns the new item's number.
  long add(long relative, Place place, Item item);
  // Removes the item with its sub-items. The selection moves to the item that takes its place
  // among its siblings, else to the one before it, else to its parent.
  bool remove(long number);

  long selected() const { return selected_; }
  void select(long number);

  // The selected item with its sub-items changes places with its previous (next) sibling and
  // stays selected; false when it has none. Texts, pages and shown states go along.
  bool moveUp();
  bool moveDown();

 private:
  struct Location {
    std::vector<Item>* siblings = nullptr;
    std::size_t index = 0;
    long parent = 0;
  };
  Location locate(long number);
  long numberOf(const Item* wanted) const;
  bool move(int step);

  std::vector<Item> items_;
  long selected_ = 0;
};

}  // namespace kr::designer
