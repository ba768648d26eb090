// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Mouse.h"

#include "runtime/Types.h"

#include <QMouseEvent>

namespace rt {
int mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int mouseButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

float pixelsToTwips(double pixels) { return float(pixels * kTwipsPerPixel); }

MouseArgs pressArgs(const QMouseEvent& event)
{
    return {mouseButton(event.button()), shiftState(event.modifiers()), pixelsToTwips(event.position().x()),
            pixelsToTwips(event.position().y())};
}

MouseArgs moveArgs(const QMouseEvent& event)
{
    return {mouseButtons(event.buttons()), shiftState(event.modifiers()), pixelsToTwips(event.position().x()),
            pixelsToTwips(event.position().y())};
}
}
