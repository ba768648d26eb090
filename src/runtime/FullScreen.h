// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QColor>

class QWidget;
class QObject;

// Full screen on F11, for projectors: the window in front is shown centred on
// a backdrop of the menu's blue that covers its whole screen; F11 again puts
// it back where it was. The windows are already drawn at the largest scale of
// the program's steps (runtime/DisplayScale.h), so the design keeps that
// scale and its proportions. Escape does not leave it. Only a window shown on
// its own (not a dialog over another) goes full screen; the boxes opened over
// it stay modal and above it.
namespace rt::fullscreen {
inline const QColor kBackdrop(0x00, 0x33, 0x99);

// Watches the program's keys for F11 (Application installs it once).
void install(QObject* application);

// Toggles full screen for window; returns whether it is full screen now.
bool toggle(QWidget* window);
bool isFullScreen(const QWidget* window);
}
