/*
 * Keeps e-mail templates in an XML file and works on a fresh copy of it for each operation. An
 * operation loads the file into a local Document, reads or edits the nodes under its root and,
 * after a change, writes the whole text back. Only the file's path is kept between calls, so two
 * objects on the same folder see each other's saved changes. Building an object creates the file
 * when it does not exist yet.
 */
#include "online/email/EmailTemplates.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::online {

namespace {

// root is a handle into the tree that xml owns, so it is valid only while this Document lives and
// xml is not reset.
struct Document {
  pugi::xml_document xml;
  pugi::xml_node root;
};

void load(const std::filesystem::path& file, Document& document) {
  if (!document.xml.load_file(file.c_str()) || !document.xml.child("templates")) {
    // Clears whatever a failed parse left behind, so that the new root is the only one.
    document.xml.reset();
    document.xml.append_child("templates");
  }
  document.root = document.xml.child("templates");
}

bool save(const std::filesystem::path& file, const Document& document) {
  std::ostringstream text;
  document.xml.save(text, "  ");
  return platform::writeFileAtomically(file, text.str());
}

EmailTemplate templateOf(const pugi::xml_node& node) {
  EmailTemplate email{node.child_value("subject"), node.child_value("body"), {}};
  for (const pugi::xml_node attachment : node.children("attachment"))
    email.attachments.push_back(attachment.text().get());
  return email;
}

// Reuses an existing element, so saving again changes its text instead of adding a second element
// beside it.
pugi::xml_node childText(pugi::xml_node parent, const char* name) {
  pugi::xml_node node = parent.child(name);
  return node ? node : parent.append_child(name);
}

}  // namespace

EmailTemplates::EmailTemplates(std::filesystem::path dataFolder)
    : file_(platform::resolveInFolder(dataFolder, kEmailTemplatesFile)) {
  std::error_code ignored;
  if (std::filesystem::exists(file_, ignored)) return;
  Document document;
  load(file_, document);
  save(file_, document);
}

std::string EmailTemplates::value(const char* element) const {
  Document document;
  load(file_, document);
  return document.root.child_value(element);
}

void EmailTemplates::setValue(const char* element, std::string_view text) {
  Document document;
  load(file_, document);
  childText(document.root, element).text().set(std::string(text).c_str());
  save(file_, document);
}

std::vector<EmailTemplate> EmailTemplates::templates() const {
  Document document;
  load(file_, document);
  std::vector<EmailTemplate> list;
  for (const pugi::xml_node node : document.root.children("template")) list.push_back(templateOf(node));
  return list;
}

std::optional<EmailTemplate> EmailTemplates::find(std::string_view subject) const {
  for (EmailTemplate& email : templates())
    if (email.subject == subject) return std::move(email);
  return std::nullopt;
}

bool EmailTemplates::Save(const EmailTemplate& email) {
  Document document;
  load(file_, document);
  pugi::xml_node found;
  for (const pugi::xml_node node : document.root.children("template"))
    if (email.subject == node.child_value("subject")) {
      found = node;
      break;
    }
  if (!found) {
    // With A and B stored, saving a new C gives C, A, B, while saving B again leaves it in its
    // place.
    const pugi::xml_node first = document.root.child("template");
    found = first ? document.root.insert_child_before("template", first) : document.root.append_child("template");
    found.append_child("subject").text().set(email.subject.c_str());
  }
  childText(found, "body").text().set(email.body.c_str());
  // Each call removes one element and returns false once none is left. The old attachments have to
  // go first because the new list is appended whole.
  while (found.remove_child("attachment")) {
  }
  for (const std::string& attachment : email.attachments)
    found.append_child("attachment").text().set(attachment.c_str());
  childText(document.root, "workingtemplate").text().set(email.subject.c_str());
  return save(file_, document);
}

bool EmailTemplates::DeleteAt(std::size_t index) {
  Document document;
  load(file_, document);
  std::size_t i = 0;
  for (const pugi::xml_node node : document.root.children("template")) {
    // Counts only template elements, so index matches the position in the list from templates().
    if (i++ != index) continue;
    document.root.remove_child(node);
    // Returning at once keeps the loop from stepping on from the node just removed.
    return save(file_, document);
  }
  return false;
}

void EmailTemplates::DeleteAll() {
  Document document;
  load(file_, document);
  // The sender and the working template are separate elements and stay.
  while (document.root.remove_child("template")) {
  }
  save(file_, document);
}

}  // namespace kr::online
