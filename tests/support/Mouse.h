// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The mouse of in-process tests: events sent straight to a widget, at a point
// in its own pixels, as Qt delivers them from the window system.
//
//   testsupport::moveTo(tile, QPointF(10, 10));   // hover
//   testsupport::click(button, QPointF(5, 5));    // press and release, left button
//   testsupport::mouse(piece, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);  // a drag's move
//   testsupport::wheel(label, QPointF(50, 50), -120);  // one notch towards the user
#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

namespace testsupport {

// One mouse event: button is the one that changed, held those down after it.
inline void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, mods);
    QApplication::sendEvent(w, &e);
}
inline void moveTo(QWidget* w, QPointF pos, Qt::MouseButtons held = Qt::NoButton)
{
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
inline void press(QWidget* w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, b, b);
}
inline void release(QWidget* w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
// Press and release at one point, without a move before.
inline void click(QWidget* w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, pos, b);
    release(w, pos, b);
}
// A turn of the wheel over a point, in eighths of a degree (120: one notch).
inline void wheel(QWidget* w, QPointF pos, int degrees8)
{
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, degrees8), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}
