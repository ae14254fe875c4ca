/*
 * Copies the compiled-in template files into a folder, leaving files that already exist there
 * alone and counting those it writes.
 */
#include "designer/ui/ShippedTemplates.h"

#include <QDirIterator>
#include <QFile>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::designer::ui {

int layShippedTemplates(const std::filesystem::path& templatesFolder) {
  // With an error code, create_directories reports failure without throwing.
  std::error_code ignored;
  std::filesystem::create_directories(templatesFolder, ignored);
  int written = 0;
  QDirIterator files(":/designer-templates", QDir::Files);
  while (files.hasNext()) {
    QFile file(files.next());
    const std::string name = file.fileName().section('/', -1).toStdString();
    if (std::filesystem::exists(platform::resolveInFolder(templatesFolder, name))) continue;
    // A resource that cannot be opened is skipped and not counted; the others still follow.
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    if (platform::writeFileAtomically(templatesFolder / name, std::string_view(bytes.constData(), bytes.size())))
      ++written;
  }
  return written;
}

}  // namespace kr::designer::ui
