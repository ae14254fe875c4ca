/*
 * Gives plain Qt controls extra behaviour by keeping the wanted state in the controls themselves.
 * A list stores each item's own text as user data beside the text shown, so selecting and reading
 * go through that data and never through the visible caption. Key rules and focus handling are
 * validators, filters and connections owned by the box, so they last exactly as long as it does.
 */
#include "main/ui/EditorControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace kr::main::ui {

namespace {

// Selects the box's text once the focus has arrived (a mouse click would place the cursor after).
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* box = static_cast<QLineEdit*>(watched);
      // The zero timer runs after the current event is handled; naming the box as context drops
      // the call if the box is destroyed first.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return false;
  }
};

}  // namespace

void selectComboText(QComboBox* list, const std::string& text) {
  // An exact match wins over one that differs in case: with items "ab" and "AB", asking for "AB"
  // selects the second, while "Ab" falls through to the next line and selects the first.
  list->setCurrentIndex(list->findData(qs(text), Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive));
  if (list->currentIndex() < 0) list->setCurrentIndex(list->findData(qs(text), Qt::UserRole, Qt::MatchFixedString));
}

std::string comboText(const QComboBox* list) {
  return list->currentIndex() < 0 ? std::string() : list->currentData().toString().toStdString();
}

void setComboItems(QComboBox* list, const std::vector<std::string>& items,
                   const std::function<std::string(const std::string&)>& shown) {
  list->clear();
  for (const std::string& item : items) list->addItem(qs(shown ? shown(item) : item), qs(item));
  // Adding the first item to an empty list makes Qt select it, so the selection is cleared last.
  list->setCurrentIndex(-1);
}

void makeGrayable(QCheckBox* box) {
  QObject::connect(box, &QCheckBox::clicked, box, [box] {
    // Qt steps a tristate box from unchecked to grayed, so a click could land on gray; this moves
    // it on to checked.
    if (box->checkState() == Qt::PartiallyChecked) box->setCheckState(Qt::Checked);
    box->setTristate(false);
  });
}

void setCheckValue(QCheckBox* box, std::optional<bool> value) {
  box->setTristate(!value.has_value());
  box->setCheckState(!value ? Qt::PartiallyChecked : *value ? Qt::Checked : Qt::Unchecked);
}

std::optional<bool> checkValue(const QCheckBox* box) {
  if (box->checkState() == Qt::PartiallyChecked) return std::nullopt;
  return box->checkState() == Qt::Checked;
}

void selectTextOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

void useReportFlagsKeys(QLineEdit* box) {
  box->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9 ]*"), box));
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
    // The setText below emits no textEdited, so this handler does not call itself; it does move
    // the cursor to the end, hence the saved position.
    if (typed == typed.toUpper()) return;
    const int cursor = box->cursorPosition();
    box->setText(typed.toUpper());
    box->setCursorPosition(cursor);
  });
}

void useDigitKeys(QLineEdit* box, int length) {
  box->setMaxLength(length);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
}

}  // namespace kr::main::ui
