#pragma once
// The fixture of every test that talks to the stand-in web services: a fresh program folder
// with its global settings, every host on loopback, a direct connection to the stand-in's
// port, no proxy variables in the environment, and a prompter that records the boxes.
#include <gtest/gtest.h>

#include "services/HTTPServices.h"
#include "services/OnlineSettings.h"
#include "online/standin/OnlineServices.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"

namespace kr::standin {

// Points the open settings at the stand-in: a direct connection to its port, the account
// server and the information site on loopback.
inline void connectSettingsTo(const StandInServer& server) {
  shared::writeSetting(shared::settings::internetconnection, 1);
  shared::writeSetting(shared::settings::httpport, server.port());
  shared::writeSetting(shared::settings::internettimeout, 10);
  shared::writeSetting(services::settings::accountserver, "127.0.0.1");
  shared::writeSetting(services::settings::informationsite, "127.0.0.1");
}

class OnlineFixture : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  StandInServer server;
  OnlineServices services{server, folder / "server"};
  std::string host = "127.0.0.1";

  void SetUp() override {
    clearProxyEnvironment();
    platform::setProgramFolder(folder.path());
    shared::CreateEmptyConfigFiles("", {});
    shared::OpenConfigFiles("", {});
    setting(shared::settings::internetconnection, "1");
    setting(shared::settings::httpport, std::to_string(server.port()));
    setting(shared::settings::internettimeout, "10");
  }
  void TearDown() override {
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
    clearProxyEnvironment();
  }

  // Stores the text as it stands, bad values included.
  template <class T>
  static void setting(const shared::Setting<T>& setting, const std::string& value) {
    shared::settingsDocument(setting.document).Setdata(setting.path, setting.element, 0, value);
  }

  // A client set up from the settings as they stand, without the pause between calls.
  std::unique_ptr<services::HTTPServices> client() {
    auto http = std::make_unique<services::HTTPServices>(folder.path());
    http->InitializeHTTP();
    http->servicePause = std::chrono::milliseconds(0);
    return http;
  }
};

}  // namespace kr::standin
