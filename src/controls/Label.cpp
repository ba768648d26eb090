// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/Label.h"

#include "controls/Accessible.h"
#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

Label::Label(QWidget* parent) : Label(QString(), parent) { }

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent)
{
    controls::installAccessibility();
    setTextFormat(Qt::PlainText);
    setText(caption);
    QLabel::setWordWrap(true);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel::setFont(fontSpec_.toFont());
    setMouseTracking(true);
    // Moves over a label are the label's, not the window's.
    setAttribute(Qt::WA_NoMousePropagation);
    applyColours();
}

void Label::setForeColor(rt::Long colour)
{
    foreColor_ = colour;
    applyColours();
}

void Label::setBackColor(rt::Long colour)
{
    backColor_ = colour;
    applyColours();
}

void Label::setBackStyle(BackStyle style)
{
    backStyle_ = style;
    applyColours();
}

void Label::applyColours()
{
    QPalette pal = palette();
    const QColor fore = rt::toQColor(foreColor_);
    pal.setColor(QPalette::Active, QPalette::WindowText, fore);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Window, rt::toQColor(backColor_));
    setPalette(pal);
    setAutoFillBackground(backStyle_ == BackStyle::Opaque);
    update();
}

controls::FontRef Label::Font()
{
    return controls::FontRef(fontSpec_, [this] { QLabel::setFont(fontSpec_.toFont()); });
}

void Label::setFont(const controls::FontSpec& settings)
{
    fontSpec_ = settings;
    QLabel::setFont(fontSpec_.toFont());
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    Qt::Alignment h = Qt::AlignLeft;
    if (alignment == Alignment::RightJustify)
        h = Qt::AlignRight;
    else if (alignment == Alignment::Center)
        h = Qt::AlignHCenter;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setMousePointer(Qt::CursorShape shape) { setCursor(QCursor(shape)); }

void Label::setMouseIcon(const QImage& icon, QPoint hotSpot)
{
    if (icon.isNull()) {
        unsetCursor();
        return;
    }
    setCursor(QCursor(QPixmap::fromImage(icon), hotSpot.x(), hotSpot.y()));
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::moveArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<Label> self(this);
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    const rt::MouseArgs a = rt::pressArgs(*event);
    const bool handled = rt::runHandler([&] { Q_EMIT MouseUp(a.Button, a.Shift, a.X, a.Y); });
    if (self && handled && click)
        rt::runHandler([this] { Q_EMIT Click(); });
}

bool Label::keyTarget(const QWidget*) const { return false; }

void Label::keyFocus(QWidget*, int, bool in)
{
    if (!in)
        return;
    const float x = rt::pixelsToTwips(width() / 2.0), y = rt::pixelsToTwips(height() / 2.0);
    rt::runHandler([&] { Q_EMIT MouseMove(0, 0, x, y); });
}

void Label::keyActivate(QWidget*, int)
{
    QPointer<Label> self(this);
    const float x = rt::pixelsToTwips(width() / 2.0), y = rt::pixelsToTwips(height() / 2.0);
    rt::runHandler([&] { Q_EMIT MouseDown(1, 0, x, y); });
    if (!self)
        return;
    const bool handled = rt::runHandler([&] { Q_EMIT MouseUp(1, 0, x, y); });
    if (self && handled && isEnabled())
        rt::runHandler([this] { Q_EMIT Click(); });
}
