#pragma once
// Printing a document from the editor and its preview: the printer dialog with one copy
// and pages 1 to the page count, then the chosen pages (all when no range was chosen) as
// many times as copies were asked for. A failure is shown as a message.
#include <string>

namespace kr::designer::ui {

class DocumentPages;

// False when the dialog was cancelled or printing failed.
bool printDocumentWithDialog(const DocumentPages& pages, const std::string& jobName);

}  // namespace kr::designer::ui
