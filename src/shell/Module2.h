// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QObject>

class QWidget;
namespace rt {
class Form;
}

namespace Module2 {
// Puts the window above every window that is not topmost, keeping its place
// and size, for the rest of its life (the runtime's band of topmost windows,
// runtime/Topmost.h).
void AuPremierPlan(QWidget* window);
// Whether AuPremierPlan was applied to the window.
bool estAuPremierPlan(const QWidget* window);
// Raises the topmost windows again in their order after shown came to the
// front (Form::Show does it for every form).
void releverPremierPlan(QWidget* shown = nullptr);

// Keeps a window that AuPremierPlan put on top above every other window the
// program shows or the child clicks, for as long as it is loaded; it steps
// aside while a modal window (a message box, the about box) waits for its
// answer, and comes back after, without taking the activation. Made by the
// window itself, as its child.
class GardeAuDessus : public QObject {
public:
    explicit GardeAuDessus(rt::Form* fenetre);
    ~GardeAuDessus() override;

    // Whether the window is out of the way of a modal window.
    bool estEcarte() const { return ecarte_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resterAuDessus();
    void revenirApresModal();

    rt::Form* fenetre_;
    bool releveAttendu_ = false;
    bool ecarte_ = false;
};
}
