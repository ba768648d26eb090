// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/PictureBox.h"

#include "controls/Accessible.h"
#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
int floorPx(double twips) { return int(std::floor(twips / double(rt::kTwipsPerPixel))); }
int ceilPx(rt::Long twips) { return int(std::ceil(twips / double(rt::kTwipsPerPixel))); }

// Smoothed scaling of many rows at once hands them to Qt's thread pool; a
// band of at most this many of the screen's rows is drawn by the painting
// thread alone.
constexpr int kBandRows = 64;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    controls::installAccessibility();
    // Every pixel is painted, from the kept image or the back colour: nothing
    // beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::place()
{
    const int w = ceilPx(width_);
    const int h = ceilPx(height_);
    if (!shared_.isNull() && QSize(w, h) != size())
        ownImage();
    if (!image_.isNull() && image_.deviceIndependentSize().toSize() != QSize(w, h)) {
        // The kept image follows the new size; what it held stays at its place.
        QImage grown = background(QSize(w, h));
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = grown;
    }
    setGeometry(floorPx(left_), floorPx(top_), w, h);
}

void PictureBox::setLeft(double left)
{
    left_ = left;
    move(floorPx(left_), floorPx(top_));
}

void PictureBox::setTop(double top)
{
    top_ = top;
    move(floorPx(left_), floorPx(top_));
}

void PictureBox::setSize(rt::Long width, rt::Long height)
{
    width_ = width;
    height_ = height;
    place();
}

void PictureBox::Move(double left, double top, rt::Long width, rt::Long height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

void PictureBox::setBackColor(rt::Long colour)
{
    backColor_ = colour;
    update();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

void PictureBox::Cls()
{
    image_ = QImage();
    shared_ = QImage();
    scaledFrom_ = QRectF();
    update();
}

QSize PictureBox::devicePixels() const
{
    const QSize logical(std::max(width(), 1), std::max(height(), 1));
    return (QSizeF(logical) * devicePixelRatioF()).toSize();
}

void PictureBox::ownImage()
{
    if (shared_.isNull())
        return;
    if (!scaledFrom_.isEmpty()) {
        image_ = scaledImage();
    } else {
        image_ = shared_.copy(QRect(sharedAt_, devicePixels()));
        image_.setDevicePixelRatio(shared_.devicePixelRatio());
    }
    shared_ = QImage();
    scaledFrom_ = QRectF();
}

void PictureBox::drawScaled(QPainter& p, const QRect& r) const
{
    // Every band maps the same region over the same whole area: the bands
    // meet as one drawing would, without a seam. A pixel of the picture
    // around the region is drawn too (beyond the area, clipped away), so that
    // the area's edges are smoothed with their neighbours as in the picture
    // stretched whole: areas showing adjacent regions meet without a seam.
    const int band = std::max(1, int(kBandRows / p.device()->devicePixelRatio()));
    const QRectF from = scaledFrom_.adjusted(-1, -1, 1, 1).intersected(QRectF(shared_.rect()));
    const double sx = width() / scaledFrom_.width(), sy = height() / scaledFrom_.height();
    const QRectF whole((from.x() - scaledFrom_.x()) * sx, (from.y() - scaledFrom_.y()) * sy, from.width() * sx,
                       from.height() * sy);
    // Smoothing stays with this drawing only: the edge's strips, scaled to
    // the screen's pixels, are drawn without it, by this thread.
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = r.top(); y <= r.bottom(); y += band) {
        p.setClipRect(QRect(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y)));
        p.drawImage(whole, shared_, from);
    }
    p.setClipping(false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

QImage PictureBox::scaledImage() const
{
    QImage img(devicePixels(), QImage::Format_RGB32);
    img.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(&img);
    drawScaled(p, QRect(QPoint(0, 0), img.deviceIndependentSize().toSize()));
    return img;
}

void PictureBox::paintBackground(QPainter& p, const QRect& area) const
{
    p.fillRect(area, rt::toQColor(backColor_));
    if (picture_.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawImage(QRectF(area), picture_);
    else
        p.drawImage(0, 0, picture_);
}

QImage PictureBox::background(QSize size) const
{
    // In the screen's own pixels: what is painted keeps its resolution.
    const double dpr = devicePixelRatioF();
    const QSize logical(std::max(size.width(), 1), std::max(size.height(), 1));
    QImage img((QSizeF(logical) * dpr).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    paintBackground(p, QRect(QPoint(0, 0), logical));
    return img;
}

void PictureBox::PaintPicture(const QImage& picture, float x1, float y1, float w1, float h1, float x2, float y2,
                              float w2, float h2)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    // The area's twips map onto its whole image, so a paint over the whole
    // area leaves no column or row of it uncovered. Both images are counted
    // in their own device pixels: twips are design units, the pixels of a
    // picture of twice the resolution are half as large.
    const QSize dev = devicePixels();
    const double out = devicePixelRatioF();
    const double in = picture.devicePixelRatio();
    const double sx = width_ > 0 ? dev.width() / double(width_) : out / double(rt::kTwipsPerPixel);
    const double sy = height_ > 0 ? dev.height() / double(height_) : out / double(rt::kTwipsPerPixel);
    const QRectF target(x1 * sx, y1 * sy, w1 * sx, h1 * sy);
    const double k = in / double(rt::kTwipsPerPixel);
    const QRectF source(x2 * k, y2 * k, w2 * k, h2 * k);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 0.01; };
    const bool asItIs = in == out && std::abs(target.width() - source.width()) < 0.01 &&
                        std::abs(target.height() - source.height()) < 0.01 && whole(target.x()) && whole(target.y()) &&
                        whole(source.x()) && whole(source.y()) && whole(source.width()) && whole(source.height());
    const QRect from(qRound(source.x()), qRound(source.y()), qRound(source.width()), qRound(source.height()));
    const QPoint to(qRound(target.x()), qRound(target.y()));
    // The whole area from a region of the picture, as it is: shown from the
    // picture itself, which already holds every pixel of it.
    if (asItIs && to == QPoint(0, 0) && from.size() == dev && picture.rect().contains(from) &&
        picture.format() == QImage::Format_RGB32) {
        image_ = QImage();
        shared_ = picture;
        sharedAt_ = from.topLeft();
        scaledFrom_ = QRectF();
        update();
        return;
    }
    ownImage();
    if (image_.isNull() || image_.deviceIndependentSize().toSize() != size())
        image_ = background(size());
    QPainter p(&image_);  // in the area's pixels: device pixels over out
    if (asItIs) {
        p.drawImage(QPointF(to) / out, picture, from);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(target.topLeft() / out, target.size() / out), picture, source);
    }
    p.end();
    update();
}

void PictureBox::showScaledRegion(const QImage& picture, float x2, float y2, float w2, float h2)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    if (picture.hasAlphaChannel() || w2 <= 0 || h2 <= 0) {
        PaintPicture(picture, 0, 0, float(width_), float(height_), x2, y2, w2, h2);
        return;
    }
    const double k = picture.devicePixelRatio() / double(rt::kTwipsPerPixel);
    image_ = QImage();
    // Scaled from 32-bit pixels: a picture of another kind would be
    // converted at every paint.
    shared_ = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    sharedAt_ = QPoint();
    scaledFrom_ = QRectF(x2 * k, y2 * k, w2 * k, h2 * k);
    update();
}

