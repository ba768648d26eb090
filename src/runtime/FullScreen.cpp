// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/FullScreen.h"

#include "runtime/Form.h"
#include "runtime/Topmost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace rt::fullscreen {
namespace {
// The blue that covers the screen behind the window; a click on it goes
// back to the window.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* window)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), window_(window)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(window->windowTitle());
    }
    QPointer<QWidget> window_;
    QPoint before;  // where the window was

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdrop); }
    void mousePressEvent(QMouseEvent*) override
    {
        if (window_) {
            window_->raise();
            window_->activateWindow();
            raiseTopmost(window_);
        }
    }
};

QPointer<Backdrop> gBackdrop;

void leave()
{
    Backdrop* b = gBackdrop;
    gBackdrop = nullptr;
    if (!b)
        return;
    if (b->window_)
        b->window_->move(b->before);
    b->hide();
    b->deleteLater();
}

class KeyWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window in full screen that hides (back to the menu, unloaded)
        // leaves it.
        if (event->type() == QEvent::Hide && gBackdrop && watched == gBackdrop->window_) {
            leave();
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F11 || key->modifiers() != Qt::NoModifier)
            return false;
        // Taken here, at its first receiver, it goes no further: one toggle a
        // press, none while the key is held.
        QWidget* front = static_cast<QWidget*>(watched)->window();
        // A message box stays as it is, over its window.
        if (!key->isAutoRepeat() && qobject_cast<Form*>(front))
            toggle(front);
        return true;
    }
};
}

void install(QObject* application) { application->installEventFilter(new KeyWatch(application)); }

bool isFullScreen(const QWidget* window) { return gBackdrop && gBackdrop->window_ == window; }

bool toggle(QWidget* window)
{
    if (!window)
        return false;
    window = window->window();
    if (isFullScreen(window)) {
        leave();
        return false;
    }
    leave();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect all = screen->geometry();
    auto* b = new Backdrop(window);
    b->before = window->pos();
    b->setGeometry(all);
    gBackdrop = b;
    // The window leaves full screen when it goes: hidden, unloaded or destroyed.
    QObject::connect(window, &QObject::destroyed, b, [] { leave(); });
    b->show();
    window->move(all.x() + std::max(0, (all.width() - window->frameGeometry().width()) / 2),
                 all.y() + std::max(0, (all.height() - window->frameGeometry().height()) / 2));
    window->raise();
    window->activateWindow();
    raiseTopmost(window);
    return true;
}
}
