// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Handler.h"
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace rt {
// Something on a form that plays or ticks and must stop when the form unloads.
class MediaStoppable {
public:
    virtual ~MediaStoppable() = default;
    virtual void stopMedia() = 0;
};

// A screen: a fixed-size window with a background picture and the three
// handlers Form_Load, Form_Activate and Form_Unload. The constructor places
// the controls (design time); Form_Load runs when the form is first used.
// Get the one instance with frm<F>(): it is created and loaded on first use
// and again after an unload.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, FixedDialog, FixedSingle };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Design settings, for the constructor.
    void setClientSize(int widthPx, int heightPx);
    void setClientSizeTw(int widthTw, int heightTw);
    void setBorder(Border border);
    // The title bar's text; empty (the default) leaves it blank.
    void setCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

    // The background picture, drawn at its design size (its size over its
    // device pixel ratio) from the top left corner; a null image clears it.
    // Set while the form paints (a form that reads it as it paints), it is
    // drawn by that paint.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    void Show();       // modeless
    void ShowModal();  // returns when the form has been unloaded or hidden
    void Hide();
    // Runs Form_Unload; unless it cancels, hides the form, stops its media
    // and destroys it (later, so a handler of the form may go on). Returns
    // whether the form was unloaded.
    // One unload at a time: a call made while Form_Unload runs (a handler that
    // goes back to the menu, a second close request) does nothing and returns
    // false; the first one then unloads unless it is cancelled.
    bool Unload();
    void Refresh();

    bool isUnloaded() const { return unloaded_; }
    bool isShownModal() const { return modal_; }

    // The form that is active in the program's own sense.
    static Form* activeForm();

    // Runs after the system's close request (a window manager's close
    // button, Alt+F4) has unloaded a form: the program decides where the
    // child goes on. One handler for the whole program; empty clears it.
    static void setClosedBySystemHandler(std::function<void(Form*)> handler);
    // Runs each time a form has become the program's active form, after its
    // Form_Activate. One handler for the whole program; empty clears it.
    static void setActivatedHandler(std::function<void(Form*)> handler);

    // Used by frm<F>(); runs Form_Load once.
    void load();

    // Escape: the window's own way back, as its return button or menu entry
    // does it, click's sounds and questions included. Nothing by default.
    virtual void keyEscape() { }

Q_SIGNALS:
    void unloaded();
    // The pointer moved over the form's bare background, not over a control;
    // X and Y in twips from the client area's top left corner.
    void MouseMove(int Button, int Shift, float X, float Y);

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class Application;
    friend void activate(Form*);
    void stopMedia();

    QImage picture_;
    QString caption_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    bool painting_ = false;
};

// Makes form the program's active form, running its Form_Activate if it was not.
void activate(Form* form);

// Processes pending events inside a handler.
void DoEvents();

// Puts a window in the middle of its screen's free area (a borderless window
// is not placed by a window manager, nor is any window without one).
void auCentre(QWidget* window);

// Places a control from a rectangle in twips.
void placeTw(QWidget* widget, int left, int top, int width, int height);

template <class F> QPointer<F>& formSlot()
{
    static QPointer<F> slot;
    return slot;
}

// The form's one instance, created and loaded on first use (also when only a
// control of it is touched), created afresh after an unload.
template <class F> F& frm()
{
    QPointer<F>& slot = formSlot<F>();
    if (!slot || slot->isUnloaded()) {
        slot = new F();
        slot->load();
    }
    return *slot;
}

// Whether the form is loaded now, without loading it.
template <class F> bool isLoaded()
{
    QPointer<F>& slot = formSlot<F>();
    return slot && !slot->isUnloaded();
}
}
