/*
 * Wraps each kind of control in a SettingBinding, a pair of functions that read and write its
 * value as text or number, so that loading and saving need not know the control. The functions
 * hold the bare pointer they were given, so a binding must not be used after its control is gone.
 */
#include "transfer/ui/SettingControls.h"

#include "platform/ui/QtText.h"
#include "transfer/ui/EntryLists.h"

namespace kr::transfer {

QString shownText(const std::string& text) { return platform::qs(text).replace("\r\n", "\n"); }

SettingBinding textSetting(QLineEdit* box) {
  return SettingBinding::ofText([box] { return box->text().toStdString(); },
                                [box](const std::string& text) { box->setText(platform::qs(text)); });
}

SettingBinding entrySetting(QLineEdit* box, std::size_t codeLength) {
  return SettingBinding::ofText([box] { return entryOf(box); },
                                [box, codeLength](const std::string& entry) { showEntry(box, entry, codeLength); });
}

SettingBinding textSetting(QPlainTextEdit* box) {
  return SettingBinding::ofText([box] { return box->toPlainText().toStdString(); },
                                [box](const std::string& text) { box->setPlainText(platform::qs(text)); });
}

SettingBinding valueSetting(QAbstractButton* box) {
  // Saves 1 or 0 but accepts every number other than 0 as checked, so -1 checks the box as well.
  return SettingBinding::ofNumber([box] { return box->isChecked() ? 1 : 0; },
                                  [box](std::int64_t value) { box->setChecked(value != 0); });
}

SettingBinding indexSetting(QListWidget* list) {
  return SettingBinding::ofNumber([list] { return list->currentRow(); },
                                  [list](std::int64_t index) {
                                    // -1 means no selection. With 5 rows, -1 to 4 are taken and 5
                                    // is ignored. The test is made on the 64-bit value, before the
                                    // cast could turn a huge number into a valid row.
                                    if (index >= -1 && index < list->count())
                                      list->setCurrentRow(static_cast<int>(index));
                                  });
}

SettingBinding indexSetting(QComboBox* list) {
  return SettingBinding::ofNumber([list] { return list->currentIndex(); },
                                  [list](std::int64_t index) {
                                    if (index >= -1 && index < list->count())
                                      list->setCurrentIndex(static_cast<int>(index));
                                  });
}

SettingBinding checkCellSetting(QTableWidgetItem* cell) {
  return SettingBinding::ofText(
      [cell] { return std::string(cell->checkState() == Qt::Checked ? "1" : "0"); },
      [cell](const std::string& text) {
        cell->setCheckState(platform::qs(text).trimmed().toDouble() != 0 ? Qt::Checked : Qt::Unchecked);
      });
}

}  // namespace kr::transfer
