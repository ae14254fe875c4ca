#pragma once
// The pictures of the sheet editor's button row, drawn in code: one per BarButton index.
// The two "Set" colour buttons show the colour they apply.
#include <QColor>
#include <QIcon>

namespace kr::sheeteditor::ui {

QIcon barButtonIcon(int index, const QColor& colour = Qt::black);

}  // namespace kr::sheeteditor::ui
