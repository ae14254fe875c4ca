/*
 * Answers the online client's requests out of a folder tree and a handful of public fields. The
 * constructor gives the server one handler per service path, most of them behind a password check,
 * and a fallback that treats other paths as file downloads. A large upload takes several requests
 * in order: one clears old pieces, the pieces are then uploaded one by one, and a last one joins
 * them. Handlers read the fields when a request arrives, so a test can change a password or switch
 * a service off between two requests. The functions that prepare a fault change the reply only
 * after a handler has built it.
 */
#include "online/standin/OnlineServices.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <pugixml.hpp>

#include "platform/runtime/ProgramFolder.h"

namespace kr::standin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kServiceHeader = "VQResponse";
constexpr const char* kServiceCodes[] = {"av", "tz", "en", "email", "backup"};

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that must tell them apart checks first, as download does.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creating the parent folders here lets an archive entry such as "a/b/c.txt" be stored even when
// the archive has no entries for "a" and "a/b". An existing file is replaced.
void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Pads to three digits and lets longer numbers stand: 7 gives "007X.brk", 1000 gives "1000X.brk".
// Upload and join only meet if the client names its pieces the same way.
std::string pieceName(long number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits + "X.brk";
}

// Unpacks every entry of the archive into `folder`; entries whose names would leave it, or
// that Windows cannot store, are refused. False when the archive cannot be read.
bool unzipInto(const fs::path& archive, const fs::path& folder) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (!zip) return false;
  // The first refused entry ends the loop and makes the result false, even though the archive
  // itself could be opened. Entries written before it stay in the folder.
  bool ok = true;
  const zip_int64_t entries = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < entries && ok; ++i) {
    const std::string name = zip_get_name(zip, i, 0);
    const fs::path target = platform::mapWindowsPath(folder, name);
    if (target.empty()) {
      ok = false;
      break;
    }
    // An entry whose name ends in a slash of either kind stands for a directory, so it is created
    // and there are no bytes to read.
    if (name.ends_with('/') || name.ends_with('\\')) {
      fs::create_directories(target);
      continue;
    }
    // The service runs on Windows, which cannot store every name a Linux folder can.
    if (!platform::windowsCanStore(target.filename().string())) {
      ok = false;
      break;
    }
    zip_file_t* entry = zip_fopen_index(zip, i, 0);
    if (!entry) {
      ok = false;
      break;
    }
    // zip_fread fills at most 64 KB per call, so an entry is gathered over several calls; one of
    // 150,000 bytes takes at least three.
    std::string bytes;
    char buffer[65536];
    zip_int64_t got = 0;
    while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    zip_fclose(entry);
    writeFile(target, bytes);
  }
  // Refusals inside the loop break instead of returning, so that they too pass here and the
  // archive handle is released.
  zip_close(zip);
  return ok;
}

}  // namespace