int PictureBox::pixelsFor(rt::Long twips) { return ceilPx(twips); }

QImage PictureBox::shownImage() const
{
    if (!scaledFrom_.isEmpty())
        return scaledImage();
    if (!shared_.isNull()) {
        QImage shown = shared_.copy(QRect(sharedAt_, devicePixels()));
        shown.setDevicePixelRatio(shared_.devicePixelRatio());
        return shown;
    }
    return image_.isNull() ? background(size()) : image_;
}

namespace {
// A strip of one colour with its alpha, premultiplied, at least length long:
// its start is drawn over an edge. Blended as an image is copied, by the
// painting thread itself (a line of many rows would hand its rows to Qt's
// thread pool, once per paint).
const QImage& bande(QRgb premultiplied, bool vertical, int length)
{
    struct Strip {
        QRgb colour;
        bool vertical;
        QImage image;
    };
    static std::vector<Strip> strips;
    auto it = std::find_if(strips.begin(), strips.end(),
                           [&](const Strip& s) { return s.colour == premultiplied && s.vertical == vertical; });
    if (it == strips.end()) {
        strips.push_back({premultiplied, vertical, QImage()});
        it = strips.end() - 1;
    }
    const int have = vertical ? it->image.height() : it->image.width();
    if (it->image.isNull() || have < length) {
        const int n = std::max(length, 1024);
        it->image = QImage(vertical ? 1 : n, vertical ? n : 1, QImage::Format_ARGB32_Premultiplied);
        it->image.fill(premultiplied);
    }
    return it->image;
}
}

