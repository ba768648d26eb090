// FXShape as a hot-spot layer: the map, the hot spot under the pointer and the lit one.
#include "controls/FXShapeParts.h"

#include "controls/LitSpot.h"
#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

using namespace controls::shape;

void FXShape::setHotSpotFile(const QString& path)
{
    controls::HotSpotMap map = controls::HotSpotMap::load(path);
    hotSpotFile_ = path;
    setHotSpotMap(map);
}

void FXShape::setHotSpotMap(const controls::HotSpotMap& map)
{
    map_ = map;
    hasMap_ = true;
    sprites_.clear();  // a new map: the lit spots drawn no longer match
    update();
}

QTransform FXShape::mapToLayer() const
{
    const QSize ms = map_.size();
    if (ms.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    return QTransform::fromScale(double(ms.width()) / width(), double(ms.height()) / height());
}

int FXShape::hotSpotAt(QPointF pixel) const
{
    if (!hasMap_)
        return -1;
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width() || pixel.y() >= height())
        return -1;
    return map_.hit(mapToLayer().map(pixel));
}

void FXShape::updateHit(QPointF pixel) { hotSpotHit_ = rt::Integer(hotSpotAt(pixel)); }

void FXShape::setHotSpotLit(rt::Integer index)
{
    if (index == hotSpotLit_)
        return;
    hotSpotLit_ = index;
    update();
    // The keyboard's spot lit no longer (the pointer went elsewhere, the
    // menu's random lighting): the window frames it instead.
    if (keyFocus_ >= 0)
        rt::keys::changed(this);
}

void FXShape::setHotSpotEffect(rt::Long effect)
{
    if (effect == hotSpotEffect_)
        return;
    hotSpotEffect_ = effect;
    update();
}

void FXShape::paintHotSpot(QPainter& painter, const QImage& highlight) const
{
    if (hotSpotLit_ < 0 || hotSpotLit_ >= map_.count())
        return;
    // Each spot is drawn lit once, into a picture of its own bounds, and the
    // menu's lighting then only copies it.
    // Kept for each effect: the menu lights with one at random and with the
    // other under the pointer, in turn.
    const SpriteKey key{highlight.cacheKey(), size(), devicePixelRatioF()};
    if (!(key == spritesKey_)) {
        sprites_.clear();
        spritesKey_ = key;
    }
    std::vector<LitSprite>& drawn = sprites_[hotSpotEffect_];
    if (drawn.size() != std::size_t(map_.count()))
        drawn.assign(std::size_t(map_.count()), {});
    LitSprite& sprite = drawn[std::size_t(hotSpotLit_)];
    if (!sprite.drawn)
        sprite = drawLitSpot(hotSpotLit_, highlight);
    if (!sprite.image.isNull())
        painter.drawImage(sprite.at, sprite.image);  // a whole device pixel: copied as it is
}

FXShape::LitSprite FXShape::drawLitSpot(int index, const QImage& highlight) const
{
    LitSprite sprite;
    sprite.drawn = true;
    using namespace controls::litspot;
    // Drawn in the screen's own pixels, so that the edge stays sharp at any
    // scale; the design's pixel sizes (glow, rim) grow with it.
    const double dpr = devicePixelRatioF();
    const auto px = [dpr](double designPixels) { return std::max(1, int(std::lround(designPixels * dpr))); };
    const QTransform toDevice = mapToLayer().inverted() * QTransform::fromScale(dpr, dpr);
    const QRect full(QPoint(0, 0), (QSizeF(size()) * dpr).toSize());
    const controls::HotSpot& spot = map_.spot(index);
    const bool glow = hotSpotEffect_ == HotSpotEffectGlow;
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
        for (int y = 0; y < halo.height(); ++y) {
            uchar* h = halo.scanLine(y);
            for (int x = 0; x < halo.width(); ++x)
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
        for (int y = 0; y < edge.height(); ++y) {
            uchar* e = edge.scanLine(y);
            const uchar* in = inner.constScanLine(y);
            for (int x = 0; x < edge.width(); ++x)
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
