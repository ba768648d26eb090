// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Module2.h"

#include "runtime/Form.h"
#include "runtime/Topmost.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace Module2 {
void AuPremierPlan(QWidget* window) { rt::keepOnTop(window); }

bool estAuPremierPlan(const QWidget* window) { return rt::isKeptOnTop(window); }

void releverPremierPlan(QWidget* shown) { rt::raiseTopmost(shown); }

GardeAuDessus::GardeAuDessus(rt::Form* fenetre) : QObject(fenetre), fenetre_(fenetre)
{
    // Keeping above the others is more than a flag: a window manager raises a
    // window that is clicked, and without one nothing keeps the order at all.
    qApp->installEventFilter(this);
    connect(fenetre, &rt::Form::unloaded, this, [this] { qApp->removeEventFilter(this); });
}

GardeAuDessus::~GardeAuDessus() { qApp->removeEventFilter(this); }

bool GardeAuDessus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::Show && type != QEvent::Hide &&
         type != QEvent::WindowActivate) ||
        !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() == fenetre_ || (type != QEvent::MouseButtonPress && !w->isWindow()))
        return false;
    if (w->isModal()) {
        // A message box or the about box: this window must not hide it, for
        // it cannot be clicked away while the box waits for its answer.
        if (type == QEvent::Show && fenetre_->isVisible()) {
            ecarte_ = true;
            fenetre_->hide();
        } else if (type == QEvent::Hide && ecarte_) {
            QTimer::singleShot(0, this, &GardeAuDessus::revenirApresModal);
        }
        return false;
    }
    const bool fenetre = qobject_cast<rt::Form*>(w->window()) != nullptr;
    const bool finDeListe = type == QEvent::Hide && w->windowType() == Qt::Popup;
    if (((type != QEvent::Hide && fenetre) || finDeListe) && !releveAttendu_ && !ecarte_) {
        // After the press or the show has been handled, and again once a
        // window manager has raised and activated the other window (which it
        // does after the show), come back on top.
        releveAttendu_ = true;
        QTimer::singleShot(0, this, &GardeAuDessus::resterAuDessus);
    }
    return false;
}

void GardeAuDessus::resterAuDessus()
{
    releveAttendu_ = false;
    // An open drop-down list stays in front until it closes.
    if (fenetre_->isVisible() && !fenetre_->isUnloaded() && !QApplication::activePopupWidget())
        releverPremierPlan(fenetre_);
}

void GardeAuDessus::revenirApresModal()
{
    if (!ecarte_ || fenetre_->isUnloaded() || QApplication::activeModalWidget())
        return;
    ecarte_ = false;
    // Back where it was, without taking the activation from the window below.
    fenetre_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre_->show();
    fenetre_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    releverPremierPlan(fenetre_);
}
}
