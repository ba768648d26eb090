// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The mouse of in-process tests: events sent straight to a widget, at a point
// in its own pixels, as Qt delivers them from the window system.
//
//   testsupport::moveTo(tile, QPointF(10, 10));   // hover
//   testsupport::click(button, QPointF(5, 5));    // press and release, left button
//   testsupport::mouse(piece, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);  // a drag's move
#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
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

}
