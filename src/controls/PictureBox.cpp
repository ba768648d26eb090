#include "controls/PictureBox.h"

#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
int floorPx(double twips) { return int(std::floor(twips / double(rt::kTwipsPerPixel))); }
int ceilPx(rt::Long twips) { return int(std::ceil(twips / double(rt::kTwipsPerPixel))); }
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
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
    if (!image_.isNull() && image_.size() != QSize(w, h)) {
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
    update();
}

void PictureBox::ownImage()
{
    if (shared_.isNull())
        return;
    image_ = shared_.copy(QRect(sharedAt_, size()));
    shared_ = QImage();
}

void PictureBox::paintBackground(QPainter& p, const QRect& area) const
{
    p.fillRect(area, rt::toQColor(backColor_));
    if (picture_.isNull())
        return;
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(area), picture_);
    } else {
        p.drawImage(0, 0, picture_);
    }
}

QImage PictureBox::background(QSize size) const
{
    QImage img(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
    QPainter p(&img);
    paintBackground(p, img.rect());
    return img;
}

void PictureBox::PaintPicture(const QImage& picture, float x1, float y1, float w1, float h1, float x2, float y2,
                              float w2, float h2)
{
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    // The area's twips map onto its whole pixel image, so a paint over the
    // whole area leaves no column or row of it uncovered.
    const double sx = width_ > 0 ? width() / double(width_) : 1.0 / double(rt::kTwipsPerPixel);
    const double sy = height_ > 0 ? height() / double(height_) : 1.0 / double(rt::kTwipsPerPixel);
    const QRectF target(x1 * sx, y1 * sy, w1 * sx, h1 * sy);
    const QRectF source(x2 / double(rt::kTwipsPerPixel), y2 / double(rt::kTwipsPerPixel),
                        w2 / double(rt::kTwipsPerPixel), h2 / double(rt::kTwipsPerPixel));
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 0.01; };
    const bool asItIs = std::abs(target.width() - source.width()) < 0.01 &&
                        std::abs(target.height() - source.height()) < 0.01 && whole(target.x()) && whole(target.y()) &&
                        whole(source.x()) && whole(source.y()) && whole(source.width()) && whole(source.height());
    const QRect from(qRound(source.x()), qRound(source.y()), qRound(source.width()), qRound(source.height()));
    const QPoint to(qRound(target.x()), qRound(target.y()));
    // The whole area from a region of the picture, as it is: shown from the
    // picture itself, which already holds every pixel of it.
    if (asItIs && to == QPoint(0, 0) && from.size() == size() && picture.rect().contains(from) &&
        picture.format() == QImage::Format_RGB32) {
        image_ = QImage();
        shared_ = picture;
        sharedAt_ = from.topLeft();
        update();
        return;
    }
    ownImage();
    if (image_.isNull() || image_.size() != size())
        image_ = background(size());
    QPainter p(&image_);
    if (asItIs) {
        p.drawImage(to, picture, from);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture, source);
    }
    p.end();
    update();
}

int PictureBox::pixelsFor(rt::Long twips) { return ceilPx(twips); }

QImage PictureBox::shownImage() const
{
    if (!shared_.isNull())
        return shared_.copy(QRect(sharedAt_, size()));
    return image_.isNull() ? background(size()) : image_;
}

namespace {
// A strip of one colour with its alpha, premultiplied, at least length long:
// its start is drawn over an edge. Blended as an opaque image is copied, by
// the painting thread itself (a line of many rows would hand its rows to
// Qt's thread pool, once per paint).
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
    // the corners they share blended twice.
    const QRgb light = qPremultiply(qRgba(255, 255, 255, 150));
    const QRgb dark = qPremultiply(qRgba(0, 0, 0, 150));
    const int w = width(), h = height();
    p.drawImage(QPoint(0, 0), bande(light, false, w), QRect(0, 0, w, 1));
    p.drawImage(QPoint(0, 0), bande(light, true, h), QRect(0, 0, 1, h));
    p.drawImage(QPoint(1, h - 1), bande(dark, false, w), QRect(0, 0, w - 1, 1));
    p.drawImage(QPoint(w - 1, 1), bande(dark, true, h), QRect(0, 0, 1, h - 1));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image_.isNull() && shared_.isNull() && stretch_ && !picture_.isNull()) {
        p.setClipRegion(event->region());
        paintBackground(p, rect());
        paintEdge(p);
        return;
    }
    // Only the uncovered part is drawn, one rectangle at a time, each its own
    // clip: a rectangle is copied or filled by this thread, where a clip of
    // several would hand every row to Qt's thread pool.
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        if (!shared_.isNull())
            p.drawImage(r.topLeft(), shared_, r.translated(sharedAt_));
        else if (!image_.isNull())
            p.drawImage(r.topLeft(), image_, r);
        else
            paintBackground(p, rect());
        paintEdge(p);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::moveArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseUp(a.Button, a.Shift, a.X, a.Y); });
}
