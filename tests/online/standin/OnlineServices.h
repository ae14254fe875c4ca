#pragma once
// The maker's web services as the online services program sees them, served by a
// StandInServer: the login handshake, the customer file, chunked uploads joined on the
// server, uploads unzipped into a folder tree, downloads from that tree (signup sheets,
// page index and menu, transaction files, backups), the e-mail, backup and handicap
// website services, and the page index services of the site builder.
//
// Files live under `root`: an upload to server path P lands in root/webdata/P, and a
// download of "/A/B/name" reads root/A/B/name, so what a client uploads under its customer
// number it can download again from "webdata\<number>". The backup list names the files
// under webdata/<number>/backup.
#include <filesystem>
#include <string>
#include <vector>

#include "support/standin/StandInServer.h"

namespace kr::standin {

class OnlineServices {
 public:
  OnlineServices(StandInServer& server, std::filesystem::path root);

  // The web-service password the services expect as pw and send back.
  std::string servicePassword = "kavro";
  // The second site's password (StopVNSite).
  std::string secondSitePassword = "~~pmqa~~";
  // The customer's account password, as typed (the request carries it encoded).
  std::string accountPassword = "club pass";
  // The path of the account server's login service.
  static constexpr const char* kLoginPath = "/CustomerPanel/CustomerLogin.ashx";
  // The body of the customer file; by default one section per service, each naming this
  // server's host, validated with servicePassword.
  std::string customerFile;
  // What EmailSend answers.
  std::string emailsSent = "0";
  // Transaction files waiting under webdata/<customer>; ArchiveTransactionFile lists them.
  std::vector<std::string> transactionFiles;
  // A folder of transaction files to hand out by hand: at ArchiveTransactionFile its files
  // move to webdata/<customer> and are listed with the others ("" none).
  std::filesystem::path transactionsFolder;
  // The handicap website service answers "Error" to every action.
  bool handicapServiceDown = false;
  // The login handshake answers with a wrong pw.
  bool wrongLoginPassword = false;
  // IsWebSiteUp answers with a wrong pw too (the program is cut off).
  bool informationSiteDown = false;

  const std::filesystem::path& root() const { return root_; }
  // The customer file this server hands out for `validate` and the given host.
  static std::string customerFileFor(const std::string& validate, const std::string& host);

  // Faults for the next reply, whatever service gives it.
  void nextWithoutServiceHeader();
  void nextInOtherCase();                                    // the service value with its case turned
  void nextWithStatus(int status, const std::string& body);  // an error page, no service header
  void nextDelayed(std::chrono::milliseconds delay);
  void nextCutAfter(long bytes);       // closes after this many body bytes
  void nextShortDownload(long bytes);  // a complete reply of only the first bytes

 private:
  Reply service(const std::string& value) const;
  Reply refused() const;
  bool passwordMatches(const Request& request) const;
  Reply upload(const Request& request);
  Reply joinPieces(const Request& request) const;
  Reply avWebService(const Request& request);
  void takeTransactionsFromFolder(const std::string& customer);
  Reply backupList(const Request& request) const;
  Reply download(const Request& request) const;
  Reply writeToCustomerFile(const Request& request);
  std::filesystem::path underRoot(const std::string& serverPath) const;

  StandInServer& server_;
  std::filesystem::path root_;
};

}  // namespace kr::standin
