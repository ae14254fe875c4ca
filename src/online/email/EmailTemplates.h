#pragma once
// The templates file "EmailTemplates.xml" of a product's data folder: under the root
// `templates` the subject of the template last loaded or saved (workingtemplate), the
// sender (fromname, fromemail) and the templates, newest first, each with subject, body and
// one attachment element per attached file (full path, in list order). The file is read
// before and written after every change, so the e-mail window and its template list never
// work on an old copy; a file that does not read starts as an empty "<templates/>".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

struct EmailTemplate {
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;
};

inline constexpr const char* kEmailTemplatesFile = "EmailTemplates.xml";

class EmailTemplates {
 public:
  explicit EmailTemplates(std::filesystem::path dataFolder);

  std::string workingTemplate() const { return value("workingtemplate"); }
  std::string fromName() const { return value("fromname"); }
  std::string fromEmail() const { return value("fromemail"); }
  void SetWorkingTemplate(std::string_view subject) { setValue("workingtemplate", subject); }
  void SetFromName(std::string_view name) { setValue("fromname", name); }
  void SetFromEmail(std::string_view address) { setValue("fromemail", address); }

  // The templates in file order.
  std::vector<EmailTemplate> templates() const;
  // The first template with exactly this subject.
  std::optional<EmailTemplate> find(std::string_view subject) const;
  // Replaces the body and attachments of the first template with this subject, or inserts a
  // new template before all others; the subject becomes the working template.
  bool Save(const EmailTemplate& email);
  // Deletes the template at this place of the file order (from 0). False when there is none.
  bool DeleteAt(std::size_t index);
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::string value(const char* element) const;
  void setValue(const char* element, std::string_view text);

  std::filesystem::path file_;
};

}  // namespace kr::online
