/*
 * Keeps the menu as nested vectors in which no item stores its number; numbers are counted afresh
 * by a depth-first walk. locate turns a number into a sibling list and an index, and numberOf
 * turns an item's address back into a number. Adding, removing and moving combine the two. The
 * selection is itself a number, so each of these edits must also bring it up to date. Addresses
 * and locations hold only until the vectors change.
 */
#include "designer/store/SiteMenu.h"

#include <utility>

namespace kr::designer {

namespace {

using Item = SiteMenu::Item;

long countOf(const std::vector<Item>& level) {
  long total = 0;
  for (const Item& item : level) total += 1 + countOf(item.subItems);
  return total;
}

// Walks the items depth first, numbering them; stops when visit answers true.
template <class Items, class Visit>
bool walk(Items& level, long parentNumber, long& counter, Visit& visit) {
  for (std::size_t i = 0; i < level.size(); ++i) {
    // The counter is shared by the whole recursion. With A holding B and C, followed by D, the
    // numbers are A 1, B 2, C 3 and D 4.
    const long number = ++counter;
    if (visit(level, i, number, parentNumber)) return true;
    if (walk(level[i].subItems, number, counter, visit)) return true;
  }
  return false;
}

}  // namespace

void SiteMenu::clear() {
  items_.clear();
  selected_ = 0;
}

long SiteMenu::count() const { return countOf(items_); }

SiteMenu::Location SiteMenu::locate(long number) {
  Location found;
  if (number < 1) return found;
  long counter = 0;
  auto visit = [&](std::vector<Item>& level, std::size_t i, long n, long parentNumber) {
    if (n != number) return false;
    found = Location{&level, i, parentNumber};
    return true;
  };
  walk(items_, 0, counter, visit);
  return found;
}

long SiteMenu::numberOf(const Item* wanted) const {
  long counter = 0;
  long found = 0;
  auto visit = [&](const std::vector<Item>& level, std::size_t i, long n, long) {
    if (&level[i] != wanted) return false;
    found = n;
    return true;
  };
  walk(items_, 0, counter, visit);
  return found;
}

// locate hands out a mutable sibling list but changes nothing itself, so the const lookup can
// share it.
const SiteMenu::Item* SiteMenu::item(long number) const { return const_cast<SiteMenu*>(this)->item(number); }

SiteMenu::Item* SiteMenu::item(long number) {
  const Location at = locate(number);
  return at.siblings ? &(*at.siblings)[at.index] : nullptr;
}

long SiteMenu::parent(long number) const { return const_cast<SiteMenu*>(this)->locate(number).parent; }

std::vector<long> SiteMenu::subItems(long number) const {
  std::vector<long> numbers;
  const std::vector<Item>* level = &items_;
  long next = 1;
  if (number != 0) {
    const Item* owner = item(number);
    if (!owner) return numbers;
    level = &owner->subItems;
    next = number + 1;
  }
  for (const Item& sub : *level) {
    numbers.push_back(next);
    // Steps over the whole subtree: if sub-item 2 has two descendants, its next sibling is 5.
    next += 1 + countOf(sub.subItems);
  }
  return numbers;
}

long SiteMenu::add(long relative, Place place, Item item) {
  const Location at = locate(relative);
  std::vector<Item>* level = &items_;
  std::size_t index = items_.size();
  if (at.siblings) {
    level = at.siblings;
    switch (place) {
      case Place::First: index = 0; break;
      case Place::Last: index = level->size(); break;
      case Place::Next: index = at.index + 1; break;
      case Place::Previous: index = at.index; break;
      case Place::Child:
        level = &(*at.siblings)[at.index].subItems;
        index = level->size();
        break;
    }
  }
  // Only a single item goes in, so later numbers shift by exactly one. With 3 selected and the new
  // item numbered 2, the selection becomes 4.
  item.subItems.clear();
  level->insert(level->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  const long number = numberOf(&(*level)[index]);
  if (selected_ >= number) ++selected_;
  return number;
}

bool SiteMenu::remove(long number) {
  const Location at = locate(number);
  if (!at.siblings) return false;
  const long removed = 1 + countOf((*at.siblings)[at.index].subItems);
  // A subtree occupies an unbroken run of numbers, so this range test tells whether the selected
  // item is being removed.
  const bool selectionGoes = selected_ >= number && selected_ < number + removed;
  at.siblings->erase(at.siblings->begin() + static_cast<std::ptrdiff_t>(at.index));
  if (!selectionGoes) {
    if (selected_ >= number + removed) selected_ -= removed;
    return true;
  }
  if (at.index < at.siblings->size()) {
    // The next sibling has slid into the freed index and so inherits the removed number.
    selected_ = number;
  } else if (at.index > 0) {
    selected_ = numberOf(&(*at.siblings)[at.index - 1]);
  } else {
    selected_ = at.parent;
  }
  return true;
}

void SiteMenu::select(long number) { selected_ = item(number) ? number : 0; }

bool SiteMenu::move(int step) {
  const Location at = locate(selected_);
  if (!at.siblings) return false;
  // A step of -1 wraps around in unsigned arithmetic and gives index - 1; the test below rejects
  // index 0 before the result is used.
  const std::size_t other = at.index + static_cast<std::size_t>(step);
  if ((step < 0 && at.index == 0) || (step > 0 && other >= at.siblings->size())) return false;
  std::swap((*at.siblings)[at.index], (*at.siblings)[other]);
  // The new number depends on the neighbour's size: item 1 without sub-items, moved down past a
  // sibling with two, becomes 4.
  selected_ = numberOf(&(*at.siblings)[other]);
  return true;
}

bool SiteMenu::moveUp() { return move(-1); }

bool SiteMenu::moveDown() { return move(1); }

}  // namespace kr::designer
