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

using namespace controls::shape;

namespace {
// Transition lengths in milliseconds.
constexpr int kWipeMs = 700;
constexpr int kFadeMs = 900;
constexpr int kCrossFadeMs = 600;
constexpr int kDissolveBlock = 4;  // pixels a side of a dissolve cell
}

void FXShape::setPicture(const QImage& picture)
{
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
        t->rank.resize(std::size_t(cx) * std::size_t(cy));
        for (std::size_t i = 0; i < t->rank.size(); ++i)
            t->rank[i] = quint32(i);
        QRandomGenerator gen(0x5eed);  // the same grain every time
        std::shuffle(t->rank.begin(), t->rank.end(), gen);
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
        QImage frame = t.from.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage& to = t.to;
        const quint32 shown = quint32(std::floor(k * double(t.rank.size())));
        const int w = std::min(frame.width(), to.width());
        const int h = std::min(frame.height(), to.height());
        // The frames are in device pixels, the cells in the area's own.
        const double cell = kDissolveBlock * frame.devicePixelRatio();
        const int rows = int(t.rank.size() / std::size_t(std::max(1, t.cellsX)));
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
            const auto* in = reinterpret_cast<const QRgb*>(to.constScanLine(y));
            const int cy = std::min(rows - 1, int(y / cell));
            const quint32* row = t.rank.data() + std::size_t(cy) * std::size_t(t.cellsX);
            for (int x = 0; x < w; ++x)
                if (row[std::min(t.cellsX - 1, int(x / cell))] < shown)
                    out[x] = in[x];
        }
        p.drawImage(0, 0, frame);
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