// The handlers keep `this`, so the object must stay at its address for as long as the server can
// pass it requests. The customer file is built once, here, from the default password; a test that
// changes servicePassword afterwards has to set customerFile as well if the two are to agree.
OnlineServices::OnlineServices(StandInServer& server, fs::path root) : server_(server), root_(std::move(root)) {
  fs::create_directories(root_);
  customerFile = customerFileFor(servicePassword, "127.0.0.1");

  // Wraps a handler in the password check. The inner lambda holds its own copy of the handler,
  // since both the parameter and `checked` itself are gone when the constructor returns, and it
  // compares the password anew at each request.
  const auto checked = [this](std::function<Reply(const Request&)> answer) {
    return [this, answer](const Request& request) { return passwordMatches(request) ? answer(request) : refused(); };
  };
  // A wrong password gets a well-formed answer with "pw=wrong" instead of the refusal text, and
  // the club number is echoed either way. That is why this route does its own check instead of
  // using `checked`.
  server_.route(kLoginPath, [this](const Request& request) {
    if (!passwordMatches(request) || wrongLoginPassword) return service("pw=wrong&idclub=" + request.field("idclub"));
    return service("pw=" + servicePassword + "&idclub=" + request.field("idclub"));
  });
  server_.route("/infofromweb/IsWebSiteUp.ashx", [this](const Request&) {
    return service("pw=" + (informationSiteDown ? std::string("wrong") : servicePassword));
  });
  // Compares pw with the account password, not with the service password. Both failures come as a
  // body with status 200, so a client can recognise them only by the text "XFile" or "XPassword".
  server_.route("/CustomerPanel/CustomerAccountGetFile.ashx", [this](const Request& request) {
    if (request.field("vqid").empty()) return Reply::text(200, "XFile");
    return Reply::text(200, request.field("pw") == accountPassword ? customerFile : "XPassword");
  });
  // Run before the pieces of a new upload arrive. Without the clearing, a "003X.brk" left by an
  // earlier upload could stand in for a third piece that never came. Other files in the folder are
  // kept.
  server_.route("/WebServices/FileUnBreakInitialize.ashx", checked([this](const Request& request) {
                  const fs::path folder = underRoot(request.field("path"));
                  if (folder.empty()) return service("NO");
                  fs::create_directories(folder);
                  for (const auto& entry : fs::directory_iterator(folder)) {
                    if (lower(entry.path().filename().string()).ends_with("x.brk")) fs::remove(entry.path());
                  }
                  return service("YES");
                }));
  server_.route("/WebServices/FileUnBreak.ashx",
                checked([this](const Request& request) { return joinPieces(request); }));
  server_.route("/WebServices/UploadZippedFile.aspx",
                checked([this](const Request& request) { return upload(request); }));
  server_.route("/UploadZippedFile.aspx", checked([this](const Request& request) { return upload(request); }));
  server_.route("/WebServices/EmailLogin.ashx", checked([this](const Request&) { return service("yes"); }));
  server_.route("/WebServices/EmailSend.ashx", checked([this](const Request&) { return service(emailsSent); }));
  server_.route("/WebServices/BackupLogin.ashx", checked([this](const Request&) { return service("yes"); }));
  server_.route("/WebServices/RestoreLogin.ashx",
                checked([this](const Request& request) { return backupList(request); }));
  server_.route("/WebServices/AVWebService.aspx",
                checked([this](const Request& request) { return avWebService(request); }));
  server_.route("/WebServices/CustomerWriteToFile.ashx",
                checked([this](const Request& request) { return writeToCustomerFile(request); }));
  // This service expects the password between tildes, "~kavro~" for the default, which `checked`
  // would refuse.
  server_.route("/AddPagetoIndex.ashx", [this](const Request& request) {
    return request.field("pw") == "~" + servicePassword + "~" ? service("YES") : refused();
  });
  server_.route("/DeletePagefromIndex.ashx", checked([this](const Request&) { return service("YES"); }));
  server_.route("/StopVNSite.ashx", [this](const Request& request) {
    return request.field("pw") == secondSitePassword ? service("OK") : refused();
  });
  // Downloads ask for no password.
  server_.fallback([this](const Request& request) { return download(request); });
}

// Values go into the XML unescaped, so `validate` and `host` must not contain characters such as
// an ampersand. Only the "av" section gets a key.
std::string OnlineServices::customerFileFor(const std::string& validate, const std::string& host) {
  std::string xml = "<?xml version=\"1.0\"?><customer><validate>" + validate + "</validate><password></password>";
  for (const char* code : kServiceCodes) {
    xml += std::string("<") + code + "><website>" + host + "</website><initialized>yes</initialized>";
    if (std::string_view(code) == "av") xml += "<key>standin-key</key>";
    xml += std::string("</") + code + ">";
  }
  return xml + "</customer>";
}

Reply OnlineServices::service(const std::string& value) const {
  Reply reply;
  reply.headers.emplace_back(kServiceHeader, value);
  return reply;
}

// The status is 200 here too, so a client notices the refusal by the missing service header or by
// the text, not by the status.
Reply OnlineServices::refused() const { return Reply::text(200, "Access denied"); }

bool OnlineServices::passwordMatches(const Request& request) const { return request.field("pw") == servicePassword; }

// Backslashes are turned first so that leading ones are stripped like slashes, which makes
// "\00123\backup" relative: it becomes webdata/00123/backup. An empty path means webdata itself.
// An empty result means the path was not accepted, and callers test for it before touching the
// disk.
fs::path OnlineServices::underRoot(const std::string& serverPath) const {
  std::string path = serverPath;
  std::replace(path.begin(), path.end(), '\\', '/');
  while (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) return root_ / "webdata";
  return platform::mapWindowsPath(root_ / "webdata", path);
}

