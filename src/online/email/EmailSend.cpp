/*
 * Packs the built e-mails with their attachments and hands them to the web service. SendEmails
 * runs strictly in order: log in, check the attachments, zip, initialize, upload, send; the first
 * failure ends it with false. The e-mail file must have been built beforehand, since it is only
 * picked up here. The host returned by the login is the base of the later service addresses.
 */
#include "online/email/EmailSend.h"

#include <fstream>

#include "services/HTTPServices.h"
#include "services/ZIPServices.h"
#include "online/email/EmailBuild.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::online {

namespace {

// Gives false so that a failing step can show its notice and leave in one statement.
bool problem(const std::string& text) {
  platform::showMessage(text, "", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  return false;
}

// The notice for the first attachment that cannot go, naming it; empty when all can.
std::string attachmentProblem(const std::vector<std::string>& attachments) {
  std::error_code ignored;
  for (const std::string& attachment : attachments) {
    // Tested from the general to the particular, so that a missing file is reported as missing and
    // not as unreadable.
    if (!std::filesystem::is_regular_file(attachment, ignored))
      return "The attached file " + attachment + " cannot be found. NO emails were sent.";
    if (!attachmentNameStorable(attachment))
      return "The attached file " + attachment + " has a name the email service cannot store. NO emails were sent.";
    // Opening the file is the test of reading; the temporary stream closes it again at once.
    if (!std::ifstream(attachment, std::ios::binary))
      return "The attached file " + attachment + " cannot be read. NO emails were sent.";
  }
  return {};
}

}  // namespace

bool SendEmails(const EmailSendRequest& request, services::HTTPServices& http,
                const std::function<void(const std::string&)>& stage) {
  // The stage callback may be empty, and calling an empty std::function would throw.
  auto begin = [&stage](const std::string& caption) {
    if (stage) stage(caption);
  };
  const std::filesystem::path zipFile = request.xmlFolder / kEmailsZipFile;
  std::error_code ignored;
  // An archive from an earlier send is removed first; that there is none is no error.
  std::filesystem::remove(zipFile, ignored);
  begin("Connecting to the Internet...");
  http.InitializeHTTP();
  std::string currentDate;
  std::string host;
  std::int32_t errorCode = 0;
  // A failed login returns without a notice from this function.
  if (!http.CustomerLogin(request.customerNumber, "email", currentDate, host, errorCode, true)) return false;

  // Checked before the service is asked to prepare anything, so a bad attachment stops the send
  // with nothing uploaded.
  if (const std::string notice = attachmentProblem(request.attachments); !notice.empty()) return problem(notice);
  // The list starts with the e-mail file, so the archive is made even when there are no
  // attachments.
  std::vector<std::filesystem::path> files{request.xmlFolder / kEmailsFile};
  for (const std::string& attachment : request.attachments) files.emplace_back(attachment);
  services::ZIPServices zip;
  if (!zip.Zip(files, zipFile))
    return problem("Problem zipping emails into " + zipFile.string() + ". NO emails were sent.");

  const services::Queries club{{"idclub", request.customerNumber}};
  begin("Initializing email(s)...");
  // Anything but "yes", in either case, stops the send, including an empty reply.
  if (!platform::EqualsText(
          http.WebService(host + "/WebServices/EmailLogin.ashx", services::webServicePassword(), "", club), "yes"))
    return problem("Problem initializing emails. NO emails were sent.");
  begin("Uploading email(s)...");
  // This reply is compared exactly, unlike the two others, so "ok" would count as a failure.
  if (http.UpLoadFile(host + "/WebServices/UploadZippedFile.aspx", request.customerNumber + "\\email", kEmailsZipFile,
                      zipFile, "UploadAndUnzip") != "OK")
    return problem("Problem uploading emails. NO emails were sent.");
  begin("Sending email(s)...");
  const std::string sent =
      http.WebService(host + "/WebServices/EmailSend.ashx", services::webServicePassword(), "", club);
  if (platform::EqualsText(sent, "no")) return problem("Problem sending emails. NO emails were sent.");
  // The first number is the caller's count and the second is the service's reply, so they may
  // differ: a count of 12 and a reply of "11" show "12 email(s) uploaded. 11 email(s) sent."
  platform::showMessage(std::to_string(request.count) + " email(s) uploaded. " + sent + " email(s) sent.",
                        "Email(s) sent", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  return true;
}

}  // namespace kr::online
