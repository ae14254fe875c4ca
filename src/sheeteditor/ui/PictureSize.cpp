/*
 * Fills the three out values together, or leaves them 0 when the size or the length can't be had.
 */
#include "sheeteditor/ui/PictureSize.h"

#include <QImageReader>
#include <system_error>

#include "platform/ui/QtText.h"
#include "sheeteditor/PictureLoadSize.h"

namespace kr::sheeteditor::ui {

bool PictureGetXYSize(const std::filesystem::path& picturefile, long& X, long& Y, long& filelength) {
  X = Y = filelength = 0;
  QImageReader reader(platform::qs(picturefile.string()));
  // QImageReader gives an invalid size when it can't tell one, and that ends the measuring here.
  const QSize size = reader.size();
  if (!size.isValid()) return false;
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(picturefile, error);
  if (error) return false;
  X = size.width();
  Y = size.height();
  filelength = pictureKilobytes(bytes);
  return true;
}

}  // namespace kr::sheeteditor::ui
