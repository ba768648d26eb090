// SPDX-License-Identifier: GPL-2.0-or-later
// FXShape: the mouse events, with HotSpotHit and ButtonDown kept up to date.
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

void FXShape::mousePressEvent(QMouseEvent* event)
{
    buttonDown_ = true;
    updateHit(event->position());
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void FXShape::mouseMoveEvent(QMouseEvent* event)
{
    updateHit(event->position());
    const rt::MouseArgs a = rt::moveArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void FXShape::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<FXShape> self(this);
    updateHit(event->position());
    const rt::MouseArgs a = rt::pressArgs(*event);
    const bool inside = rect().contains(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton;
    const bool released = event->buttons() == Qt::NoButton;
    const bool handled = rt::runHandler([&] { Q_EMIT MouseUp(a.Button, a.Shift, a.X, a.Y); });
    if (!self)
        return;
    if (released)
        buttonDown_ = false;
    if (handled && left && inside && isEnabled() && isVisible())
        rt::runHandler([this] { Q_EMIT Click(); });
}
