#pragma once

class QWidget;

namespace Module2 {
// Puts the window above every window that is not topmost, keeping its place
// and size, for the rest of its life.
void AuPremierPlan(QWidget* window);
// Whether AuPremierPlan was applied to the window.
bool estAuPremierPlan(const QWidget* window);
// Raises every topmost window again, keeping their order among themselves,
// after shown came to the front; when shown is topmost itself it goes to the
// top of them.
void releverPremierPlan(QWidget* shown = nullptr);
}
