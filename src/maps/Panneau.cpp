// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/Panneau.h"

#include <QPainter>
#include <QPainterPath>

namespace panneau {
namespace {
constexpr qreal kRayon = 5;  // the corners' radius
constexpr qreal kBord = 1;   // the border's width

// The card's outline, half a border inside rect: the fill stops there and
// the border's antialiased edge covers the rest.
QPainterPath contour(const QRectF& r)
{
    const qreal d = 2 * kRayon - kBord;  // a corner arc's box
    const qreal haut = r.top() + kBord / 2;
    const qreal bas = r.bottom() - kBord / 2;
    const qreal gauche = r.left() + kBord / 2;
    const qreal droite = r.right() - kBord / 2;
    QPainterPath path;
    path.moveTo(r.left() + kRayon, haut);
    path.lineTo(r.right() - kRayon, haut);
    path.arcTo(droite - 2 * kRayon + kBord, haut, d, d, 90, -90);
    path.lineTo(droite, r.bottom() - kRayon);
    path.arcTo(droite - 2 * kRayon + kBord, bas - 2 * kRayon + kBord, d, d, 0, -90);
    path.lineTo(r.left() + kRayon, bas);
    path.arcTo(gauche, bas - 2 * kRayon + kBord, d, d, 270, -90);
    path.lineTo(gauche, r.top() + kRayon);
    path.arcTo(gauche, haut, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

// One side: its straight part, then the two eighths of a circle at its ends.
struct Cote {
    QRectF droit;
    QRectF arc1;
    int debut1, etendue1;
    QRectF arc2;
    int debut2, etendue2;
};
}

void dessiner(QPainter& p, const QRect& rect, const QColor& fond, const QColor& bord)
{
    if (rect.width() < 2 * kRayon || rect.height() < 2 * kRayon)
        return;  // never so small on the sheet
    const QRectF r(rect);
    p.save();
    // The ends of the corner arcs reach half a pixel beyond the card: kept
    // inside, as a widget of that size would keep them.
    p.setClipRect(rect, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(contour(r), fond);

    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal d = 2 * kRayon - kBord;
    const qreal m = kBord / 2;
    // Bottom, right, left, top: each side drawn over the previous ones.
    const Cote cotes[4] = {
        {QRectF(x + kRayon, y + h - kBord, w - 2 * kRayon, kBord), QRectF(x + m, y + h - 2 * kRayon + m, d, d),
         -90 * 16, -45 * 16, QRectF(x + w - 2 * kRayon + m, y + h - 2 * kRayon + m, d, d), -90 * 16, 45 * 16},
        {QRectF(x + w - kBord, y + kRayon, kBord, h - 2 * kRayon), QRectF(x + w - 2 * kRayon + m, y + m, d, d), 45 * 16,
         -45 * 16, QRectF(x + w - 2 * kRayon + m, y + h - 2 * kRayon + m, d, d), 315 * 16, 45 * 16},
        {QRectF(x, y + kRayon, kBord, h - 2 * kRayon), QRectF(x + m, y + m, d, d), 135 * 16, 45 * 16,
         QRectF(x + m, y + h - 2 * kRayon + m, d, d), 180 * 16, 45 * 16},
        {QRectF(x + kRayon, y, w - 2 * kRayon, kBord), QRectF(x + m, y + m, d, d), 135 * 16, -45 * 16,
         QRectF(x + w - 2 * kRayon + m, y + m, d, d), 45 * 16, 45 * 16},
    };
    QPen trait(QBrush(bord), kBord, Qt::SolidLine, Qt::SquareCap);
    for (const Cote& c : cotes) {
        p.setPen(Qt::NoPen);
        p.setBrush(bord);
        p.drawRect(c.droit);
        p.setBrush(Qt::NoBrush);
        p.setPen(trait);
        p.drawArc(c.arc1, c.debut1, c.etendue1);
        p.drawArc(c.arc2, c.debut2, c.etendue2);
    }
    p.restore();
}
}
