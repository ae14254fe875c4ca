/*
 * Resolves a table entry to its document and moves the value through text both ways. The reads
 * share storedText and the writes share writeText; the typed overloads add only the conversion and
 * the fallback. Blank text counts as not set, so a blank written to a text setting reads back as
 * its fallback.
 */
#include "shared/Settings.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::shared {

namespace {

template <class T>
std::string storedText(const Setting<T>& setting) {
  return platform::Trim(settingsDocument(setting.document).data(setting.path, setting.element));
}

template <class T>
bool writeText(const Setting<T>& setting, std::string_view value) {
  return settingsDocument(setting.document).Setdata(setting.path, setting.element, 0, value);
}

}  // namespace

XMLClass& settingsDocument(SettingsDocument document) {
  switch (document) {
    case SettingsDocument::Machine: return machineConfig();
    case SettingsDocument::Data: return dataConfig();
    // Leaves the switch for the final return, so a value outside the enum also gets a document.
    case SettingsDocument::GlobalMachine: break;
  }
  return globalMachineConfig();
}

std::string storedSetting(const TextSetting& setting) { return storedText(setting); }

std::string readSetting(const TextSetting& setting) {
  const std::string text = storedText(setting);
  return text.empty() ? std::string(setting.fallback) : text;
}

double readSetting(const NumberSetting& setting) {
  const std::string text = storedText(setting);
  // Only blank text gives the fallback; a stored "0" is a value of its own.
  return text.empty() ? setting.fallback : platform::Val(text);
}

bool readSetting(const FlagSetting& setting) {
  const std::string text = storedText(setting);
  // A grayed "b" converts to 2 and so reads as false, even where the fallback is true.
  return text.empty() ? setting.fallback : TextToCheckBox(text) == 1;
}

bool writeSetting(const TextSetting& setting, std::string_view value) { return writeText(setting, value); }

bool writeSetting(const NumberSetting& setting, double value) { return writeText(setting, platform::CStr(value)); }

bool writeSetting(const FlagSetting& setting, bool value) { return writeText(setting, CheckBoxToText(value ? 1 : 0)); }

bool removeSetting(const TextSetting& setting) {
  return settingsDocument(setting.document).dataDeleteNode(setting.path, setting.element);
}

}  // namespace kr::shared
