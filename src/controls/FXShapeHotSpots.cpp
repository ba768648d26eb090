// SPDX-License-Identifier: GPL-2.0-or-later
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
    // A new map: the lit spots drawn, or being drawn, no longer match.
    sprites_.clear();
    ahead_.reset();
    aheadStarted_ = false;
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

controls::litspot::Scene FXShape::litScene(const QImage& highlight) const
{
    const double dpr = devicePixelRatioF();
    return {mapToLayer().inverted() * QTransform::fromScale(dpr, dpr), (QSizeF(size()) * dpr).toSize(), dpr, highlight};
}

void FXShape::keepSpritesFor(const QImage& highlight) const
{
    const SpriteKey key{highlight.cacheKey(), size(), devicePixelRatioF()};
    if (key == spritesKey_)
        return;
    sprites_.clear();
    ahead_.reset();
    aheadStarted_ = false;
    spritesKey_ = key;
}

void FXShape::setLitAhead(std::vector<rt::Long> effects)
{
    if (effects == litAhead_)
        return;
    litAhead_ = std::move(effects);
    ahead_.reset();
    aheadStarted_ = false;
}

int FXShape::litSpotsReadyAhead() const { return ahead_ ? ahead_->ready() : 0; }

bool FXShape::litAheadFinished() const { return !ahead_ || ahead_->finished(); }

void FXShape::releaseLitSpots()
{
    ahead_.reset();
    aheadStarted_ = false;
    LitSprite kept;
    if (const auto drawn = sprites_.find(hotSpotEffect_);
        drawn != sprites_.end() && hotSpotLit_ >= 0 && std::size_t(hotSpotLit_) < drawn->second.size())
        kept = std::move(drawn->second[std::size_t(hotSpotLit_)]);
    sprites_.clear();
    if (kept.drawn) {
        std::vector<LitSprite>& drawn = sprites_[hotSpotEffect_];
        drawn.assign(std::size_t(map_.count()), {});
        drawn[std::size_t(hotSpotLit_)] = std::move(kept);
    }
}

void FXShape::releasePicture()
{
    if (picture_.isNull())
        return;
    releasedPicture_ = picture_.cacheKey();
    releasedSize_ = picture_.size();
    transition_.reset();
    ticker_.stop();
    picture_ = QImage();
}

void FXShape::restorePicture(const QImage& picture)
{
    const bool same = releasedPicture_ != 0 && picture.size() == releasedSize_;
    if (same && spritesKey_.picture == releasedPicture_)
        spritesKey_.picture = picture.cacheKey();
    releasedPicture_ = 0;
    transition_.reset();
    ticker_.stop();
    picture_ = picture;
    if (!same)
        update();  // the same picture again shows nothing new
}

void FXShape::startLitAhead() const
{
    keepSpritesFor(picture_);
    if (aheadStarted_ || litAhead_.empty() || map_.count() == 0)
        return;
    aheadStarted_ = true;
    // At the design scale a spot is drawn within a millisecond when first
    // lit: nothing to gain from holding them all.
    if (devicePixelRatioF() < 1.5)
        return;
    std::vector<bool> glowing;
    for (rt::Long effect : litAhead_)
        glowing.push_back(effect == HotSpotEffectGlow);
    ahead_ = std::make_unique<controls::litspot::Ahead>(map_, litScene(picture_), std::move(glowing));
}

void FXShape::paintHotSpot(QPainter& painter, const QImage& highlight) const
{
    if (hotSpotLit_ < 0 || hotSpotLit_ >= map_.count())
        return;
    // Each spot is drawn lit once, into a picture of its own bounds, and the
    // menu's lighting then only copies it.
    // Kept for each effect: the menu lights with one at random and with the
    // other under the pointer, in turn.
    keepSpritesFor(highlight);
    std::vector<LitSprite>& drawn = sprites_[hotSpotEffect_];
    if (drawn.size() != std::size_t(map_.count()))
        drawn.assign(std::size_t(map_.count()), {});
    LitSprite& sprite = drawn[std::size_t(hotSpotLit_)];
    if (!sprite.drawn && ahead_) {
        const auto pass = std::find(litAhead_.begin(), litAhead_.end(), hotSpotEffect_);
        if (pass != litAhead_.end())
            if (std::optional<LitSprite> ready = ahead_->take(int(pass - litAhead_.begin()), hotSpotLit_))
                sprite = std::move(*ready);
    }
    if (!sprite.drawn)
        sprite =
            controls::litspot::draw(map_.spot(hotSpotLit_), litScene(highlight), hotSpotEffect_ == HotSpotEffectGlow);
    if (!sprite.image.isNull())
        painter.drawImage(sprite.at, sprite.image);  // a whole device pixel: copied as it is
}
