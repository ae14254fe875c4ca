/*
 * Copies values between a form's controls and the elements of an XML settings document, in both
 * directions. For each control, addressOf turns the object name into a document, path and node, or
 * into nothing when the control is not bound; loadControl or saveControl then picks the conversion
 * by the control's class. The two functions test the classes in the same order, so a new kind of
 * control needs a branch in both. Loading changes just the controls, while saving sets the
 * elements one by one and writes the file once at the end.
 */
#include "shared/ui/FormBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <optional>

#include "platform/runtime/Basic.h"
#include "platform/ui/QtText.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/XMLClass.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/DateBox4DigitYear.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/HcpBox.h"
#include "shared/ui/IndexBox.h"
#include "shared/ui/RatingBox.h"
#include "shared/ui/SlopeBox.h"

namespace kr::shared {

namespace {

// Where a value lives: the last part of the name is the node, all before it the path. The document
// is borrowed, not owned.
struct Address {
  XMLClass* document = nullptr;
  std::string path;
  std::string node;
};

void replaceAll(std::string& text, std::string_view find, std::string_view replacement) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would not end.
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size()))
    text.replace(at, find.size(), replacement);
}

// The element a control is bound to; empty when the control is not bound.
std::optional<Address> addressOf(const QWidget* control, XMLClass* document, std::string_view nodeId, bool saving) {
  std::string path = control->objectName().toStdString();
  // Underscores go first, so those inside the node identifier survive. With identifier "x_1",
  // "a_NODEID_ATTRIBUTEb" becomes "a/NODEID/ATTRIBUTEb", then "a/NODEID/@b", then "a/x_1/@b": path
  // "a/x_1", node "@b".
  replaceAll(path, "_", "/");
  replaceAll(path, "ATTRIBUTE", "@");
  replaceAll(path, "NODEID", nodeId);
  if (path.find("READONLY") != std::string::npos) {
    // Having no address is what keeps such a control from being saved; for loading, the marker is
    // cut out of the path.
    if (saving) return std::nullopt;
    replaceAll(path, "READONLY", "");
  }
  const std::size_t slash = path.rfind('/');
  // A name without any separator has no path, so ordinarily named controls are left alone.
  if (slash == std::string::npos) return std::nullopt;
  if (!document) {
    // The first part must match as a whole, not just begin this way.
    if (path.substr(0, path.find('/')) != "globalmachineconfig") return std::nullopt;
    document = &globalMachineConfig();
  }
  return Address{document, path.substr(0, slash), path.substr(slash + 1)};
}

using platform::qs;

void setOption(QRadioButton* option, bool on) {
  if (option->isChecked() == on) return;
  // An exclusive group never lets its checked button go off by itself.
  const bool exclusive = option->autoExclusive();
  // With exclusivity off, switching one option on does not clear its neighbours. Each is cleared
  // when it is loaded itself and its Tag does not match.
  option->setAutoExclusive(false);
  option->setChecked(on);
  option->setAutoExclusive(exclusive);
}

// Loads one control; false when its kind is not bound.
bool loadControl(QWidget* control, const Address& at) {
  XMLClass& xml = *at.document;
  if (auto* box = qobject_cast<RatingBox*>(control)) {
    box->SetRatingValue(platform::CSng(xml.dataNumber(at.path, at.node)));
  } else if (auto* box = qobject_cast<SlopeBox*>(control)) {
    box->SetSlopeValue(platform::CInt(xml.dataNumber(at.path, at.node)));
  } else if (auto* box = qobject_cast<IndexBox*>(control)) {
    box->SetIndexText(xml.data(at.path, at.node));
  } else if (auto* box = qobject_cast<HcpBox*>(control)) {
    box->SetHcpText(xml.data(at.path, at.node));
  } else if (auto* box = qobject_cast<CurrBox*>(control)) {
    box->SetCurrValue(platform::Currency::fromDouble(xml.dataNumber(at.path, at.node)));
  } else if (auto* box = qobject_cast<DateBox4DigitYear*>(control)) {
    box->SetDateValue(xml.dataDate(at.path, at.node));
  } else if (isInputBox(control)) {
    return false;
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    const int value = TextToCheckBox(xml.data(at.path, at.node));
    // 1 is ticked and 2 grayed, the numbers CheckBoxToText uses; anything else clears the box.
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    setOption(option, option->property("Tag").toString().toStdString() == xml.data(at.path, at.node));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QString text = qs(xml.data(at.path, at.node));
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      // Searching from the end means the last of several equal items is chosen. Without a match
      // the current selection stays.
      for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemText(i) == text) {
          combo->setCurrentIndex(i);
          break;
        }
      }
    }
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(qs(xml.data(at.path, at.node)));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->setPlainText(qs(xml.data(at.path, at.node)));
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->setPlainText(qs(xml.data(at.path, at.node)));
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(qs(xml.data(at.path, at.node)));
  } else {
    return false;
  }
  return true;
}

