// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Topmost.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace rt {
namespace {
const char* const kTopmost = "orbalisTopmost";

// The topmost windows, lowest first.
std::vector<QPointer<QWidget>>& band()
{
    static std::vector<QPointer<QWidget>> b;
    return b;
}

void moveToTop(QWidget* window)
{
    auto& b = band();
    b.erase(std::remove_if(b.begin(), b.end(), [window](const QPointer<QWidget>& w) { return !w || w == window; }),
            b.end());
    b.emplace_back(window);
}
}

void keepOnTop(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    window->setProperty(kTopmost, true);
    moveToTop(window);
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

bool isKeptOnTop(const QWidget* window) { return window && window->window()->property(kTopmost).toBool(); }

void raiseTopmost(QWidget* shown)
{
    // Without a window manager nothing keeps a window above the others: raise
    // the topmost ones again, lowest first, so that they keep their order.
    if (shown && isKeptOnTop(shown))
        moveToTop(shown->window());
    const std::vector<QPointer<QWidget>> b = band();
    for (const QPointer<QWidget>& w : b)
        if (w && w->isVisible())
            w->raise();
}
}
