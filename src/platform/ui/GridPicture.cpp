/*
 * Loads cell pictures through one shared cache and works out where each is drawn, going from
 * pixels to twips by the picture's own resolution and from there to the cell's units.
 */
#include "platform/ui/GridPicture.h"

#include <map>

#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"

namespace kr::platform {

namespace {
constexpr double kInchesPerMetre = 1 / 0.0254;
}

const QImage& gridPicture(const std::string& file) {
  // Map entries never move, so returned references stay good as pictures are added. A failed read
  // is kept as well, as a null image.
  static std::map<std::string, QImage> pictures;
  auto found = pictures.find(file);
  if (found == pictures.end()) found = pictures.emplace(file, QImage(platform::qs(file))).first;
  return found->second;
}

QSizeF pictureSizeTwips(const QImage& picture) {
  // 11811 dots per metre come to 300 dpi.
  auto dpi = [](int dotsPerMetre) { return dotsPerMetre > 0 ? dotsPerMetre / kInchesPerMetre : kStandardDpi; };
  return {picture.width() * kTwipsPerInch / dpi(picture.dotsPerMeterX()),
          picture.height() * kTwipsPerInch / dpi(picture.dotsPerMeterY())};
}

QRectF pictureRect(const QRectF& cell, const QImage& picture, bool stretch, double scale) {
  if (stretch) return cell;
  QSizeF size = pictureSizeTwips(picture) * scale;
  if (size.width() > cell.width() || size.height() > cell.height())
    size.scale(cell.size(), Qt::KeepAspectRatio);  // a picture larger than its cell stays inside it
  return {cell.center().x() - size.width() / 2, cell.bottom() - size.height(), size.width(), size.height()};
}

}  // namespace kr::platform
