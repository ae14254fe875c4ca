#pragma once
// The pictures of picture cells: read once per file, and placed at their own size (the
// resolution the file records; the screen's 96 dots an inch when it records none), scaled
// down in proportion when the cell is smaller, at the bottom of the cell, centred across it,
// or over the whole cell when the cell stretches it.
// The grid view, the preview and the printed page place them alike.
#include <QImage>
#include <QRectF>
#include <string>

#include "platform/grid/GridTypes.h"

namespace kr::platform {

// The picture of the file; a null image when it cannot be read.
const QImage& gridPicture(const std::string& file);
// Its size in twips.
QSizeF pictureSizeTwips(const QImage& picture);
// Where the picture stands in a cell; scale is the cell's units per twip.
QRectF pictureRect(const QRectF& cell, const QImage& picture, bool stretch, double scale);

}  // namespace kr::platform
