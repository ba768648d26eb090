// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <Qt>

class QMouseEvent;
class QPointF;

namespace rt {
// The arguments of a control's MouseDown, MouseMove and MouseUp events:
// Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt; X and Y in
// twips from the control's top left corner.
struct MouseArgs {
    int Button = 0;
    int Shift = 0;
    float X = 0;
    float Y = 0;
};

int mouseButton(Qt::MouseButton button);
int mouseButtons(Qt::MouseButtons buttons);
int shiftState(Qt::KeyboardModifiers modifiers);
float pixelsToTwips(double pixels);

// MouseDown and MouseUp carry the button that went down or up.
MouseArgs pressArgs(const QMouseEvent& event);
// MouseMove carries the buttons held.
MouseArgs moveArgs(const QMouseEvent& event);
}
