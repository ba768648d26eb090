// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/HotSpotMap.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

// A lit hot spot as the layer copies it to the screen: drawn once from the
// spot's outline and the lit picture, by the layer or ahead of its first
// light on a thread of its own (the drawing reads only what it is given).
namespace controls::litspot {
// What a layer's lit spots are drawn from, besides the spots themselves.
struct Scene {
    QTransform toDevice;  // map pixels to the screen's pixels
    QSize device;         // the layer, in the screen's pixels
    double deviceRatio = 1;
    QImage highlight;  // the lit picture; none: a yellow veil
};

struct Sprite {
    QImage image;  // the spot lit, its glow included, in device pixels
    QPointF at;    // where its top left corner goes, in widget pixels
    bool drawn = false;
};

// The spot lit, glowing (effect 20) or plain.
Sprite draw(const HotSpot& spot, const Scene& scene, bool glow);

// A layer's lit spots drawn ahead, one after the other, on a thread of the
// program's own that every layer shares (so that two layers never take two
// cores from the screens). Each pass draws every spot of the map, glowing or
// not. Whatever a layer takes before the thread has come to it, the layer
// draws itself; the thread then leaves it.
class Ahead {
public:
    Ahead(const HotSpotMap& map, Scene scene, std::vector<bool> glowingPasses);
    // Stops; waits for the spot being drawn, if any, so that no drawing
    // outlives its layer.
    ~Ahead();
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;

    // The spot of that pass as drawn ahead; while the thread is drawing it,
    // once it is drawn. Nothing when the thread has not come to it yet (it
    // then skips it) or it was taken already.
    std::optional<Sprite> take(int pass, int spot);
    // How many are drawn and not taken yet.
    int ready() const;
    // Whether the thread has nothing more to draw.
    bool finished() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
}
