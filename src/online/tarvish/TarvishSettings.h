#pragma once
// The elements of GlobalMachineConfig.xml that the site builder's services read and write
// (under "tz"), and the maker's pages the windows open.
#include "shared/Settings.h"

namespace kr::online::settings {

// The stamp of the last download of the page index; "19000101000000" asks for a new one.
inline constexpr shared::TextSetting lasttimeindexfiledownloaded{shared::SettingsDocument::GlobalMachine, "*/tz",
                                                                 "lasttimeindexfiledownloaded", ""};
// The site builder's host, as the last login gave it.
inline constexpr shared::TextSetting serverurl{shared::SettingsDocument::GlobalMachine, "*/tz", "serverurl", ""};
// The help page of the upload window.
inline constexpr shared::TextSetting tarvishhelpaddress{shared::SettingsDocument::GlobalMachine, "*",
                                                        "tarvishhelpaddress",
                                                        "https://www.kestrun.example/help/upload-to-website.html"};

// The customer web-services page on the maker's site (the site is the setting makersite).
inline constexpr const char* kCustomerPanelPath = "/customerpanel/CustomerWebServices.aspx";

}  // namespace kr::online::settings