// Saves one control; false when its kind is not bound.
bool saveControl(QWidget* control, const Address& at) {
  XMLClass& xml = *at.document;
  const auto write = [&](const QString& value) { xml.Setdata(at.path, at.node, 0, value.toStdString()); };
  // Numbers are stored as the text CStr makes of them.
  const auto writeNumber = [&](double value) { xml.Setdata(at.path, at.node, 0, platform::CStr(value)); };
  if (auto* box = qobject_cast<RatingBox*>(control)) {
    writeNumber(box->RatingValue());
  } else if (auto* box = qobject_cast<SlopeBox*>(control)) {
    writeNumber(box->SlopeValue());
  } else if (auto* box = qobject_cast<IndexBox*>(control)) {
    xml.Setdata(at.path, at.node, 0, box->IndexText());
  } else if (auto* box = qobject_cast<HcpBox*>(control)) {
    xml.Setdata(at.path, at.node, 0, box->HcpText());
  } else if (auto* box = qobject_cast<CurrBox*>(control)) {
    // CurrText brings the box's text into its format first, so a typed 5 is stored as "5.00" and
    // also shown that way afterwards.
    xml.Setdata(at.path, at.node, 0, box->CurrText());
  } else if (auto* box = qobject_cast<DateBox4DigitYear*>(control)) {
    xml.SetdataDate(at.path, at.node, 0, box->DateValue());
  } else if (isInputBox(control)) {
    return false;
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    write(qs(CheckBoxToText(*box)));
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    // Just the checked option writes, so the others cannot overwrite its Tag. With none checked
    // the element keeps its old value; the control still counts as saved.
    if (option->isChecked()) write(option->property("Tag").toString());
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    write(combo->currentText());
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    write(line->text());
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    write(plain->toPlainText());
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    write(rich->toPlainText());
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    write(label->text());
  } else {
    return false;
  }
  return true;
}

}  // namespace

void LoadFormFromXML(QWidget* form, XMLClass* document, std::string_view nodeIdentifier) {
  // A control of a kind that is not bound is passed over without notice.
  forEachControl(form, [&](QWidget* control) {
    if (const auto at = addressOf(control, document, nodeIdentifier, false)) loadControl(control, *at);
  });
}

void SaveFormToXML(QWidget* form, XMLClass* document, std::string_view nodeIdentifier) {
  XMLClass* lastUsed = nullptr;
  forEachControl(form, [&](QWidget* control) {
    const auto at = addressOf(control, document, nodeIdentifier, true);
    // One call works on one document, the given one or the global settings, so remembering the
    // last is enough. If no control was saved, it stays null and the file is not written.
    if (at && saveControl(control, *at)) lastUsed = at->document;
  });
  if (lastUsed) lastUsed->SaveFile();
}

std::string CheckBoxToText(const QCheckBox& checkBox) {
  const Qt::CheckState state = checkBox.checkState();
  // Hands the state as a number to the CheckBoxToText overload that makes the letter.
  return CheckBoxToText(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
}

}  // namespace kr::shared
