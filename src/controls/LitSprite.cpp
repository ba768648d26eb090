// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/LitSprite.h"

#include "controls/FXShapeParts.h"
#include "controls/LitSpot.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace controls::litspot {
using controls::shape::kBlue;
using controls::shape::kYellow;

Sprite draw(const HotSpot& spot, const Scene& scene, bool glow)
{
    Sprite sprite;
    sprite.drawn = true;
    // Drawn in the screen's own pixels, so that the edge stays sharp at any
    // scale; the design's pixel sizes (glow, rim) grow with it.
    const double dpr = scene.deviceRatio;
    const auto px = [dpr](double designPixels) { return std::max(1, int(std::lround(designPixels * dpr))); };
    const QTransform& toDevice = scene.toDevice;
    const QRect full(QPoint(0, 0), scene.device);
    const QImage& highlight = scene.highlight;
    const int margin = glow ? px(7) : px(1);
    const QRect area = toDevice.mapRect(spot.bounds)
                           .intersected(QRectF(full))
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin) &
                       full;
    if (area.isEmpty())
        return sprite;
    // Four by four samples a pixel at the design scale; at twice it or more,
    // the pixels are small enough for two by two.
    const QImage mask = coverage(spot.polygons, toDevice, area, dpr >= 2 ? 2 : 4);

    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (glow) {
        // A soft yellow halo that fades out a few pixels beyond the edge.
        QImage halo = mask;
        boxBlur(halo, px(3));
        boxBlur(halo, px(3));
        const int w = halo.width(), hh = halo.height();
        for (int y = 0; y < hh; ++y) {
            uchar* h = halo.scanLine(y);
            for (int x = 0; x < w; ++x)
                h[x] = uchar(std::min(255, h[x] * 2));
        }
        paintThrough(out, halo, kYellow, 190);
    }
    // The inside: the lit picture, or a yellow veil over what lies beneath.
    QImage inside(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (!highlight.isNull()) {
        inside.fill(Qt::transparent);
        QPainter p(&inside);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(-area.topLeft()), QSizeF(full.size())), highlight);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    } else {
        QColor fill = kYellow;
        fill.setAlpha(glow ? 150 : 105);
        inside.fill(Qt::transparent);
        paintThrough(inside, mask, fill, fill.alpha());
    }
    {
        QPainter p(&out);
        // The halo lies outside the spot only: the inside replaces it.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, mask);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(0, 0, inside);
    }
    // The edge: a bright rim for the glow, a blue line on a plain veil.
    if (glow || highlight.isNull()) {
        const QImage inner = eroded(mask, glow ? px(1) : px(2));
        QImage edge = mask;
        const int w = edge.width(), h = edge.height();
        for (int y = 0; y < h; ++y) {
            uchar* e = edge.scanLine(y);
            const uchar* in = inner.constScanLine(y);
            for (int x = 0; x < w; ++x)
                e[x] = uchar(std::max(0, e[x] - in[x]));
        }
        if (glow)
            paintThrough(out, edge, QColor(255, 255, 255), 235);
        else
            paintThrough(out, edge, kBlue, 255);
    }
    out.setDevicePixelRatio(dpr);
    sprite.image = std::move(out);
    sprite.at = QPointF(area.topLeft()) / dpr;
    return sprite;
}

namespace {
// The thread the lit spots are drawn ahead on: one, for every layer, of the
// program's own (the toolkit's shared pool may be busy with other work or
// hold it up). It ends when it has been idle a while.
QThreadPool& drawingThread()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(3000);
        return true;
    }();
    (void)once;
    return pool;
}

enum class Step : uchar { Waiting, Drawing, Drawn, Taken };
}

struct Ahead::Shared {
    HotSpotMap map;
    Scene scene;
    std::vector<bool> glowing;  // by pass
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Step> steps;  // by pass, then spot
    std::vector<Sprite> sprites;
    bool stopped = false;

    void run()
    {
        const std::size_t spots = std::size_t(map.count());
        for (;;) {
            std::size_t next = 0;
            {
                std::lock_guard lock(mutex);
                // The program is ending: what is left would only be thrown away.
                if (stopped || QCoreApplication::closingDown())
                    return;
                next = std::size_t(std::find(steps.begin(), steps.end(), Step::Waiting) - steps.begin());
                if (next == steps.size())
                    return;
                steps[next] = Step::Drawing;
            }
            Sprite s = draw(map.spot(int(next % spots)), scene, glowing[next / spots]);
            {
                std::lock_guard lock(mutex);
                sprites[next] = std::move(s);
                steps[next] = Step::Drawn;
            }
            changed.notify_all();
        }
    }
};

Ahead::Ahead(const HotSpotMap& map, Scene scene, std::vector<bool> glowingPasses) : shared_(std::make_shared<Shared>())
{
    Shared& s = *shared_;
    s.map = map;
    s.scene = std::move(scene);
    s.glowing = std::move(glowingPasses);
    const std::size_t n = s.glowing.size() * std::size_t(map.count());
    s.steps.assign(n, Step::Waiting);
    s.sprites.resize(n);
    if (n > 0)
        drawingThread().start([shared = shared_] { shared->run(); });
}

Ahead::~Ahead()
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    s.stopped = true;
    s.changed.wait(lock, [&s] { return std::find(s.steps.begin(), s.steps.end(), Step::Drawing) == s.steps.end(); });
}

std::optional<Sprite> Ahead::take(int pass, int spot)
{
    Shared& s = *shared_;
    if (pass < 0 || std::size_t(pass) >= s.glowing.size() || spot < 0 || spot >= s.map.count())
        return std::nullopt;
    const std::size_t i = std::size_t(pass) * std::size_t(s.map.count()) + std::size_t(spot);
    std::unique_lock lock(s.mutex);
    // Half drawn already: the rest costs less than starting afresh.
    s.changed.wait(lock, [&] { return s.steps[i] != Step::Drawing; });
    const Step was = s.steps[i];
    s.steps[i] = Step::Taken;
    if (was != Step::Drawn)
        return std::nullopt;
    return std::exchange(s.sprites[i], {});
}

int Ahead::ready() const
{
    std::lock_guard lock(shared_->mutex);
    return int(std::count(shared_->steps.begin(), shared_->steps.end(), Step::Drawn));
}

bool Ahead::finished() const
{
    std::lock_guard lock(shared_->mutex);
    const auto& steps = shared_->steps;
    return shared_->stopped ||
           std::none_of(steps.begin(), steps.end(), [](Step s) { return s == Step::Waiting || s == Step::Drawing; });
}
}
