#pragma once
// The client through which the online services talk to the maker's web services. Each
// service window makes its own and calls InitializeHTTP before its first request.
//
// Urls are host and path without a scheme ("host/WebServices/EmailSend.ashx"); every
// request goes out over plain HTTP. The services answer in the reply header "VQResponse"
// (its name matched without case, its value exactly). Failures come back as texts, never
// as exceptions: an error report, "LOCAL ERROR" (no service header), "Error",
// "NoConnection" or "".
//
// Query values are percent-encoded here; a value that arrives encoded already (the
// customer's account password) is marked so. "\" in server paths is sent as "/".
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace kr::services {

struct QueryField {
  std::string name;
  std::string value;
  bool encoded = false;  // sent as it stands
};
using Queries = std::vector<QueryField>;

// What went wrong inside the program (as opposed to what the transfer reported).
struct Failure {
  std::string description;
  long number = 0;
  std::string source;  // "" names none
};

// The error report: "Error Msg: " text, "Description: " (when there is one), "Procedure: ",
// "Error Number: " (when not 0) and "Error Source: " (or "Internet Class"), joined by CR LF.
// Password values (pw=, password=) in it are masked.
std::string ErrorReport(const std::string& text, const std::string& procedure, const Failure& failure = {});

// The web-service password of the settings, which every service request carries as pw.
std::string webServicePassword();

// The text with the values of pw= and password= (any case) replaced by "****".
std::string maskPasswords(std::string text);

class HTTPServices {
 public:
  // The most bytes of a file downloaded from the services when the caller knows no size of
  // its own (signup sheets, page index, transaction files).
  static constexpr std::uint64_t kMaxServiceFileBytes = 64u << 20;
  // The most bytes of the customer file.
  static constexpr std::uint64_t kMaxCustomerFileBytes = 1u << 20;
  // The body of a reply whose header alone is read is dropped; past this length the call fails.
  static constexpr std::uint64_t kMaxUnreadBodyBytes = 1u << 20;

  // The customer file is saved into `programFolder`.
  explicit HTTPServices(std::filesystem::path programFolder);

  // Sets the client up from the connection settings; may be called again before a request.
  void InitializeHTTP();

  // POSTs url?pw=password&action=action plus the other queries with an empty body; the
  // service header's value.
  std::string WebService(const std::string& url, const std::string& password, const std::string& action,
                         const Queries& otherQueries = {});
  // POSTs url?queries with an empty body and saves the reply body as the customer file:
  // "OK", "Error" (the server refused: "XPassword" or "XFile"), "NoConnection" (it could not
  // be saved) or an error report.
  std::string WebServiceGetFullResponse(const std::string& url, const Queries& queries);
  // POSTs the file as the body with pw, path, file, bytes and action; the service header's
  // value ("OK" on success; any other answer is also shown in "Upload Error").
  std::string UpLoadFile(const std::string& url, const std::string& serverPath, const std::string& serverFileName,
                         const std::filesystem::path& localFile, const std::string& action);
  // GETs url/serverPath/serverFileName and saves whatever body arrives into localFile: "OK",
  // or an error report when the transfer failed (the local file is then left as it was). The
  // body is written to disk as it arrives and may not pass maxBytes: a longer one is stopped
  // there and fails.
  std::string DownLoadFile(const std::string& url, const std::string& serverPath, const std::string& serverFileName,
                           const std::filesystem::path& localFile, std::uint64_t maxBytes = kMaxServiceFileBytes);
  // Sends the file in numbered pieces and has the server join them: "OK" or "".
  std::string UpLoadFileBig(const std::string& domain, const std::string& uploadUrl, const std::string& serverPath,
                            const std::string& serverFileName, const std::filesystem::path& localFile,
                            const std::string& action);

  // Makes sure a valid customer file lies in the program folder and gives the host of the
  // service (the website of its section) in returnValue. A file downloaded less than 360
  // minutes ago (either way of now) is used again; otherwise the account password is asked
  // for (AccountPassword.h) and the file fetched. False with errorCode 4 (the account server
  // is down), 5 (this program cannot reach the internet) or 99 (the file was refused, does
  // not open or does not validate; the next login asks again); errorCode stays as it was
  // when no password was given. showMessage governs the notices of 4 and 5 only.
  bool CustomerLogin(const std::string& customerNumber, const std::string& serviceCode, std::string& currentDate,
                     std::string& returnValue, std::int32_t& errorCode, bool showMessage);

  // The value of `keyName` in a "name=value&..." reply; a bare reply is its own value.
  static std::string RequestQueryString(const std::string& keyName, const std::string& response);

  // Raised while a request waits, each time the whole seconds waited change.
  std::function<void(std::int32_t seconds)> ResponseTime;
  // Ends the request that waits at once (it fails with "The request was cancelled.").
  void cancel() { client_.cancel(); }
  // True when the user cancelled the last request: the caller stops without a message.
  bool cancelled() const { return lastCancelled_; }
  // True when the last reply passed its limit (the server sent more than the request expects).
  bool tooLarge() const { return lastTooLarge_; }
  // The pause before each service call (the services want requests spaced out).
  std::chrono::milliseconds servicePause{500};

 private:
  platform::HttpResult send(platform::HttpRequest request);
  platform::HttpResult sendForHeader(const std::string& address, std::string body);
  std::string RequestFailed(const std::string& text, const platform::HttpResult& result, const Failure& failure = {});
  std::string SaveCustomerFile(const std::string& body);
  void pauseBeforeService() const;

  platform::HttpClient client_;
  std::filesystem::path programFolder_;
  std::int32_t lastSecondsRaised_ = 0;
  bool lastCancelled_ = false;
  bool lastTooLarge_ = false;
};

// The service header's value in a reply's header block; "LOCAL ERROR" when there is none.
std::string ServiceReply(const std::string& headers);

}  // namespace kr::services
