/*
 * Checks how the update host setting becomes a base address: blanks and trailing slashes go, https
 * is put before a host without a scheme, and a blank setting stays empty.
 */
#include "updater/UpdateHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kr::updater {
namespace {

TEST(UpdateHost, ASettingBecomesABaseAddressWithAScheme) {
  const struct {
    const char* setting;
    const char* host;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"updates.example.org", "https://updates.example.org"},
      {" http://127.0.0.1:8080/ ", "http://127.0.0.1:8080"},
      {"https://updates.example.org/kestrun//", "https://updates.example.org/kestrun"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(normalisedHost(c.setting), c.host);
  }
}

TEST(UpdateHost, TheEnvironmentNamesTheHost) {
  ::setenv(kUpdateHostVariable, "updates.example.org", 1);
  // The variable is read at the call, so removing it changes the next result without a restart.
  EXPECT_EQ(UpdateHost(), "https://updates.example.org");
  ::unsetenv(kUpdateHostVariable);
  EXPECT_EQ(UpdateHost(), "");  // this build names no host
  // 29 characters cover the first line, 27 letters and blanks, with its CR LF.
  EXPECT_EQ(NoUpdateHostText().substr(0, 29), "Error connecting to the web\r\n");
}

}  // namespace
}  // namespace kr::updater
