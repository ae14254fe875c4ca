/*
 * Talks to the online services over HTTP: short calls whose answer comes in a response header, and
 * file transfers in both directions. Every request goes through send(), which adds the scheme and
 * notes whether the request was cancelled or grew too large. Outcomes are returned as texts, not
 * thrown: "OK" or the server's own words, else an ErrorReport text, a short code or an empty
 * string. UpLoadFileBig is built from WebService and UpLoadFile, with FilePieces doing the
 * cutting.
 */
#include "services/HTTPServices.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "services/ConnectionRules.h"
#include "services/FilePieces.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/AsciiFind.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/Settings.h"
#include "shared/TextRoutines.h"

namespace kr::services {

namespace fs = std::filesystem;

namespace {

// Kept in lower case because ServiceReply lowers each header name before comparing.
constexpr std::string_view kServiceHeader = "vqresponse";
constexpr const char* kLocalError = "LOCAL ERROR";
// isPieceFile relies on the length of this suffix, 5 characters; change both together.
constexpr const char* kPieceSuffix = "X.brk";

namespace settings = shared::settings;

long storedNumber(const shared::NumberSetting& setting) { return platform::CLng(shared::readSetting(setting)); }

// The client's set-up as stored; a time-out or port of 0 leaves the client its 600 s and
// port 80.
platform::HttpSettings storedConnectionSettings() {
  platform::HttpSettings stored;
  stored.timeoutSeconds = storedNumber(settings::internettimeout);
  stored.port = storedNumber(settings::httpport);
  switch (storedNumber(settings::internetconnection)) {
    case 1: stored.connection = platform::ConnectionType::Direct; break;
    case 2: stored.connection = platform::ConnectionType::Proxy; break;
    default: stored.connection = platform::ConnectionType::System; break;
  }
  stored.proxy = shared::readSetting(settings::httpproxy);
  return stored;
}

std::string queryText(const Queries& queries) {
  std::string text;
  for (const QueryField& field : queries) {
    text += text.empty() ? "" : "&";
    // A value marked as encoded, such as the account password, goes in as it is; encoding it again
    // would turn its "%" into "%25".
    text += field.name + "=" + (field.encoded ? field.value : shared::UrlEncode(field.value));
  }
  return text;
}

// The server path as sent: "\" turned into "/".
std::string serverPathText(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// "a\b c" -> "a/b%20c": each step of a server path encoded, empty steps dropped.
std::string encodedPath(const std::string& path) {
  std::string encoded;
  std::size_t start = 0;
  const std::string slashed = serverPathText(path);
  while (start <= slashed.size()) {
    const std::size_t end = std::min(slashed.find('/', start), slashed.size());
    if (end > start) encoded += (encoded.empty() ? "" : "/") + shared::UrlEncode(slashed.substr(start, end - start));
    start = end + 1;
  }
  return encoded;
}

bool readWholeFile(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool isPieceFile(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.size() > 5 && platform::UCase(name.substr(name.size() - 5)) == platform::UCase(kPieceSuffix);
}

// Clears the whole folder of names that end in the piece suffix, in any case, not just the pieces
// of one upload.
void deletePieceFiles(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (isPieceFile(entry.path())) fs::remove(entry.path(), ignored);
  }
}

}  // namespace

std::string webServicePassword() { return shared::readSetting(settings::webservicepassword); }

// Only a key at the start of the text or after "?", "&" or a space is a field, so "?pw=abc&file=x"
// becomes "?pw=****&file=x" while "&loginpw=abc" is left alone. The search goes on behind the
// inserted stars.
std::string maskPasswords(std::string text) {
  for (const std::string key : {"PW=", "PASSWORD="}) {
    std::size_t at = 0;
    while ((at = platform::findAsciiNoCase(text, key, at)) != std::string::npos) {
      const bool startsField = at == 0 || std::string_view("?& ").find(text[at - 1]) != std::string_view::npos;
      at += key.size();
      if (!startsField) continue;
      const std::size_t end = std::min(text.find_first_of("& \r\n", at), text.size());
      text.replace(at, end - at, "****");
      at += 4;
    }
  }
  return text;
}

// CustomerLogin recognises a failed transfer by the leading "Error Msg: ", so that prefix has to
// stay. The text may quote a request address with its query, which is why the finished report is
// masked as a whole.
std::string ErrorReport(const std::string& text, const std::string& procedure, const Failure& failure) {
  std::string report = "Error Msg: " + text;
  if (!failure.description.empty()) report += "\r\nDescription: " + failure.description;
  report += "\r\nProcedure: " + procedure;
  if (failure.number != 0) report += "\r\nError Number: " + std::to_string(failure.number);
  report += "\r\nError Source: " + (failure.source.empty() ? std::string("Internet Class") : failure.source);
  return maskPasswords(report);
}

// Goes through the header block line by line, and the first matching header wins: "HTTP/1.1 200
// OK", then "VQResponse: YES" gives "YES". A line without a colon, such as the status line, is
// skipped. A header without a value gives "", a missing header "LOCAL ERROR".
std::string ServiceReply(const std::string& headers) {
  std::size_t start = 0;
  while (start < headers.size()) {
    const std::size_t end = std::min(headers.find("\r\n", start), headers.size());
    const std::string line = headers.substr(start, end - start);
    start = end + 2;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || platform::LCase(line.substr(0, colon)) != kServiceHeader) continue;
    const std::size_t value = line.find_first_not_of(" \t", colon + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return kLocalError;
}

HTTPServices::HTTPServices(fs::path programFolder) : programFolder_(std::move(programFolder)) {
  // The hook captures this object, so the object must stay at its address as long as the client
  // can call it.
  client_.setWaitHook([this](double elapsed) {
    // Counted from one second before the request, as the progress displays expect.
    const auto seconds = static_cast<std::int32_t>(std::floor(elapsed)) + 1;
    // The hook may run many times a second, but ResponseTime is raised once per new value: 2.1 and
    // 2.7 seconds elapsed both give 3.
    if (seconds != lastSecondsRaised_) {
      lastSecondsRaised_ = seconds;
      if (ResponseTime) ResponseTime(seconds);
    }
  });
}

// Neither the constructor nor the request methods call this, so stored settings, and later changes
// to them, take effect once a caller does.
void HTTPServices::InitializeHTTP() { client_.setSettings(storedConnectionSettings()); }

platform::HttpResult HTTPServices::send(platform::HttpRequest request) {
  request.url = "http://" + request.url;
  // A request made while another is running must not restart that one's count of seconds.
  if (!client_.busy()) lastSecondsRaised_ = 0;
  platform::HttpResult result = client_.perform(request);
  // These describe the latest request alone, so a caller has to look at them before it sends the
  // next one, as CustomerLogin does.
  lastCancelled_ = result.cancelled;
  lastTooLarge_ = result.tooLarge;
  return result;
}

// For services that answer in a header: the body is thrown away, and the byte limit ends a reply
// that never stops.
platform::HttpResult HTTPServices::sendForHeader(const std::string& address, std::string body) {
  platform::HttpRequest request;
  request.method = "POST";
  request.url = address;
  request.body = std::move(body);
  request.discardBody = true;
  request.maxBodyBytes = kMaxUnreadBodyBytes;
  return send(std::move(request));
}

void HTTPServices::pauseBeforeService() const { std::this_thread::sleep_for(servicePause); }

// The client's own error text, when there is one, is more exact than the caller's general text and
// replaces it.
std::string HTTPServices::RequestFailed(const std::string& text, const platform::HttpResult& result,
                                        const Failure& failure) {
  return ErrorReport(result.errorCode != 0 ? result.errorText : text, "Get", failure);
}

// The result can be the server's reply, "LOCAL ERROR" or an error report, so callers compare it
// with the exact word they expect and take anything else as failure.
std::string HTTPServices::WebService(const std::string& url, const std::string& password, const std::string& action,
                                     const Queries& otherQueries) {
  pauseBeforeService();
  Queries queries{{"pw", password}, {"action", action}};
  queries.insert(queries.end(), otherQueries.begin(), otherQueries.end());
  const platform::HttpResult result = sendForHeader(url + "?" + queryText(queries), {});
  if (!result.completed) return RequestFailed("Error with " + url + action, result);
  return ServiceReply(result.headers);
}

std::string HTTPServices::WebServiceGetFullResponse(const std::string& url, const Queries& queries) {
  pauseBeforeService();
  const std::string query = "?" + queryText(queries);
  platform::HttpRequest request;
  request.method = "POST";
  request.url = url + query;
  request.maxBodyBytes = kMaxCustomerFileBytes;
  const platform::HttpResult result = send(std::move(request));
  // The query carries the account password here; ErrorReport masks it.
  if (!result.completed) return RequestFailed("Error with " + url + query, result);
  return SaveCustomerFile(result.body);
}

std::string HTTPServices::SaveCustomerFile(const std::string& body) {
  // These two bodies are refusals in place of a file. Returning before the write keeps the
  // previous customer.xml, and CustomerLogin reports "Error" as an invalid password.
  if (body == "XPassword" || body == "XFile") return "Error";
  // The file holds the customer's site passwords: readable by the owner alone.
  return platform::writeFileAtomically(programFolder_ / "customer.xml", body, true) ? "OK" : "NoConnection";
}

// Reads the whole file into memory, which is why large files go through UpLoadFileBig. Only a
// reply other than "OK" shows a message here; a failed read or transfer just returns its report.
std::string HTTPServices::UpLoadFile(const std::string& url, const std::string& serverPath,
                                     const std::string& serverFileName, const fs::path& localFile,
                                     const std::string& action) {
  std::string bytes;
  if (!readWholeFile(localFile, bytes)) {
    return RequestFailed("Error with Upload " + url, {}, {"Cannot read the file " + localFile.string(), 0, ""});
  }
  const Queries queries{{"pw", webServicePassword()},
                        {"path", serverPathText(serverPath)},
                        {"file", serverFileName},
                        {"bytes", std::to_string(bytes.size())},
                        {"action", action}};
  // The "bytes" field was filled in above, before the contents are moved out of the string.
  const platform::HttpResult result = sendForHeader(url + "?" + queryText(queries), std::move(bytes));
  if (!result.completed) return RequestFailed("Error with Upload " + url, result);
  const std::string reply = ServiceReply(result.headers);
  if (reply != "OK") {
    platform::showMessage("Unable to upload file. " + reply, "Upload Error", platform::MessageButtons::Ok,
                          platform::MessageIcon::Critical);
  }
  return reply;
}

std::string HTTPServices::DownLoadFile(const std::string& url, const std::string& serverPath,
                                       const std::string& serverFileName, const fs::path& localFile,
                                       std::uint64_t maxBytes) {
  std::string address = url;
  for (const std::string& step : {encodedPath(serverPath), encodedPath(serverFileName)}) {
    // An empty path or name adds no slash: "site" with path "a\b c" and name "x" gives
    // "site/a/b%20c/x".
    if (!step.empty()) address += "/" + step;
  }
  const Failure cannotWrite{"Cannot write the file " + localFile.string(), 0, ""};
  // Written beside the file and renamed over it, so a failed download leaves it as it was.
  platform::AtomicFileWriter out(localFile);
  // Checked before sending, so nothing is requested when there is nowhere to write it.
  if (!out.good()) return RequestFailed("Error during Download " + url, {}, cannotWrite);
  platform::HttpRequest request;
  request.url = address;
  request.maxBodyBytes = maxBytes;
  request.bodySink = [&out](std::string_view piece) { return out.write(piece); };
  // Whatever the status, the body is what the server sent; the callers check the content.
  const platform::HttpResult result = send(std::move(request));
  // Returning here skips commit(), which would put a partial file in place. When the writer itself
  // has failed, control goes on to commit(), and the report names the local file instead.
  if (!result.completed && out.good()) return RequestFailed("Error during Download " + url, result);
  if (!out.commit()) return RequestFailed("Error during Download " + url, result, cannotWrite);
  return "OK";
}

// Runs in three steps: the server prepares the path, the pieces go up one after another, and a
// last call has them joined under the final name. The first failure ends it with "".
std::string HTTPServices::UpLoadFileBig(const std::string& domain, const std::string& uploadUrl,
                                        const std::string& serverPath, const std::string& serverFileName,
                                        const fs::path& localFile, const std::string& action) {
  const std::string path = serverPathText(serverPath);
  if (WebService(domain + "/WebServices/FileUnBreakInitialize.ashx", webServicePassword(), "", {{"path", path}})
          .substr(0, 3) != "YES") {
    return "";
  }
  // A kilobyte is 1000 bytes here, so the default of 500 gives pieces of 500000 bytes.
  const std::size_t pieceSize = static_cast<std::size_t>(usableUploadChunk(storedNumber(settings::uploadchunk))) * 1000;
  const fs::path folder = localFile.parent_path();
  // Pieces left by an interrupted upload would otherwise stay in the folder.
  deletePieceFiles(folder);

  FilePieces pieces(localFile, pieceSize);
  long count = 0;
  bool sent = pieces.opened();
  std::string piece;
  while (sent && pieces.next(piece)) {
    ++count;
    // The number is padded to three digits: the first piece is "001X.brk".
    const std::string pieceName = platform::Format(count, "000") + kPieceSuffix;
    const fs::path pieceFile = folder / pieceName;
    sent = platform::writeFileAtomically(pieceFile, piece);
    // UpLoadFile reads the piece back from disk, so this copy is released first and the piece is
    // not held in memory twice.
    piece.clear();
    piece.shrink_to_fit();
    if (sent) sent = UpLoadFile(domain + uploadUrl, path, pieceName, pieceFile, action) == "OK";
    // The piece holds the customer's data and nothing reads it again.
    std::error_code ignored;
    fs::remove(pieceFile, ignored);
    // The loop condition ends the upload after this message; later pieces are not tried.
    if (!sent) {
      platform::showMessage("Upload of Break File " + std::to_string(count) + " failed", "",
                            platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    }
  }
  if (!sent) return "";
  // The server gets the total length and the number of pieces. An empty file sends no piece and
  // arrives here with a count of 0.
  const std::string reply = WebService(domain + "/WebServices/FileUnBreak.ashx", webServicePassword(), "",
                                       {{"path", path},
                                        {"file", serverFileName},
                                        {"bytes", std::to_string(pieces.length())},
                                        {"breaks", std::to_string(count)}});
  return reply == "YES" ? "OK" : "";
}

std::string HTTPServices::RequestQueryString(const std::string& keyName, const std::string& response) {
  const std::size_t at = platform::findAsciiNoCase(response, keyName + "=");
  if (at == std::string::npos) {
    // A response without "&" or "=" is taken as a bare value and returned whole; one that has
    // fields but not this key gives "".
    return response.find_first_of("&=") != std::string::npos ? std::string() : response;
  }
  const std::size_t start = at + keyName.size() + 1;
  // For key "pw" in "pw=abc&x=1" the value starts at 3 and the "&" stands at 6, which gives "abc";
  // without a later "&" it runs to the end.
  return response.substr(start, std::min(response.find('&', start), response.size()) - start);
}

}  // namespace kr::services
