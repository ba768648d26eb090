// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace rt {
// The band of topmost windows: a window put in it stays above every window
// that is not, keeping its place and size, for the rest of its life. Screens
// call Module2::AuPremierPlan, which puts their window here.
void keepOnTop(QWidget* window);
bool isKeptOnTop(const QWidget* window);
// Raises every topmost window again, keeping their order among themselves,
// after shown came to the front; when shown is topmost itself it goes to the
// top of them. Form::Show calls it.
void raiseTopmost(QWidget* shown = nullptr);
}