Reply OnlineServices::upload(const Request& request) {
  const std::string action = lower(request.field("action"));
  const fs::path folder = underRoot(request.field("path"));
  if (folder.empty()) return service("Bad path");
  // Answered before the file name and byte count are looked at, so this action needs neither.
  if (action == "directorycreate") {
    fs::create_directories(folder);
    return service("OK");
  }
  const std::string file = request.field("file");
  if (!platform::isSafeFileName(file)) return service("Bad file name");
  // The count is compared as text, so it must be plain decimal: a body of 512 bytes matches "512"
  // but not "0512".
  if (request.field("bytes") != std::to_string(request.body.size())) return service("Byte count does not match");
  const fs::path target = platform::resolveInFolder(folder, file);
  writeFile(target, request.body);
  if (action == "upload") return service("OK");
  if (action == "uploadandunzip" || action == "avuploadandunzip") {
    return service(unzipInto(target, folder) ? "OK" : "Cannot unzip");
  }
  return service("Unknown action");
}

// Works in two passes. The first finds every piece and adds up the sizes, the second writes the
// file and deletes the pieces, so a missing piece or a wrong total leaves the folder untouched.
// Three pieces of 1000, 1000 and 250 bytes join only if the request says breaks 3 and bytes 2250.
Reply OnlineServices::joinPieces(const Request& request) const {
  const fs::path folder = underRoot(request.field("path"));
  const std::string file = request.field("file");
  if (folder.empty() || !platform::isSafeFileName(file)) return service("NO");
  const long breaks = std::atol(request.field("breaks").c_str());
  std::vector<fs::path> pieces;
  std::uintmax_t total = 0;
  for (long n = 1; n <= breaks; ++n) {
    pieces.push_back(platform::resolveInFolder(folder, pieceName(n)));
    std::error_code missing;
    total += fs::file_size(pieces.back(), missing);
    if (missing) return service("NO");
  }
  // atol gives 0 for an empty or non-numeric count. The loop then adds nothing, and without the
  // test for less than 1 a request with bytes "0" would produce an empty file.
  if (breaks < 1 || request.field("bytes") != std::to_string(total)) return service("NO");
  std::ofstream joined(platform::resolveInFolder(folder, file), std::ios::binary);
  for (const fs::path& piece : pieces) {
    joined << std::ifstream(piece, std::ios::binary).rdbuf();
    fs::remove(piece);
  }
  return service(joined ? "YES" : "NO");
}

Reply OnlineServices::avWebService(const Request& request) {
  const std::string action = lower(request.field("action"));
  // Checked before the action, so while the service is down no transaction file is moved and the
  // list is not cleared.
  if (handicapServiceDown) return service("Error");
  if (action == "archivetransactionfile") {
    // Files dropped in by hand are taken up first, so they appear in this very answer. The names
    // stay listed until the backup action below clears them, so asking twice gives the same list,
    // for example "Archived:a.txt,b.txt".
    takeTransactionsFromFolder(request.field("idclub"));
    if (transactionFiles.empty()) return service("Nothing");
    std::string list;
    for (const std::string& name : transactionFiles) list += (list.empty() ? "" : ",") + name;
    return service("Archived:" + list);
  }
  if (action == "backuparchivetransactionfiles") transactionFiles.clear();
  return service("OK");
}

void OnlineServices::takeTransactionsFromFolder(const std::string& customer) {
  std::error_code ec;
  if (transactionsFolder.empty() || !fs::is_directory(transactionsFolder, ec)) return;
  const fs::path served = underRoot(customer);
  if (served.empty()) return;
  fs::create_directories(served, ec);
  for (const auto& entry : fs::directory_iterator(transactionsFolder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // Copying and then removing also works when the two folders lie on different file systems,
    // where a rename would fail. A file that cannot be copied stays where it is and is not listed.
    fs::copy_file(entry.path(), served / name, fs::copy_options::overwrite_existing, ec);
    if (ec) continue;
    fs::remove(entry.path(), ec);
    // A file dropped in again under a name still waiting replaces the earlier one on disk, and its
    // name is listed once.
    if (std::find(transactionFiles.begin(), transactionFiles.end(), name) == transactionFiles.end())
      transactionFiles.push_back(name);
  }
}

Reply OnlineServices::backupList(const Request& request) const {
  std::string xml = "<backups><validate>" + servicePassword + "</validate>";
  const fs::path folder = underRoot(request.field("idclub") + "/backup");
  std::error_code missing;
  // With the error code a missing backup folder gives an empty range instead of an exception, so
  // the answer is a list without files.
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (!entry.is_regular_file() || lower(entry.path().filename().string()).ends_with("x.brk")) continue;
    const auto written = std::chrono::file_clock::to_sys(entry.last_write_time());
    const std::time_t time = std::chrono::system_clock::to_time_t(written);
    // Fourteen digits from year to second plus the terminating null take 15 of the 16 bytes. The
    // time is local.
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", std::localtime(&time));
    xml += "<file><name>" + entry.path().filename().string() + "</name><size>" + std::to_string(entry.file_size()) +
           "</size><date>" + stamp + "</date></file>";
  }
  return service(xml + "</backups>");
}

