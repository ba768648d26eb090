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

namespace {
int floorPx(double twips) { return int(std::floor(twips / double(rt::kTwipsPerPixel))); }
int ceilPx(rt::Long twips) { return int(std::ceil(twips / double(rt::kTwipsPerPixel))); }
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
    update();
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
    if (image_.isNull() || image_.deviceIndependentSize().toSize() != size())
        image_ = background(size());
    // The area's twips map onto its whole image, so a paint over the whole
    // area leaves no column or row of it uncovered. Both images are counted
    // in their own device pixels: twips are design units, the pixels of a
    // picture of twice the resolution are half as large.
    const double out = image_.devicePixelRatio();
    const double in = picture.devicePixelRatio();
    const double sx = width_ > 0 ? image_.width() / double(width_) : out / double(rt::kTwipsPerPixel);
    const double sy = height_ > 0 ? image_.height() / double(height_) : out / double(rt::kTwipsPerPixel);
    const QRectF target(x1 * sx, y1 * sy, w1 * sx, h1 * sy);
    const double k = in / double(rt::kTwipsPerPixel);
    const QRectF source(x2 * k, y2 * k, w2 * k, h2 * k);
    QPainter p(&image_);  // in the area's pixels: device pixels over out
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 0.01; };
    if (in == out && std::abs(target.width() - source.width()) < 0.01 &&
        std::abs(target.height() - source.height()) < 0.01 && whole(target.x()) && whole(target.y()) &&
        whole(source.x()) && whole(source.y()) && whole(source.width()) && whole(source.height())) {
        p.drawImage(QPointF(qRound(target.x()), qRound(target.y())) / out, picture,
                    QRect(qRound(source.x()), qRound(source.y()), qRound(source.width()), qRound(source.height())));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(target.topLeft() / out, target.size() / out), picture, source);
    }
    p.end();
    update();
}

int PictureBox::pixelsFor(rt::Long twips) { return ceilPx(twips); }

QImage PictureBox::shownImage() const { return image_.isNull() ? background(size()) : image_; }

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image_.isNull()) {
        p.setClipRegion(event->region());
        paintBackground(p, rect());
    } else {
        // Only the uncovered part is drawn, straight from the kept image
        // (whose pixels are the screen's).
        const double dpr = image_.devicePixelRatio();
        for (const QRect& r : event->region())
            p.drawImage(QRectF(r), image_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
    if (carried_) {
        // Picked up: a bright edge inside the area, lifted off the board.
        p.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (borderStyle_ == 1 && width() > 2 && height() > 2) {
        const int r = width() - 1;
        const int b = height() - 1;
        p.setPen(QColor(255, 255, 255, 150));
        p.drawLine(0, 0, r, 0);
        p.drawLine(0, 0, 0, b);
        p.setPen(QColor(0, 0, 0, 150));
        p.drawLine(1, b, r, b);
        p.drawLine(r, 1, r, b);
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
