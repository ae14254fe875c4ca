#pragma once
// How the customer login asks for the account password: the window "password" in the
// program (online/ui/PasswordDialog), a script in tests. The answer is the password as typed,
// URL-encoded; "" when the user typed nothing or cancelled.
#include <functional>
#include <string>

namespace kr::services {

using PasswordAsker = std::function<std::string(const std::string& customerNumber)>;

// Installs the dialog; an empty one answers "" (as a cancel).
void setPasswordAsker(PasswordAsker asker);
std::string askAccountPassword(const std::string& customerNumber);

}  // namespace kr::services
