#include "shared/ui/FormBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <cstring>
#include <optional>

#include "platform/runtime/Basic.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/XMLClass.h"
#include "shared/ui/FormControls.h"

namespace kr::shared {

namespace {

struct Address {
  XMLClass* document = nullptr;
  std::string path;
  std::string node;
};

void replaceAll(std::string& text, std::string_view find, std::string_view replacement) {
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size()))
    text.replace(at, find.size(), replacement);
}

// The element a control is bound to; empty when the control is not bound.
std::optional<Address> addressOf(const QWidget* control, XMLClass* document, std::string_view nodeId, bool saving) {
  std::string path = control->objectName().toStdString();
  replaceAll(path, "_", "/");
  replaceAll(path, "ATTRIBUTE", "@");
  replaceAll(path, "NODEID", nodeId);
  if (path.find("READONLY") != std::string::npos) {
    if (saving) return std::nullopt;
    replaceAll(path, "READONLY", "");
  }
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  if (!document) {
    if (path.substr(0, path.find('/')) != "globalmachineconfig") return std::nullopt;
    document = &globalMachineConfig();
  }
  return Address{document, path.substr(0, slash), path.substr(slash + 1)};
}

QString qtext(const std::string& text) { return QString::fromStdString(text); }

bool hasProperty(const QWidget* widget, const char* name) { return widget->metaObject()->indexOfProperty(name) >= 0; }

void setOption(QRadioButton* option, bool on) {
  if (option->isChecked() == on) return;
  // An exclusive group never lets its checked button go off by itself.
  const bool exclusive = option->autoExclusive();
  option->setAutoExclusive(false);
  option->setChecked(on);
  option->setAutoExclusive(exclusive);
}

// Loads one control; false when its kind is not bound.
bool loadControl(QWidget* control, const Address& at) {
  XMLClass& xml = *at.document;
  if (const char* kind = inputBoxKind(control)) {
    const auto set = [&](const char* property, const QVariant& value) {
      if (!hasProperty(control, property)) return false;
      control->setProperty(property, value);
      return true;
    };
    if (!std::strcmp(kind, "RatingBox")) return set("RatingValue", xml.dataNumber(at.path, at.node));
    if (!std::strcmp(kind, "SlopeBox")) return set("SlopeValue", xml.dataNumber(at.path, at.node));
    if (!std::strcmp(kind, "IndexBox")) return set("IndexText", qtext(xml.data(at.path, at.node)));
    if (!std::strcmp(kind, "HcpBox")) return set("HcpText", qtext(xml.data(at.path, at.node)));
    if (!std::strcmp(kind, "CurrBox")) return set("CurrValue", xml.dataNumber(at.path, at.node));
    if (!std::strcmp(kind, "DateBox4DigitYear")) return set("DateValue", xml.dataDate(at.path, at.node));
    return false;
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    const int value = TextToCheckBox(xml.data(at.path, at.node));
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    setOption(option, option->property("Tag").toString().toStdString() == xml.data(at.path, at.node));
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QString text = qtext(xml.data(at.path, at.node));
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemText(i) == text) {
          combo->setCurrentIndex(i);
          break;
        }
      }
    }
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    line->setText(qtext(xml.data(at.path, at.node)));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->setPlainText(qtext(xml.data(at.path, at.node)));
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->setPlainText(qtext(xml.data(at.path, at.node)));
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(qtext(xml.data(at.path, at.node)));
  } else {
    return false;
  }
  return true;
}

// Saves one control; false when its kind is not bound.
bool saveControl(QWidget* control, const Address& at) {
  XMLClass& xml = *at.document;
  const auto write = [&](const QString& value) { xml.Setdata(at.path, at.node, 0, value.toStdString()); };
  const auto writeNumber = [&](const char* property) { xml.Setdata(at.path, at.node, 0, platform::CStr(control->property(property).toDouble())); };
  if (const char* kind = inputBoxKind(control)) {
    const auto bound = [&](const char* property) { return hasProperty(control, property); };
    if (!std::strcmp(kind, "RatingBox") && bound("RatingValue")) writeNumber("RatingValue");
    else if (!std::strcmp(kind, "SlopeBox") && bound("SlopeValue")) writeNumber("SlopeValue");
    else if (!std::strcmp(kind, "IndexBox") && bound("IndexText")) write(control->property("IndexText").toString());
    else if (!std::strcmp(kind, "HcpBox") && bound("HcpText")) write(control->property("HcpText").toString());
    else if (!std::strcmp(kind, "CurrBox") && bound("CurrText")) write(control->property("CurrText").toString());
    else if (!std::strcmp(kind, "DateBox4DigitYear") && bound("DateValue"))
      xml.SetdataDate(at.path, at.node, 0, control->property("DateValue").toDouble());
    else
      return false;
    return true;
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    write(qtext(CheckBoxToText(*box)));
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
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
  forEachControl(form, [&](QWidget* control) {
    if (const auto at = addressOf(control, document, nodeIdentifier, false)) loadControl(control, *at);
  });
}

void SaveFormToXML(QWidget* form, XMLClass* document, std::string_view nodeIdentifier) {
  XMLClass* lastUsed = nullptr;
  forEachControl(form, [&](QWidget* control) {
    const auto at = addressOf(control, document, nodeIdentifier, true);
    if (at && saveControl(control, *at)) lastUsed = at->document;
  });
  if (lastUsed) lastUsed->SaveFile();
}

std::string CheckBoxToText(const QCheckBox& checkBox) {
  const Qt::CheckState state = checkBox.checkState();
  return CheckBoxToText(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
}

}  // namespace kr::shared
