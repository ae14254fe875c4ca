#pragma once
// Lists of stored entries: each item shows the part a person reads and keeps the whole entry,
// with the record number or code at its right end, as its data.
#include <QComboBox>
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

}  // namespace kr::transfer
