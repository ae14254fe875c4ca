#pragma once
// The elements of GlobalMachineConfig.xml that several programs read and write, declared as
// the suite's other settings are (shared/Settings.h): the account server with the customer
// file's download stamp, and the stamp of each product's last restore. The online services
// program's own elements are in online/OnlineSettings.h.
#include "shared/Settings.h"

namespace kr::services {

// The title of the online services program, which the messages of its services carry.
inline constexpr const char* kOnlineServicesTitle = "VelmoraToWeb";

}  // namespace kr::services

namespace kr::services::settings {

// The maker's account server (customer login and customer file), the path of its login
// service, the information site that tells whether the services are up, and the address
// to which a customer writes for a forgotten password.
inline constexpr shared::TextSetting accountserver{shared::SettingsDocument::GlobalMachine, "*", "accountserver",
                                                   "accounts.kestrun.example"};
inline constexpr shared::TextSetting accountloginpath{shared::SettingsDocument::GlobalMachine, "*", "accountloginpath",
                                                      "/CustomerPanel/CustomerLogin.ashx"};
inline constexpr shared::TextSetting informationsite{shared::SettingsDocument::GlobalMachine, "*", "informationsite",
                                                     "www.kestrun.example"};
inline constexpr shared::TextSetting informationaddress{shared::SettingsDocument::GlobalMachine, "*",
                                                        "informationaddress", "info@kestrun.example"};
// The stamp of the last download of the customer file; "19000101000000" asks for a new login.
inline constexpr shared::TextSetting lasttimecustomerfiledownloaded{shared::SettingsDocument::GlobalMachine, "*",
                                                                    "lasttimecustomerfiledownloaded", ""};
// The stamp of each product's last restore, written by the restore; the site designer
// rebuilds its site after one.
inline constexpr shared::TextSetting pnrestoredate{shared::SettingsDocument::GlobalMachine, "*/backup", "pnrestoredate",
                                                   ""};
inline constexpr shared::TextSetting avrestoredate{shared::SettingsDocument::GlobalMachine, "*/backup", "avrestoredate",
                                                   ""};
inline constexpr shared::TextSetting krrestoredate{shared::SettingsDocument::GlobalMachine, "*/backup", "krrestoredate",
                                                   ""};
inline constexpr shared::TextSetting vnrestoredate{shared::SettingsDocument::GlobalMachine, "*/backup", "vnrestoredate",
                                                   ""};

}  // namespace kr::services::settings
