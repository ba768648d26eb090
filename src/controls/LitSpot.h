// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <vector>

// What a lit hot spot is drawn from: its coverage mask and operations on
// 8-bit masks. Each costs the area it covers, whatever the spot's outline: a
// long or jagged coast, or a hostile one, lights as fast as a square.
namespace controls::litspot {
// How much of each pixel of area (widget pixels) the rings cover, 0 to 255:
// each ring read even-odd as the hit test reads it, the rings together as
// their union. Sampled sub x sub in every pixel (1 to 4).
QImage coverage(const std::vector<QPolygonF>& rings, const QTransform& toWidget, const QRect& area, int sub = 4);

// A box blur of radius r, along rows then columns.
void boxBlur(QImage& mask, int r);

// The mask shrunk by r pixels (the least of each (2r + 1) x (2r + 1)
// neighbourhood); the r pixels along its border are cleared.
QImage eroded(const QImage& mask, int r = 1);

// Paints colour over a premultiplied image where weight (0-255) says,
// scaled by alpha.
void paintThrough(QImage& image, const QImage& weight, QColor colour, int alpha);
}
