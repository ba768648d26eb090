#include "shell/Module2.h"

#include <QApplication>
#include <QWidget>

namespace Module2 {
namespace {
const char* const kTopmost = "orbalisTopmost";
}

void AuPremierPlan(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    window->setProperty(kTopmost, true);
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    // Changing the flag recreates the native window; put it back as it was.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    if (visible) {
        window->show();
        window->raise();
    }
}

bool estAuPremierPlan(const QWidget* window)
{
    return window && window->window()->property(kTopmost).toBool();
}

void releverPremierPlan()
{
    // Without a window manager nothing keeps a window above the others: raise
    // the topmost ones again, in the order they were made so.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && estAuPremierPlan(w))
            w->raise();
}
}
