#pragma once
// A grid cell's font and alignment as Qt takes them, for the view, the text measure and
// the printed page alike.
#include <QFont>

#include "platform/grid/GridTypes.h"

namespace kr::platform {

// At the font's point size (8 when it has none).
QFont toQFont(const GridFont& font);
Qt::Alignment toQtAlignment(const CellStyle& style);

}  // namespace kr::platform
