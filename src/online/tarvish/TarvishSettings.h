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
// The site builder's hosts, each with the public host that serves its sites, as
// "builder=public" pairs separated by ";".
inline constexpr shared::TextSetting tzhostpairs{
    shared::SettingsDocument::GlobalMachine, "*", "tzhostpairs",
    "tz1.kestrun.example=sites1.kestrun.example;tz2.kestrun.example=sites2.kestrun.example;"
    "tz3.kestrun.example=sites3.kestrun.example;tz4.kestrun.example=sites4.kestrun.example;"
    "tz5.kestrun.example=sites5.kestrun.example;tz6.kestrun.example=sites6.kestrun.example;"
    "tz7.kestrun.example=sites7.kestrun.example;tz8.kestrun.example=sites8.kestrun.example;"
    "tz9.kestrun.example=sites9.kestrun.example;tz10.kestrun.example=sites10.kestrun.example;"
    "tz11.kestrun.example=sites11.kestrun.example;tz12.kestrun.example=sites12.kestrun.example;"
    "tz13.kestrun.example=sites13.kestrun.example;tz14.kestrun.example=sites14.kestrun.example;"
    "tz15.kestrun.example=sites15.kestrun.example;tz16.kestrun.example=sites16.kestrun.example;"
    "tz17.kestrun.example=sites17.kestrun.example;tz18.kestrun.example=sites18.kestrun.example;"
    "tz19.kestrun.example=sites19.kestrun.example;tz20.kestrun.example=sites20.kestrun.example"};
// The maker's second site, which stops serving a designer site once the builder has it, and
// the password its service expects.
inline constexpr shared::TextSetting secondsite{shared::SettingsDocument::GlobalMachine, "*", "secondsite",
                                                "www2.kestrun.example"};
inline constexpr shared::TextSetting secondsitepassword{shared::SettingsDocument::GlobalMachine, "*",
                                                        "secondsitepassword", "~~pmqa~~"};

// The customer web-services page on the maker's site (the site is the setting makersite).
inline constexpr const char* kCustomerPanelPath = "/customerpanel/CustomerWebServices.aspx";

}  // namespace kr::online::settings
