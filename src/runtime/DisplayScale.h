// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QRect>
#include <QSize>
#include <optional>

// The scale every window is drawn at. The layouts are made for 640 x 480
// pixels; on a larger screen the program draws everything (windows, controls,
// texts, message boxes) that many times larger, and every coordinate the
// screens use (twips, hot-spot maps, snap distances) keeps its design meaning:
// the scale is a view of them, handed to the toolkit as its device pixel ratio.
namespace rt::displayscale {
// The design size of the program's windows, in pixels.
inline constexpr QSize kDesign{640, 480};

// The largest of 1, 1.5, 2, 2.5, 3, ... at which a window of the design size
// fits within 90 % of the available width and of the available height; 1 when
// even that does not fit or nothing is known.
double chooseScale(QSize available);

// The free area (without panels) of the screen the first window opens on, read
// from the display server before the toolkit connects. Nothing where it cannot
// be told (no X display, another windowing system).
std::optional<QRect> queryAvailableArea();

// Decides the scale before the toolkit starts: unless the user set the
// toolkit's own scale (QT_SCALE_FACTOR), the scale chosen from the screen is
// set for this process alone. Returns the scale in effect (the user's, when set).
double applyBeforeToolkit();

// Once the toolkit has started: takes back the environment variables
// applyBeforeToolkit set, so that a program started from here (the
// calculator, a browser) does not inherit the program's scale, and closes the
// connection the screen was asked on (kept open until then).
void toolkitStarted();

// The scale in effect once the toolkit runs: the primary screen's device pixel
// ratio; before the application object exists, what applyBeforeToolkit
// chose (1 when it did not run).
double current();
}
