// SPDX-License-Identifier: GPL-2.0-or-later
// FXShape and the keyboard: the items it offers, the focus shown as the
// pointer would show it, and Enter as a click.
#include "controls/FXShapeParts.h"

#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QPointer>
#include <algorithm>

bool FXShape::keyTarget(const QWidget*) const { return hasMap_ || appearance_ == Appearance::Button; }

int FXShape::keyItems(const QWidget*) const { return hasMap_ ? map_.count() : 1; }

QRect FXShape::hotSpotRect(int index) const
{
    if (!hasMap_ || index < 0 || index >= map_.count())
        return rect();
    return mapToLayer().inverted().mapRect(map_.spot(index).bounds).toAlignedRect() & rect();
}

QPointF FXShape::hotSpotCentre(int index) const
{
    if (!hasMap_ || index < 0 || index >= map_.count())
        return QRectF(rect()).center();
    // The middle of the spot's largest piece (a state's mainland, not its
    // islands), or of a point of it when that middle lies outside.
    const controls::HotSpot& spot = map_.spot(index);
    const QPolygonF* largest = nullptr;
    double area = -1;
    for (const QPolygonF& poly : spot.polygons) {
        const QRectF b = poly.boundingRect();
        if (b.width() * b.height() > area) {
            area = b.width() * b.height();
            largest = &poly;
        }
    }
    const QTransform toWidget = mapToLayer().inverted();
    QPointF c = largest ? largest->boundingRect().center() : spot.bounds.center();
    if (map_.hit(c) != index && largest && !largest->isEmpty()) {
        QPointF sum;
        for (const QPointF& p : *largest)
            sum += p;
        c = sum / double(largest->size());
        if (map_.hit(c) != index)
            c = largest->first();
    }
    return toWidget.map(c);
}

QRect FXShape::keyRect(const QWidget*, int item) const
{
    if (!hasMap_)
        return rect();
    // Reading order and the arrows go by the spot's middle.
    const QRect r = hotSpotRect(item);
    const QPoint c = hotSpotCentre(item).toPoint();
    const int w = std::max(2, r.width()), h = std::max(2, r.height());
    return QRect(c.x() - w / 2, c.y() - h / 2, w, h);
}

bool FXShape::keyDrawsFocus(const QWidget*, int item) const
{
    if (hasMap_)
        return hotSpotLit_ == item;
    return appearance_ == Appearance::Button;
}

int FXShape::keyAccessibleChild(const QWidget*, int item) const { return hasMap_ ? item : -1; }

void FXShape::keyFocus(QWidget*, int item, bool in)
{
    keyFocus_ = in ? item : -1;
    update();
    QPointer<FXShape> self(this);
    // The pointer coming onto the item, or leaving it.
    const QPointF at = in ? hotSpotCentre(item) : QPointF(-1, -1);
    hotSpotHit_ = rt::Integer(in && hasMap_ ? item : -1);
    const float x = rt::pixelsToTwips(at.x()), y = rt::pixelsToTwips(at.y());
    if (hasMap_ || in)
        rt::runHandler([&] { Q_EMIT MouseMove(0, 0, x, y); });
    if (self && hasMap_ && !in && keyFocus_ < 0)
        hotSpotHit_ = -1;
}

void FXShape::keyActivate(QWidget*, int item)
{
    QPointer<FXShape> self(this);
    const QPointF at = hotSpotCentre(hasMap_ ? item : -1);
    const rt::Integer hit = rt::Integer(hasMap_ ? item : -1);
    const float x = rt::pixelsToTwips(at.x()), y = rt::pixelsToTwips(at.y());
    // A press and a release over the item, as the mouse makes them.
    buttonDown_ = true;
    hotSpotHit_ = hit;
    rt::runHandler([&] { Q_EMIT MouseDown(1, 0, x, y); });
    if (!self)
        return;
    hotSpotHit_ = hit;
    const bool handled = rt::runHandler([&] { Q_EMIT MouseUp(1, 0, x, y); });
    if (!self)
        return;
    buttonDown_ = false;
    if (handled && isEnabled() && isVisible())
        rt::runHandler([this] { Q_EMIT Click(); });
}
