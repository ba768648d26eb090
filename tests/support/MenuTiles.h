// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the menu's tiles lie in its window, asked from the menu itself: its
// hot-spot layer's place (the window built here, never shown) and the spots
// of its map. For the end-to-end tests, which click the tiles of the real
// program's menu:
//
//   const e2e::MenuTiles tiles;                               // once the application object exists
//   x.clickAt(x.geometryOf(menu).topLeft() + tiles.centre(10));   // the quiz's tile
#include "controls/HotSpotMap.h"

#include <QPoint>
#include <QRect>

namespace e2e {
class MenuTiles {
public:
    // From the program's data folder.
    MenuTiles();

    // The layer's top left in the window.
    QPoint layer() const { return layer_; }
    const controls::HotSpotMap& map() const { return map_; }
    // Hot spot h's bounds, and their middle, in the window.
    QRect spot(int h) const;
    QPoint centre(int h) const;

private:
    QPoint layer_;
    controls::HotSpotMap map_;
};
}
