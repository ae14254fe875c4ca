#pragma once
// The fixture of every test that talks to the stand-in web services: a fresh program folder
// with its global settings, every host on loopback, a direct connection to the stand-in's
// port, no proxy variables in the environment, and a prompter that records the boxes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "online/HTTPServices.h"
#include "online/standin/OnlineServices.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "support/TempFolder.h"

namespace kr::standin {

inline void clearProxyEnvironment() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                           "no_proxy", "NO_PROXY"}) {
    ::unsetenv(name);
  }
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
    setting("internetconnection", "1");
    setting("httpport", std::to_string(server.port()));
    setting("internettimeout", "10");
  }
  void TearDown() override {
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
    clearProxyEnvironment();
  }

  static void setting(const char* element, const std::string& value) {
    shared::globalMachineConfig().Setdata("*", element, 0, value);
  }

  // A client set up from the settings as they stand, without the pause between calls.
  std::unique_ptr<online::HTTPServices> client() {
    auto http = std::make_unique<online::HTTPServices>(folder.path());
    http->InitializeHTTP();
    http->servicePause = std::chrono::milliseconds(0);
    return http;
  }
};

}  // namespace kr::standin
