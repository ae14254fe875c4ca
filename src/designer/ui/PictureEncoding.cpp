/*
 * Decodes pictures into a QImage and encodes them again where a page or an export needs another
 * format. Unreadable input shows as a null image, which each public function answers in its own
 * way.
 */
#include "designer/ui/PictureEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace kr::designer::ui {

namespace {

// Returns an empty string when Qt cannot write the format.
std::string encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) return {};
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QImage decoded(const std::string& bytes) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
  return image;
}

}  // namespace

EncodedPicture smallerEncoding(const Picture& picture) {
  const QImage image = decoded(picture.bytes);
  // Bytes that Qt cannot decode go out unchanged under their own type.
  if (image.isNull()) return {picture.type, picture.bytes};
  const std::string png = encoded(image, "PNG");
  // JPEG has no transparency: transparent parts are laid on white.
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  // The temporary painter ends with this statement, so the image is finished before it is encoded.
  QPainter(&opaque).drawImage(0, 0, image);
  const std::string jpg = encoded(opaque, "JPG");
  // PNG wins a tie and also stands in when the JPEG could not be written.
  if (!jpg.empty() && jpg.size() < png.size()) return {"jpg", jpg};
  return {"png", png};
}

std::optional<Picture> pagePicture(const std::string& bytes) {
  const std::string type = pictureTypeOf(bytes);
  // Bytes already in a page format are kept as they are, without a second lossy encoding.
  if (type == "png" || type == "jpg") return Picture{type, bytes, 0, 0};
  const QImage image = decoded(bytes);
  if (image.isNull()) return std::nullopt;
  return Picture{"png", encoded(image, "PNG"), 0, 0};
}

}  // namespace kr::designer::ui
