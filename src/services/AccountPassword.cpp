/*
 * Keeps the asker in a function-local static, built on first use, so it can be installed at any
 * point of start-up.
 */
#include "services/AccountPassword.h"

namespace kr::services {

namespace {

PasswordAsker& installed() {
  static PasswordAsker asker;
  return asker;
}

}  // namespace

void setPasswordAsker(PasswordAsker asker) { installed() = std::move(asker); }

std::string askAccountPassword(const std::string& customerNumber) {
  return installed() ? installed()(customerNumber) : std::string();
}

}  // namespace kr::services
