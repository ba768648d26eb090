// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the maps' windows appear: a window manager would not place a
// borderless window by itself.
namespace maps {
// Beside voisin, on the side of the screen with room for the whole window:
// right, else left, else below, else above, lined up with voisin's top (or
// left) edge as far as the screen allows. Where no side has room, in the
// screen's corner on the sides with most room, so that it covers as little of
// voisin (the map's states, the menu's tiles below it) as the screen allows.
void aCote(QWidget* window, const QWidget* voisin);

// The top left corner aCote gives a window of `size` beside `voisin` (a frame
// rectangle) on a screen whose free area is `ecran`.
QPoint positionACote(QSize size, const QRect& voisin, const QRect& ecran);
}
