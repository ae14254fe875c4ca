#pragma once
// The send of a built "emails.xml": log in for the e-mail service, zip the file with the
// attachments it names, initialise, upload and send. Every failure is a notice saying that
// no e-mail was sent; nothing is sent unless every stage before the send succeeded.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kr::services {
class HTTPServices;
}

namespace kr::online {

inline constexpr const char* kEmailsZipFile = "emails.zip";

struct EmailSendRequest {
  std::string customerNumber;
  std::filesystem::path xmlFolder;
  std::vector<std::string> attachments;  // full paths; empty when they were left out of the build
  long count = 0;                        // the e-mails built
};

// stage(caption) starts each stage ("Connecting to the Internet...", "Initializing email(s)...",
// "Uploading email(s)...", "Sending email(s)..."). True when the service took the e-mails.
bool SendEmails(const EmailSendRequest& request, services::HTTPServices& http,
                const std::function<void(const std::string&)>& stage = {});

}  // namespace kr::online
