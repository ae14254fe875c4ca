#pragma once
// The bindings of a window's controls to the lines of its settings file: a text box by its
// text, a check box by its value, a list by its selected index (an index past the list's end
// leaves the list as it was).
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidgetItem>

#include "transfer/TransferSettings.h"

namespace kr::transfer {

// A message text of the transfers (lines ending in CR LF) as a text box shows it.
QString shownText(const std::string& text);

SettingBinding textSetting(QLineEdit* box);
SettingBinding textSetting(QPlainTextEdit* box);
// A text box holding a stored entry (EntryLists): the whole entry is kept.
SettingBinding entrySetting(QLineEdit* box, std::size_t codeLength);
SettingBinding valueSetting(QAbstractButton* box);
SettingBinding indexSetting(QListWidget* list);
SettingBinding indexSetting(QComboBox* list);
// A grid's check-box cell: the text 1 when ticked, 0 when not; any other number reads ticked.
SettingBinding checkCellSetting(QTableWidgetItem* cell);

}  // namespace kr::transfer
