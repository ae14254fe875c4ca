/*
 * Keeps whole entries behind the shorter texts shown in lists and edit boxes, so callers get back
 * exactly what they put in and need not parse the display text.
 */
#include "transfer/ui/EntryLists.h"

#include <QSignalBlocker>

#include "platform/ui/QtText.h"
#include "transfer/ShownEntry.h"

namespace kr::transfer {

namespace {

constexpr const char* kEntryProperty = "entry";

}  // namespace

void fillEntries(QComboBox* list, const std::vector<std::string>& entries, std::size_t codeLength) {
  // Keeps clearing and refilling from looking like a choice by the user to connected slots.
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& entry : entries)
    list->addItem(platform::qs(shownEntry(entry, codeLength)), platform::qs(entry));
  // Adding to an empty combo box selects its first item, so the selection is removed; currentEntry
  // then returns an empty string.
  list->setCurrentIndex(-1);
}

std::string currentEntry(const QComboBox* list) { return list->currentData().toString().toStdString(); }

std::vector<std::string> entriesOf(const QComboBox* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemData(i).toString().toStdString());
  return entries;
}

void showEntry(QLineEdit* box, const std::string& entry, std::size_t codeLength) {
  box->setProperty(kEntryProperty, platform::qs(entry));
  box->setText(platform::qs(shownEntry(entry, codeLength)));
  box->setCursorPosition(0);
}

// Returns an empty string for a box that showEntry has not filled yet.
std::string entryOf(const QLineEdit* box) { return box->property(kEntryProperty).toString().toStdString(); }

}  // namespace kr::transfer
