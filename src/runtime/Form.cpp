// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Form.h"

#include "runtime/Memory.h"
#include "runtime/Mouse.h"
#include "runtime/Rounding.h"
#include "runtime/Topmost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace rt {
namespace {
Form* gActive = nullptr;
std::function<void(Form*)> gClosedBySystem;
std::function<void(Form*)> gActivated;
// Shown forms, most recently activated last: the next active form when the
// active one goes away.
std::vector<QPointer<Form>>& stack()
{
    static std::vector<QPointer<Form>> s;
    return s;
}

void removeFromStack(Form* f)
{
    auto& s = stack();
    s.erase(std::remove_if(s.begin(), s.end(), [f](const QPointer<Form>& p) { return !p || p == f; }), s.end());
}

void activateTopOfStack()
{
    auto& s = stack();
    while (!s.empty()) {
        Form* top = s.back();
        if (top && top->isVisible() && !top->isUnloaded()) {
            // The keys go back to it too: without a window manager nothing
            // else gives it the keyboard once the window above is gone.
            if (!top->isActiveWindow() && !QGuiApplication::focusWindow())
                top->activateWindow();
            activate(top);
            return;
        }
        s.pop_back();
    }
}
}

void activate(Form* form)
{
    if (!form || form->isUnloaded() || gActive == form)
        return;
    removeFromStack(form);
    stack().push_back(form);
    gActive = form;
    form->Form_Activate();
    if (gActivated && gActive == form) {
        // A copy: the handler may clear itself.
        const std::function<void(Form*)> handler = gActivated;
        handler(form);
    }
}

Form* Form::activeForm() { return gActive; }

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCaption(QString());
    setMouseTracking(true);  // for MouseMove over the background
}

Form::~Form()
{
    removeFromStack(this);
    if (gActive == this)
        gActive = nullptr;
}

void Form::setClientSize(int w, int h) { setFixedSize(w, h); }

void Form::setClientSizeTw(int w, int h) { setFixedSize(twipsToPixels(w), twipsToPixels(h)); }

void Form::setBorder(Border border)
{
    Qt::WindowFlags flags = Qt::Window;
    switch (border) {
    case Border::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case Border::FixedDialog:
        flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Border::FixedSingle:
        flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint;
        break;
    }
    setWindowFlags(flags);
}

void Form::setCaption(const QString& caption)
{
    caption_ = caption;
    // Qt shows the application's name in a title bar left empty: a single
    // space keeps it blank.
    setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

void Form::setPicture(const QImage& picture)
{
    picture_ = picture;
    if (!painting_)
        update();
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::Show()
{
    if (unloaded_)
        return;
    load();
    if (!isVisible())
        show();
    raise();
    activateWindow();
    raiseTopmost(this);
    activate(this);
}

void Form::ShowModal()
{
    if (unloaded_)
        return;
    load();
    modal_ = true;
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    Show();
    if (!self || self->unloaded_ || !self->isVisible())
        return;
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    // A hidden modal form also releases its caller.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&loop, self] {
        if (!self || !self->isVisible())
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    if (self)
        self->modal_ = false;
}

void Form::Hide()
{
    hide();
    removeFromStack(this);
    if (gActive == this) {
        gActive = nullptr;
        activateTopOfStack();
    }
}

bool Form::Unload()
{
    if (unloaded_)
        return true;
    if (unloading_)
        return false;
    int cancel = 0;
    if (loaded_) {
        struct Unloading {
            QPointer<Form> form;
            ~Unloading()
            {
                if (form)
                    form->unloading_ = false;
            }
        } guard{this};
        unloading_ = true;
        Form_Unload(cancel);
        if (!guard.form)
            return true;
    }
    if (cancel != 0)
        return false;
    unloaded_ = true;
    stopMedia();
    hide();
    removeFromStack(this);
    if (gActive == this) {
        gActive = nullptr;
        activateTopOfStack();
    }
    Q_EMIT unloaded();
    // Once the window and what it held are gone, the memory they leave free
    // goes back to the system: the allocator would otherwise keep it (10 MB
    // after the identity sheet's music), and the next screen would start
    // that much higher.
    QObject::connect(this, &QObject::destroyed, QCoreApplication::instance(),
                     [] { QTimer::singleShot(0, QCoreApplication::instance(), [] { memory::giveBack(); }); });
    deleteAfterHandlers(this);
    return true;
}

void Form::Refresh() { repaint(); }

void Form::stopMedia()
{
    for (QObject* child : findChildren<QObject*>()) {
        if (auto* media = dynamic_cast<MediaStoppable*>(child))
            media->stopMedia();
        if (auto* timer = qobject_cast<QTimer*>(child))
            timer->stop();
    }
}

void Form::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // A picture whose resolution is not the screen's is enlarged smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, picture_);
}

bool Form::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QWidget::event(event);
    painting_ = true;
    const bool done = QWidget::event(event);
    painting_ = false;
    return done;
}

void Form::closeEvent(QCloseEvent* event)
{
    // A close request of the system goes through the form's unload handling.
    event->ignore();
    runHandler([this] {
        if (Unload() && gClosedBySystem)
            gClosedBySystem(this);
    });
}

void Form::setClosedBySystemHandler(std::function<void(Form*)> handler) { gClosedBySystem = std::move(handler); }

void Form::setActivatedHandler(std::function<void(Form*)> handler) { gActivated = std::move(handler); }

void Form::mouseMoveEvent(QMouseEvent* event)
{
    // A control that does not track the pointer (a push button) passes its
    // moves on to the window; they are still over that control.
    if (childAt(event->position().toPoint()))
        return;
    const MouseArgs a = moveArgs(*event);
    runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void auCentre(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + std::max(0, (area.width() - window->width()) / 2),
                 area.y() + std::max(0, (area.height() - window->height()) / 2));
}

void placeTw(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
}
