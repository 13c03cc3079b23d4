// Draws a band map layout with QPainter: the window's dock and de120 bandmap's PNG.
#pragma once

#include "bandmap/band_map_layout.h"

#include <QImage>

class QPainter;

namespace de120 {

// Draws the layout with its top left at the painter's origin. hovered: index of a mark drawn
// highlighted, -1 for none; selectedRow: a grid row whose mark is ringed, 0 for none.
void PaintBandMap(QPainter& painter, const BandMapLayout& layout, const BandMapPalette& palette,
                  int hovered = -1, int selectedRow = 0);

// The layout drawn into an image of its size.
QImage RenderBandMap(const BandMapLayout& layout, const BandMapPalette& palette);

} // namespace de120
