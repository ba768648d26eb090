// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QColor>
#include <QRect>

class QPainter;

namespace panneau {
// A panel of the identity sheet: a tinted card with a one-pixel border and
// corners rounded to five pixels, filling rect. Drawn stroke by stroke as the
// toolkit's style sheets draw "background; border: 1px solid; border-radius:
// 5px", to the pixel, without a styled widget to polish and paint for each.
void dessiner(QPainter& p, const QRect& rect, const QColor& fond, const QColor& bord);
}
