// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <vector>

class QWidget;

// Where the maps' windows appear: a window manager would not place a
// borderless window by itself.
namespace maps {
// The things a child can click on a screen (a state, a menu tile, a button),
// each the pixels that answer to it.
using Cibles = std::vector<QRegion>;

// What a child can click on `form`, in the form's own pixels: each spot of its
// hot-spot layers (the pixels the layer gives to that spot) and each item of
// its other buttons. A hidden form answers with what it shows once shown (the
// menu behind a screen).
Cibles cibles(const QWidget* form);

// How much of the things a window at `fenetre` hides: each thing counts for
// the share of its pixels under the window, from 0 (nothing hidden) to the
// number of things (all of them hidden).
double couverture(const Cibles& cibles, const QRect& fenetre);

// Beside voisin, on the side of the screen with room for the whole window:
// right, else left, else below, else above, lined up with voisin's top (or
// left) edge as far as the screen allows. Where no side has room, the place
// on the screen that hides the least of `cibles` (what the child still needs
// to click, in screen pixels); among places that hide as much, the one that
// overlaps voisin least, then the one nearest the corner on the roomier sides.
// The window keeps its size: a smaller one would be harder to click away.
void aCote(QWidget* window, const QWidget* voisin, const std::vector<const QWidget*>& aussi = {});

// The top left corner aCote gives a window of `size` beside `voisin` (a frame
// rectangle) on a screen whose free area is `ecran`. aCote hands it the things
// to click of voisin and of the windows it names in `aussi` (the menu the
// screen goes back to, under the window once it is there).
QPoint positionACote(QSize size, const QRect& voisin, const QRect& ecran, const Cibles& cibles = {});
}
