#pragma once
// Binding the controls of a form to elements of a settings document by the controls'
// object names: "_" stands for "/", "ATTRIBUTE" for "@", "NODEID" for the node identifier
// given; "READONLY" marks a control that is loaded but never saved. Without a document,
// only names that start with "globalmachineconfig_" are bound, to the global settings.
// An option button's value is its "Tag" property; a date box's value is stored as a stamp.
#include <string>
#include <string_view>

class QCheckBox;
class QWidget;

namespace kr::shared {

class XMLClass;

void LoadFormFromXML(QWidget* form, XMLClass* document, std::string_view nodeIdentifier = {});
void SaveFormToXML(QWidget* form, XMLClass* document, std::string_view nodeIdentifier = {});

// "y" ticked, "b" grayed, "n" clear.
std::string CheckBoxToText(const QCheckBox& checkBox);

}  // namespace kr::shared
