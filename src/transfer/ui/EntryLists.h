#pragma once
// Lists of stored entries: each item shows the part a person reads and keeps the whole entry,
// with the record number or code at its right end, as its data. A text box holding one entry
// does the same.
#include <QComboBox>
#include <QLineEdit>
#include <cstddef>
#include <string>
#include <vector>

namespace kr::transfer {

// Fills the list without raising its handlers; nothing is selected afterwards.
void fillEntries(QComboBox* list, const std::vector<std::string>& entries, std::size_t codeLength);
// The whole entry of the current item; empty when none is.
std::string currentEntry(const QComboBox* list);
// The whole entries of all items.
std::vector<std::string> entriesOf(const QComboBox* list);

// Shows the readable part of the entry in the box and keeps the whole entry.
void showEntry(QLineEdit* box, const std::string& entry, std::size_t codeLength);
// The whole entry the box holds; empty when it holds none.
std::string entryOf(const QLineEdit* box);

}  // namespace kr::transfer
