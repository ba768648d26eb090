// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/Placement.h"

#include "runtime/Form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace maps {
namespace {
QRect ecran(const QWidget* w)
{
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Keeps [debut, debut + longueur) on [bas, haut], its start first.
int borne(int debut, int longueur, int bas, int haut) { return std::max(bas, std::min(debut, haut + 1 - longueur)); }
}

QPoint positionACote(QSize size, const QRect& v, const QRect& area)
{
    const int w = size.width();
    const int h = size.height();
    const int droite = area.right() - v.right();  // free columns right of voisin
    const int gauche = v.left() - area.left();
    const int dessous = area.bottom() - v.bottom();
    const int dessus = v.top() - area.top();
    const int y = borne(v.top(), h, area.top(), area.bottom());
    const int x = borne(v.left(), w, area.left(), area.right());
    if (droite >= w)
        return {v.right() + 1, y};
    if (gauche >= w)
        return {v.left() - w, y};
    if (dessous >= h)
        return {x, v.bottom() + 1};
    if (dessus >= h)
        return {x, v.top() - h};
    // No side is wide enough: the corner on the roomier sides.
    const int cx = droite >= gauche ? area.right() + 1 - w : area.left();
    const int cy = dessous > dessus ? area.bottom() + 1 - h : area.top();
    return {std::max(area.left(), cx), std::max(area.top(), cy)};
}

void aCote(QWidget* window, const QWidget* voisin)
{
    if (!voisin || !voisin->isVisible()) {
        rt::auCentre(window);
        return;
    }
    window->move(positionACote(window->size(), voisin->frameGeometry(), ecran(voisin)));
}
}
