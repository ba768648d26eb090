// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QRect>
#include <QString>
#include <Qt>
#include <vector>

class QKeyEvent;
class QWidget;

namespace rt {
class Form;
}

// The keyboard's way through a window: Tab and Shift+Tab walk what a child can
// click in reading order (top to bottom, then left to right), the arrows go to
// the nearest one in their direction, Enter and Space do what a click does,
// Escape runs the window's way back (Form::keyEscape). Hidden and disabled
// controls are passed over.
//
// Something clickable is a target with one or more items: a button is one
// item, a hot-spot layer one item per spot, a toolbar one per button. The
// program's own controls implement Target themselves; the toolkit's buttons,
// lists, scroll bars, text boxes and menu bars are targets as they come.
namespace rt::keys {
class Target {
public:
    virtual ~Target() = default;
    // Whether the widget takes the keyboard by its kind and settings (a
    // button does, a caption box does not); setTarget overrides it.
    virtual bool keyTarget(const QWidget* self) const;
    virtual int keyItems(const QWidget* self) const;
    // Beyond the widget being shown and enabled (a toolbar's button disabled).
    virtual bool keyAvailable(const QWidget* self, int item) const;
    // Where the item lies, in the widget's pixels.
    virtual QRect keyRect(const QWidget* self, int item) const;
    // Whether the item shows the focus itself (a hot spot lit as under the
    // pointer, a toolbar button lit); otherwise the window draws a frame.
    virtual bool keyDrawsFocus(const QWidget* self, int item) const;
    virtual void keyFocus(QWidget* self, int item, bool in);
    // What a click on the item does, through the same events.
    virtual void keyActivate(QWidget* self, int item) = 0;
    // An arrow the item uses itself while focused (a carried puzzle piece
    // moves, a list changes its choice); false lets it move the focus.
    virtual bool keyArrow(QWidget* self, int item, int key, Qt::KeyboardModifiers modifiers);
    // A key the toolkit's own widget handles itself while it has the
    // focus (typing in a text box, a list's Up and Down); false lets the
    // window take it.
    virtual bool keyOwn(const QWidget* self, int item, int key) const;
    // The item's place among the accessible children of the widget (a hot
    // spot of its layer), -1 when the widget itself is the item.
    virtual int keyAccessibleChild(const QWidget* self, int item) const;
};

// Makes a widget a target or not, overriding what its kind says (a plain
// picture that takes clicks; a label that does).
void setTarget(QWidget* widget, bool target);
// The target behind a widget, nullptr when it takes no keyboard focus.
Target* targetOf(QWidget* widget);

// One item of a window that the keyboard may reach.
struct Item {
    QWidget* widget = nullptr;
    int index = 0;
    QRect rect;  // in the window's pixels
};
// The window's reachable items in reading order.
std::vector<Item> items(Form* form);

// The focused item of the window; widget nullptr when none.
Item focused(Form* form);
// Gives the keyboard focus to an item (as Tab would), or takes it away.
void focus(Form* form, QWidget* widget, int index);
void clearFocus(Form* form);

// What the keyboard's Enter does on the item: a click through its events.
void activate(QWidget* widget, int index = 0);

// A target tells that its items moved, changed or were hidden: the focus
// frame follows, and the focus leaves an item that is gone.
void changed(QWidget* widget);

// The program's events: a key on a window of the program. Returns whether
// the keyboard's way through windows took it.
bool handleKey(QWidget* receiver, QKeyEvent* event);

// Whether the item has the keyboard focus of its window.
bool hasFocus(const QWidget* widget, int index);
}
