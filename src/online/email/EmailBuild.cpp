/*
 * Turns an e-mail request into the XML file that the preview reads and the sending step packs.
 * BuildEmails checks the request, empties the file, then merges the body for one player or for the
 * flagged players of a roster, and saves the result once at the end. Each early stop goes through
 * stopWith, which shows the notice and returns the reason. ReadBuiltEmails reads the same file
 * back.
 */
#include "online/email/EmailBuild.h"

#include <pugixml.hpp>
#include <sstream>

#include "services/exchange/RosterXML.h"
#include "online/email/DataFields.h"
#include "online/email/EmailMerge.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::online {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// Shows the notice and makes the result in one step, so that a check can return it directly. A
// stopped build reports zero e-mails and no attachments, even when recipients were looked at.
BuildResult stopWith(BuildStop stop, const std::string& text, const std::string& title) {
  platform::showMessage(text, title, MessageButtons::Ok, MessageIcon::Information);
  return {stop, 0, false};
}

bool loadPlayer(const std::filesystem::path& xmlFolder, const std::string& guid, pugi::xml_document& document) {
  // The GUID comes from a request or a roster file and becomes part of a path, so one that does
  // not form a plain file name is refused before the disk is touched.
  if (!platform::isSafeFileName(guid + ".ply")) return false;
  // Loading replaces what the document held, so one document can serve a whole roster; nodes of
  // the previous player are invalid afterwards.
  return static_cast<bool>(document.load_file(platform::resolveInFolder(xmlFolder, guid + ".ply").c_str()));
}

std::string text(const pugi::xml_node& player, const char* element) {
  return platform::Trim(player.child_value(element));
}

// Appends one recipient. The player's fields are trimmed, while sender and subject go in as the
// request has them. The body is merged here because its values differ for each player.
void addEmail(pugi::xml_node emails, const pugi::xml_node& player, const EmailRequest& request,
              const EmailMerge& merge) {
  pugi::xml_node email = emails.append_child("email");
  const std::string name = text(player, "lastname") + ", " + text(player, "firstname");
  email.append_child("name").text().set(name.c_str());
  email.append_child("to").text().set(text(player, "email").c_str());
  email.append_child("from").text().set(request.fromEmail.c_str());
  email.append_child("subject").text().set(request.subject.c_str());
  email.append_child("body").text().set(merge.Merge(request.body, player).c_str());
}

// The document is first written to memory in full, so the file is replaced only with complete
// text.
bool save(const std::filesystem::path& file, const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ");
  return platform::writeFileAtomically(file, out.str());
}

// Adds the attachment elements, unless many recipients would get too much; true when added.
bool addAttachments(pugi::xml_node emails, const EmailRequest& request, long count) {
  // The size rule starts at the eleventh recipient: 10 players may get 500 KB, while 11 players
  // get attachments of 100 KB in all but not of 101 KB. Over the limit no attachment is named, and
  // the e-mails are still built.
  if (count > kManyRecipients) {
    long total = 0;
    for (const std::string& attachment : request.attachments) total += fileSizeKB(attachment);
    if (total > kManyRecipientsAttachmentKB) {
      platform::showMessage(
          "Note: When you email more than 10 players attachments cannot be more that 100KB in size. Your attachments "
          "will NOT be emailed. Your attachments are " +
              std::to_string(total) + "KB in size.",
          "Attachments will NOT be emailed.", MessageButtons::Ok, MessageIcon::Information);
      return false;
    }
  }
  // The e-mails are in the document already, so prepending is what puts the attachments ahead of
  // them. An empty list adds nothing and still gives true.
  for (const std::string& attachment : request.attachments)
    emails.prepend_child("attachment").text().set(attachmentName(attachment).c_str());
  return true;
}

}  // namespace

bool sendsToSelected(const std::string& sendEmailTo) { return platform::EqualsText(sendEmailTo, kSendToSelected); }

long fileSizeKB(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return 0;
  // Halves go to the even number: 1536 bytes are 1.5 and give 2, 2560 bytes are 2.5 and also give
  // 2, and 512 bytes give 0. Because each file is rounded alone, several tiny attachments can add
  // up to 0.
  return static_cast<long>(platform::RoundHalfEven(static_cast<double>(size) / 1024.0));
}

