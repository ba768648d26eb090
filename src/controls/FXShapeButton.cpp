// SPDX-License-Identifier: GPL-2.0-or-later
// FXShape as a button: its face after ButtonLook and Held.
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

void FXShape::paintButton(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -2, -2);
    const double radius = std::min({r.width(), r.height()}) * 0.28;
    const double rad = std::clamp(radius, 3.0, 12.0);
    const bool pressed = buttonLook_ == ButtonLookPressed;
    const bool used = buttonLook_ == ButtonLookUsed;

    if (!pressed) {
        // Soft shadow below the raised button.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(r.translated(1, 1.5), rad, rad);
    }
    const QRectF face = pressed ? r.translated(0.5, 1) : r;
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (pressed) {
        g.setColorAt(0, QColor(0x00, 0x1A, 0x57));
        g.setColorAt(1, QColor(0x1D, 0x4E, 0xB5));
    } else if (used) {
        g.setColorAt(0, QColor(0x9A, 0xAB, 0xCC));
        g.setColorAt(1, QColor(0x62, 0x76, 0xA0));
    } else {
        g.setColorAt(0, QColor(0x4A, 0x7D, 0xE0));
        g.setColorAt(0.55, QColor(0x10, 0x45, 0xB0));
        g.setColorAt(1, kBlue);
    }
    p.setBrush(g);
    p.setPen(QPen(used ? QColor(0x4A, 0x5A, 0x80) : QColor(0x00, 0x1A, 0x5C), 1.0));
    p.drawRoundedRect(face, rad, rad);

    if (!pressed) {
        // Gloss on the upper half.
        QRectF gloss = face.adjusted(1.5, 1.5, -1.5, -face.height() / 2);
        QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
        gg.setColorAt(0, QColor(255, 255, 255, used ? 70 : 110));
        gg.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gg);
        p.drawRoundedRect(gloss, rad * 0.8, rad * 0.8);
    } else {
        // Inner shadow along the top edge of a pushed-in button.
        p.setPen(QPen(QColor(0, 0, 0, 110), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), rad, rad);
    }
    if (used && width() >= 60 && height() >= 24) {
        // A small yellow tick: this one has been seen.
        const double s = std::clamp(std::min(width(), height()) * 0.22, 5.0, 10.0);
        const QPointF o(face.right() - s - 3, face.top() + 3);
        QPainterPath tick;
        tick.moveTo(o + QPointF(0, s * 0.55));
        tick.lineTo(o + QPointF(s * 0.38, s * 0.95));
        tick.lineTo(o + QPointF(s, 0));
        p.setPen(QPen(kYellow, std::max(1.5, s / 4), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    if (keyFocus_ >= 0) {
        // The keyboard is on it: a bright ring just outside the face.
        p.setPen(QPen(kYellow, 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(-0.5, -0.5, 0.5, 0.5), rad, rad);
    } else if (held_) {
        p.setPen(QPen(kYellow, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(-0.5, -0.5, 0.5, 0.5), rad, rad);
    }
    p.restore();
}

void FXShape::setButtonLook(rt::Integer look)
{
    if (look == buttonLook_)
        return;
    buttonLook_ = look;
    update();
}

void FXShape::setHeld(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    update();
}