Reply OnlineServices::writeToCustomerFile(const Request& request) {
  // "<path>|<node>|<value>", the path "*" being the root.
  const std::string write = request.field("write");
  const auto first = write.find('|');
  const auto second = write.find('|', first + 1);
  if (first == std::string::npos || second == std::string::npos) return service("NO");
  pugi::xml_document document;
  if (!document.load_string(customerFile.c_str())) return service("NO");
  pugi::xml_node parent = document.document_element();
  // "*/av": the section under the root.
  std::string path = write.substr(0, first);
  if (!path.starts_with('*')) return service("NO");
  path.erase(0, 1);
  // Takes one section off the front per turn and creates those that do not exist. "/av/x" gives
  // "av" and leaves "/x", which gives "x" and leaves nothing; a lone "*" skips the loop and stays
  // at the root.
  while (path.starts_with('/')) {
    const std::size_t end = path.find('/', 1);
    const std::string section = path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    parent = parent.child(section.c_str()) ? parent.child(section.c_str()) : parent.append_child(section.c_str());
    path = end == std::string::npos ? "" : path.substr(end);
  }
  const std::string node = write.substr(first + 1, second - first - 1);
  pugi::xml_node element = parent.child(node.c_str());
  if (!element) element = parent.append_child(node.c_str());
  element.text().set(write.substr(second + 1).c_str());
  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  // Replaces the text only after the whole change succeeded, so a refused write keeps the old
  // file. The next request for the customer file gets the new one.
  customerFile = out.str();
  return service("OK");
}

Reply OnlineServices::download(const Request& request) const {
  std::string path = request.path;
  while (path.starts_with('/')) path.erase(0, 1);
  // Resolved against the root and not against webdata as uploads are, so the request has to name
  // "webdata" itself. A bare "/" leaves no path and ends in the 404.
  const fs::path file = path.empty() ? fs::path() : platform::mapWindowsPath(root_, path);
  if (file.empty() || !fs::is_regular_file(file)) return Reply::text(404, "<html><body>Not found</body></html>");
  return Reply::text(200, readFile(file));
}

void OnlineServices::nextWithoutServiceHeader() {
  server_.alterNextReply([](Reply& reply) {
    std::erase_if(reply.headers, [](const auto& header) { return header.first == kServiceHeader; });
  });
}

// Turns the case of every header value: "YES" becomes "yes" and "pw=kavro" becomes "PW=KAVRO".
void OnlineServices::nextInOtherCase() {
  server_.alterNextReply([](Reply& reply) {
    for (auto& [name, value] : reply.headers) {
      std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) {
        return static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
      });
    }
  });
}

// The lambda copies the body text, because it runs at a later request, when the caller's string
// may be gone.
void OnlineServices::nextWithStatus(int status, const std::string& body) {
  // The web server's own error page: no service header.
  server_.alterNextReply([status, body](Reply& reply) {
    reply.status = status;
    reply.body = body;
    std::erase_if(reply.headers, [](const auto& header) { return header.first == kServiceHeader; });
  });
}

void OnlineServices::nextDelayed(std::chrono::milliseconds delay) {
  server_.alterNextReply([delay](Reply& reply) { reply.delay = delay; });
}

void OnlineServices::nextCutAfter(long bytes) {
  server_.alterNextReply([bytes](Reply& reply) { reply.cutAfter = bytes; });
}

void OnlineServices::nextShortDownload(long bytes) {
  // The minimum keeps resize from padding a body that is already shorter with zero bytes.
  server_.alterNextReply([bytes](Reply& reply) { reply.body.resize(std::min(reply.body.size(), std::size_t(bytes))); });
}

}  // namespace kr::standin