std::string attachmentName(const std::string& path) {
  // Both separators count, so "C:\docs\a.pdf" and "docs/a.pdf" each give "a.pdf"; a path without
  // one is returned whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool attachmentNameStorable(const std::string& path) { return platform::windowsCanStore(attachmentName(path)); }

std::vector<BuiltEmail> ReadBuiltEmails(const std::filesystem::path& xmlFolder) {
  std::vector<BuiltEmail> list;
  pugi::xml_document document;
  // A file that does not load gives the same empty list as one without e-mails.
  if (!document.load_file((xmlFolder / kEmailsFile).c_str())) return list;
  for (const pugi::xml_node email : document.child("emails").children("email")) {
    list.push_back({email.child_value("name"), email.child_value("to"), email.child_value("from"),
                    email.child_value("subject"), email.child_value("body")});
  }
  return list;
}

BuildResult BuildEmails(const EmailRequest& request, const std::function<void(long, long)>& progress) {
  const bool selected = sendsToSelected(request.sendEmailTo);
  const std::filesystem::path rosterFile = platform::resolveInFolder(request.xmlFolder, request.rosterGuid + ".rst");
  std::error_code ignored;
  // Only a send to the selected players walks the roster, so a single GUID does not need the
  // roster file.
  if (selected && !std::filesystem::exists(rosterFile, ignored))
    return stopWith(BuildStop::PlayersNotYet, "Player list not yet available, try again in a few seconds.", "");
  if (platform::Trim(request.fromEmail).empty())
    return stopWith(BuildStop::NoFromEmail, "You must enter a \"FROM\" email address", "No FROM email address");
  if (platform::Trim(request.fromName).empty())
    return stopWith(BuildStop::NoFromName, "You must enter a \"From who\" email address", "No From who");
  if (platform::Trim(request.subject).empty())
    return stopWith(BuildStop::NoSubject, "You must enter a \"Subject\" for the email.", "No subject");

  const std::filesystem::path emailsFile = request.xmlFolder / kEmailsFile;
  pugi::xml_document document;
  pugi::xml_node emails = document.append_child("emails");
  // Writing the bare root now keeps a stop further down from leaving the e-mails of an earlier
  // build in the file. The checks above return before this point and leave the earlier file as it
  // was.
  save(emailsFile, document);
  if (request.sendEmailTo.empty())
    return stopWith(BuildStop::NoOneSelected, "No one has been selected to email.  Select at least one player.",
                    "No one selected");

  const std::vector<DataField> fields = readDataFields(request.xmlFolder);
  long count = 0;
  pugi::xml_document player;
  if (!selected) {
    // No roster is opened for a single player, so there is no current event, and a path with
    // "@id=x" is compiled with "@id=" alone.
    const EmailMerge merge(fields, "");
    // A single player needs an address but no emailflag, since naming the GUID is the choice. By
    // default pugixml skips the declaration and comments, so the first child is the root element.
    if (loadPlayer(request.xmlFolder, request.sendEmailTo, player) && !text(player.first_child(), "email").empty()) {
      addEmail(emails, player.first_child(), request, merge);
      ++count;
    }
  } else {
    services::RosterXML roster;
    roster.SetDataPath(request.xmlFolder);
    roster.OpenFile(request.rosterGuid);
    // Made once before the loop, since the current event is the same for the whole roster and the
    // compiled paths can be used for each player.
    const EmailMerge merge(fields, roster.data("/roster", "currentevent"));
    const long players = roster.PlayersNumberInRosterIncludingInActive();
    for (long i = 1; i <= players; ++i) {
      // Reported before the player is looked at, so skipped players advance it too and it ends at
      // players of players.
      if (progress) progress(i, players);
      if (!loadPlayer(request.xmlFolder, roster.PlayerGUID(i), player)) continue;
      const pugi::xml_node root = player.first_child();
      // A roster player needs both the flag "Y", in either case, and an address; others are passed
      // over without a notice.
      if (!platform::EqualsText(text(root, "emailflag"), "Y") || text(root, "email").empty()) continue;
      addEmail(emails, root, request, merge);
      ++count;
    }
  }
  if (count == 0)
    return stopWith(BuildStop::NoRecipients,
                    "No players have been selected to email.  Select at least one player with a valid email address.",
                    "");
  // Comes after the walk because the size rule depends on the final number of recipients.
  const bool attached = addAttachments(emails, request, count);
  save(emailsFile, document);
  return {BuildStop::None, count, attached};
}

}  // namespace kr::online
