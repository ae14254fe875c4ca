#pragma once
// Draws one page of a grid's page layout: the page header, then the grid's cells with the
// headers, shading, grid lines, cell borders and the border around the grid that the print
// settings ask for; picture cells show their picture at its size, bottom-centred. The
// painter's units are twips of the paper, origin at its top left; the printer and the
// preview scale the painter to their own resolution.
#include "platform/print/GridPageLayout.h"

class QPainter;

namespace kr::platform {

void paintGridPage(QPainter& painter, const GridPageLayout& layout, long pageNumber);

}  // namespace kr::platform
