// SPDX-License-Identifier: GPL-2.0-or-later
// FXShape: a change of picture shown with its PictureEffect, and Notify at its end.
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
#include <cstring>

using namespace controls::shape;

namespace {
// Transition lengths in milliseconds.
constexpr int kWipeMs = 700;
constexpr int kFadeMs = 900;
constexpr int kCrossFadeMs = 600;
constexpr int kDissolveBlock = 4;  // pixels a side of a dissolve cell
}

// The pixels of the cells of a dissolve up to shown, in their order, copied
// from the new picture into the old one. A device pixel belongs to the cell
// its place in the area's own pixels falls in (the last row and column take
// what is left over).
void FXShape::Transition::turnCells(std::size_t shown)
{
    shown = std::min(shown, order.size());
    if (shown <= turned || cellsX <= 0)
        return;
    const int w = std::min(from.width(), to.width());
    const int h = std::min(from.height(), to.height());
    const double cell = kDissolveBlock * from.devicePixelRatio();
    const int rows = int(order.size() / std::size_t(cellsX));
    // Where each column and each row of cells starts in device pixels; the
    // next one's start is its end.
    const auto starts = [cell](int pixels, int cells) {
        std::vector<int> at(std::size_t(cells) + 1, pixels);
        for (int x = pixels - 1; x >= 0; --x)
            at[std::size_t(std::min(cells - 1, int(x / cell)))] = x;
        for (int c = cells - 1; c >= 0; --c)
            at[std::size_t(c)] = std::min(at[std::size_t(c)], at[std::size_t(c) + 1]);
        return at;
    };
    const std::vector<int> xs = starts(w, cellsX);
    const std::vector<int> ys = starts(h, rows);
    for (std::size_t i = turned; i < shown; ++i) {
        const auto cx = std::size_t(order[i] % quint32(cellsX));
        const auto cy = std::size_t(order[i] / quint32(cellsX));
        const int x0 = xs[cx], x1 = xs[cx + 1];
        for (int y = ys[cy]; y < ys[cy + 1] && x1 > x0; ++y)
            std::memcpy(reinterpret_cast<QRgb*>(from.scanLine(y)) + x0,
                        reinterpret_cast<const QRgb*>(to.constScanLine(y)) + x0, std::size_t(x1 - x0) * sizeof(QRgb));
    }
    turned = shown;
}

void FXShape::setPicture(const QImage& picture)
{
    releasedPicture_ = 0;
    if (pictureEffect_ == PictureEffectNone || width() <= 0 || height() <= 0) {
        transition_.reset();
        ticker_.stop();
        picture_ = picture;
        update();
        return;
    }
    auto t = std::make_unique<Transition>();
    // The area as it shows now (mid-way through a running transition, that frame).
    const double dpr = devicePixelRatioF();
    t->from = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    t->from.setDevicePixelRatio(dpr);
    t->from.fill(Qt::transparent);
    {
        QPainter p(&t->from);
        if (transition_)
            paintTransition(p);
        else
            paintContent(p, picture_);
    }
    picture_ = picture;
    t->to = renderContent(picture_);
    t->effect = pictureEffect_;
    switch (pictureEffect_) {
    case PictureEffectWipe:
        t->duration = kWipeMs;
        break;
    case PictureEffectDissolve:
        t->duration = pictureEffectParam_ > 0 ? std::clamp(4 * int(pictureEffectParam_), 100, 8000) : 800;
        break;
    case PictureEffectFadeThroughWhite:
        t->duration = kFadeMs;
        break;
    default:
        t->duration = kCrossFadeMs;
        break;
    }
    if (t->effect == PictureEffectDissolve) {
        const int cx = (width() + kDissolveBlock - 1) / kDissolveBlock;
        const int cy = (height() + kDissolveBlock - 1) / kDissolveBlock;
        t->cellsX = cx;
        // Each cell's rank in a fixed shuffle (the same grain every time),
        // then the cells by rank.
        std::vector<quint32> rank(std::size_t(cx) * std::size_t(cy));
        for (std::size_t i = 0; i < rank.size(); ++i)
            rank[i] = quint32(i);
        QRandomGenerator gen(0x5eed);
        std::shuffle(rank.begin(), rank.end(), gen);
        t->order.resize(rank.size());
        for (std::size_t i = 0; i < rank.size(); ++i)
            t->order[rank[i]] = quint32(i);
    }
    t->start = controls::effectclock::nowMs();
    transition_ = std::move(t);
    ticker_.start();
    update();
}

bool FXShape::transitionRunning() const { return bool(transition_); }

void FXShape::stopMedia()
{
    transition_.reset();
    ticker_.stop();
}

void FXShape::tick()
{
    if (!transition_) {
        ticker_.stop();
        return;
    }
    if (transition_->progress() >= 1.0) {
        finishTransition();
        return;
    }
    update();
}

void FXShape::finishTransition()
{
    transition_.reset();
    ticker_.stop();
    update();
    rt::runHandler([this] { Q_EMIT Notify(); });
}

void FXShape::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (transition_ && transition_->to.deviceIndependentSize().toSize() != event->size()) {
        // The frames were made for the old size: show the end at once.
        finishTransition();
    }
}

void FXShape::paintTransition(QPainter& p) const
{
    const Transition& t = *transition_;
    const double k = t.progress();
    switch (t.effect) {
    case PictureEffectWipe: {
        // Wipe from left to right, with a bright edge that runs ahead.
        const int edge = int(std::round(k * width()));
        p.drawImage(0, 0, t.from);
        p.save();
        p.setClipRect(0, 0, edge, height());
        p.drawImage(0, 0, t.to);
        p.restore();
        if (k > 0 && k < 1) {
            QLinearGradient g(edge - 6, 0, edge, 0);
            g.setColorAt(0, QColor(255, 204, 0, 0));
            g.setColorAt(1, QColor(255, 204, 0, 200));
            p.fillRect(QRect(edge - 6, 0, 6, height()), g);
        }
        break;
    }
    case PictureEffectDissolve: {
        // Dissolve: cells of the new picture appear in a fixed random order.
        // The cells due since the last frame are copied into the old picture,
        // which is then shown as it is: no frame is made afresh.
        transition_->turnCells(std::size_t(std::floor(k * double(transition_->order.size()))));
        p.drawImage(0, 0, t.from);
        break;
    }
    case PictureEffectFadeThroughWhite: {
        // Fade: the old picture fades out to white, the new one fades in from it.
        if (k < 0.5) {
            p.drawImage(0, 0, t.from);
            p.save();
            p.setOpacity(k * 2);
            p.fillRect(rect(), Qt::white);
            p.restore();
        } else {
            p.fillRect(rect(), Qt::white);
            p.save();
            p.setOpacity((k - 0.5) * 2);
            p.drawImage(0, 0, t.to);
            p.restore();
        }
        break;
    }
    default:
        p.drawImage(0, 0, t.from);
        p.save();
        p.setOpacity(k);
        p.drawImage(0, 0, t.to);
        p.restore();
        break;
    }
}
