#pragma once
// The build of "emails.xml" in a product's XML folder, anew for every preview and send: one
// `email` element per recipient in roster order (name "Last, First", to, from, subject and
// the merged body), preceded by one `attachment` element per attached file (its bare name,
// the last of the list first). Each check that stops the build shows its notice here; the
// window then does what follows it (the From dialog, the focus on the subject).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kr::online {

inline constexpr const char* kEmailsFile = "emails.xml";
inline constexpr const char* kSendToSelected = "Selected";
// More recipients than this get no attachments above kManyRecipientsAttachmentKB in all.
inline constexpr long kManyRecipients = 10;
inline constexpr long kManyRecipientsAttachmentKB = 100;
inline constexpr long kAttachmentLimitKB = 3000;

struct EmailRequest {
  std::filesystem::path xmlFolder;
  std::string rosterGuid;
  std::string sendEmailTo;  // "Selected" (any case), one player's GUID, or empty
  std::string fromName;
  std::string fromEmail;
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // full paths
};

enum class BuildStop { None, PlayersNotYet, NoFromEmail, NoFromName, NoSubject, NoOneSelected, NoRecipients };

struct BuildResult {
  BuildStop stop = BuildStop::None;
  long emails = 0;
  bool attachmentsIncluded = false;  // the attachment elements were written
  bool ok() const { return stop == BuildStop::None; }
};

bool sendsToSelected(const std::string& sendEmailTo);
// A file's size in kilobytes, rounded; 0 when it cannot be read.
long fileSizeKB(const std::filesystem::path& file);
// The name of an attached file without its folder.
std::string attachmentName(const std::string& path);
// The service keeps attachments under their own names on a Windows server: true when it can
// store this file's name.
bool attachmentNameStorable(const std::string& path);

struct BuiltEmail {
  std::string name;
  std::string to;
  std::string from;
  std::string subject;
  std::string body;
};

// The e-mails of the folder's "emails.xml" in file order; none when it does not read.
std::vector<BuiltEmail> ReadBuiltEmails(const std::filesystem::path& xmlFolder);

// Builds the file; progress(done, total) follows the walk over a roster.
BuildResult BuildEmails(const EmailRequest& request, const std::function<void(long, long)>& progress = {});

}  // namespace kr::online