void PictureBox::paintEdge(QPainter& p) const
{
    if (borderStyle_ != 1 || width() <= 2 || height() <= 2)
        return;
    // Light along the top and the left, dark along the bottom and the right,
    // one pixel of the area wide (as many of the screen's on a larger scale),
    // the corners they share blended twice.
    const QRgb light = qPremultiply(qRgba(255, 255, 255, 150));
    const QRgb dark = qPremultiply(qRgba(0, 0, 0, 150));
    const int w = width(), h = height();
    p.drawImage(QRectF(0, 0, w, 1), bande(light, false, w), QRectF(0, 0, w, 1));
    p.drawImage(QRectF(0, 0, 1, h), bande(light, true, h), QRectF(0, 0, 1, h));
    p.drawImage(QRectF(1, h - 1, w - 1, 1), bande(dark, false, w), QRectF(0, 0, w - 1, 1));
    p.drawImage(QRectF(w - 1, 1, 1, h - 1), bande(dark, true, h), QRectF(0, 0, 1, h - 1));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const bool stretched = image_.isNull() && shared_.isNull() && stretch_ && !picture_.isNull();
    if (stretched) {
        p.setClipRegion(event->region());
        paintBackground(p, rect());
    } else {
        // Only the uncovered part is drawn, straight from the kept image
        // (whose pixels are the screen's) or scaled from the shared region,
        // one rectangle at a time, each its own clip: a rectangle is copied
        // or filled by this thread, where a clip of several would hand every
        // row to Qt's thread pool.
        const QImage& kept = shared_.isNull() ? image_ : shared_;
        const QPointF at = shared_.isNull() ? QPointF() : QPointF(sharedAt_);
        const double dpr = kept.devicePixelRatio();
        for (const QRect& r : event->region()) {
            if (!scaledFrom_.isEmpty()) {
                drawScaled(p, r);
                continue;
            }
            p.setClipRect(r);
            if (kept.isNull())
                paintBackground(p, rect());
            else
                p.drawImage(QRectF(r), kept, QRectF(QPointF(r.topLeft()) * dpr + at, QSizeF(r.size()) * dpr));
        }
        p.setClipping(false);
    }
    if (carried_) {
        // Picked up: a bright edge inside the area, lifted off the board.
        p.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (borderStyle_ != 1)
        return;
    if (stretched) {
        paintEdge(p);
        return;
    }
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        paintEdge(p);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressAt_ = event->position();
    pressCarried_ = carried_;
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    rt::MouseArgs a = rt::moveArgs(*event);
    // Carried, it follows the pointer as if the button were held.
    if (carried_ && a.Button == 0)
        a.Button = 1;
    rt::runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<PictureBox> self(this);
    const rt::MouseArgs a = rt::pressArgs(*event);
    const bool still = (event->position() - pressAt_).manhattanLength() < 4;
    const bool wasCarried = pressCarried_;
    if (wasCarried) {
        carried_ = false;
        setMouseTracking(false);
        releaseMouse();
        update();
    }
    rt::runHandler([&] { Q_EMIT MouseUp(a.Button, a.Shift, a.X, a.Y); });
    // A click that did not drag picks the area up; the one that carried it
    // has put it down.
    if (self && carriable_ && !wasCarried && still && event->button() == Qt::LeftButton && isVisible()) {
        carried_ = true;
        setMouseTracking(true);
        carryAt_ = QPointF(a.X, a.Y);
        grabMouse();
        update();
    }
}

void PictureBox::hideEvent(QHideEvent*)
{
    if (carried_) {
        carried_ = false;
        setMouseTracking(false);
        releaseMouse();
    }
}

void PictureBox::setCarriable(bool carriable) { carriable_ = carriable; }

bool PictureBox::keyTarget(const QWidget*) const { return carriable_; }

void PictureBox::pickUp(QPointF at)
{
    carryAt_ = at;
    rt::runHandler([&] { Q_EMIT MouseDown(1, 0, float(at.x()), float(at.y())); });
    if (!isVisible())
        return;
    carried_ = true;
    setMouseTracking(true);
    grabMouse();
    update();
}

void PictureBox::putDown()
{
    carried_ = false;
    setMouseTracking(false);
    releaseMouse();
    update();
    const QPointF at = carryAt_;
    rt::runHandler([&] { Q_EMIT MouseUp(1, 0, float(at.x()), float(at.y())); });
}

void PictureBox::keyFocus(QWidget*, int, bool in)
{
    // Leaving a carried piece puts it down where it is.
    if (!in && carried_)
        putDown();
}

void PictureBox::keyActivate(QWidget*, int)
{
    if (carried_)
        putDown();
    else
        // Held at a whole number of twips, so that each step moves it exactly.
        pickUp(QPointF(std::round(rt::pixelsToTwips(width() / 2.0)), std::round(rt::pixelsToTwips(height() / 2.0))));
}

bool PictureBox::keyArrow(QWidget*, int, int key, Qt::KeyboardModifiers modifiers)
{
    if (!carried_)
        return false;
    const double step = rt::pixelsToTwips((modifiers & Qt::ShiftModifier) ? 10 : 1);
    QPointF d;
    switch (key) {
    case Qt::Key_Left:
        d = {-step, 0};
        break;
    case Qt::Key_Right:
        d = {step, 0};
        break;
    case Qt::Key_Up:
        d = {0, -step};
        break;
    default:
        d = {0, step};
        break;
    }
    const QPointF at = carryAt_ + d;
    rt::runHandler([&] { Q_EMIT MouseMove(1, 0, float(at.x()), float(at.y())); });
    return true;
}
