// SPDX-License-Identifier: GPL-2.0-or-later
// FXShape: its settings, its caption and its picture as drawn at rest. The
// other jobs have files of their own: FXShapeTransition.cpp (a picture change
// and its effect), FXShapeHotSpots.cpp (the hot-spot layer), FXShapeButton.cpp
// (the button face) and FXShapeMouse.cpp (the mouse events).
#include "controls/FXShapeParts.h"

#include "controls/Accessible.h"
#include "controls/LitSpot.h"
#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

using namespace controls::shape;

FXShape::FXShape(QWidget* parent) : QWidget(parent)
{
    controls::installAccessibility();
    setMouseTracking(true);
    ticker_.setInterval(16);
    connect(&ticker_, &QTimer::timeout, this, &FXShape::tick);
}

FXShape::~FXShape() = default;

void FXShape::setAppearance(Appearance appearance)
{
    appearance_ = appearance;
    contentChanged();
}

void FXShape::setForeColor(rt::Long colour)
{
    foreColor_ = colour;
    foreColorSet_ = true;
    contentChanged();
}

void FXShape::setBackColor(rt::Long colour)
{
    backColor_ = colour;
    contentChanged();
}

void FXShape::setCaptionAlignment(Qt::Alignment alignment)
{
    captionAlignment_ = alignment;
    contentChanged();
}

controls::FontRef FXShape::Font()
{
    return controls::FontRef(fontSpec_, [this] { fontChanged(); });
}

void FXShape::setFont(const controls::FontSpec& settings)
{
    fontSpec_ = settings;
    fontChanged();
}

void FXShape::fontChanged() { contentChanged(); }

void FXShape::contentChanged()
{
    // A running transition ends on the area as it is now: the table screen
    // writes the state's name just after starting the fade to its picture.
    if (transition_)
        transition_->to = renderContent(picture_);
    update();
}

void FXShape::setCaption(const QString& caption)
{
    caption_ = caption;
    contentChanged();
    controls::announceTextChange(this);
}

void FXShape::setCaption(int number) { setCaption(QString::number(number)); }

void FXShape::setCaption(double number) { setCaption(QString::number(number, 'g', QLocale::FloatingPointShortest)); }

double FXShape::CaptionValue() const
{
    // The leading number of the text, as a number is read from text: blanks
    // skipped, then a sign, digits and a fraction; anything else ends it.
    const QString& s = caption_;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    while (i < s.size() && s[i].isDigit())
        ++i;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit())
            ++i;
    }
    bool ok = false;
    const double v = s.mid(begin, i - begin).toDouble(&ok);
    return ok ? v : 0.0;
}

void FXShape::Refresh()
{
    if (isVisible())
        repaint();
    else
        update();
}

QImage FXShape::renderContent(const QImage& picture) const
{
    // In the screen's own pixels, as the area is painted at rest.
    const double dpr = devicePixelRatioF();
    QImage img((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintContent(p, picture);
    return img;
}

QColor FXShape::captionColour() const
{
    if (foreColorSet_ || appearance_ != Appearance::Button)
        return rt::toQColor(foreColor_);
    return buttonLook_ == ButtonLookUsed ? QColor(0xF2, 0xF4, 0xFA) : kYellow;
}

void FXShape::paintBox(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const double rad = std::clamp(std::min(r.width(), r.height()) * 0.2, 2.0, 8.0);
    const QColor base = rt::toQColor(backColor_);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(108));
    g.setColorAt(1, base.darker(106));
    p.setBrush(g);
    p.setPen(QPen(kBlue, 1.5));
    p.drawRoundedRect(r, rad, rad);
    p.restore();
}

void FXShape::paintCaption(QPainter& p) const
{
    if (caption_.isEmpty())
        return;
    int inset = controls::kTextMargin;
    if (appearance_ == Appearance::Box)
        inset += 2;
    QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    if (appearance_ == Appearance::Button && buttonLook_ == ButtonLookPressed)
        inner.translate(1, 1);
    const QString text = controls::normalizeLineBreaks(caption_);
    const int flags = int(captionAlignment_) | Qt::TextWordWrap;
    // A caption too big for its box is drawn smaller rather than cut: the small
    // menu buttons and the quiz's question box must show every letter.
    QFont font = fontSpec_.toFont();
    for (int px = font.pixelSize(); px > 7; --px) {
        const QRect need = QFontMetrics(font).boundingRect(inner, flags, text);
        if (need.width() <= inner.width() && need.height() <= inner.height())
            break;
        font.setPixelSize(px - 1);
    }
    p.save();
    p.setFont(font);
    if (appearance_ == Appearance::Button) {
        p.setPen(QColor(0, 0, 0, 130));
        p.drawText(inner.translated(1, 1), flags, text);
    }
    p.setPen(captionColour());
    p.drawText(inner, flags, text);
    p.restore();
}

void FXShape::paintContent(QPainter& p, const QImage& picture) const
{
    if (hasMap_) {
        // A hot-spot layer: only its lit spot, over whatever lies beneath.
        paintHotSpot(p, picture);
        paintCaption(p);
        return;
    }
    if (appearance_ == Appearance::Button)
        paintButton(p);
    else if (appearance_ == Appearance::Box)
        paintBox(p);
    if (!picture.isNull()) {
        QRect area = rect();
        if (appearance_ == Appearance::Button)
            area = area.adjusted(4, 4, -4, -4).translated(buttonLook_ == ButtonLookPressed ? QPoint(1, 1) : QPoint());
        // A picture's size is its design size, whatever its resolution.
        const QSize own = picture.deviceIndependentSize().toSize();
        if (own == area.size()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);  // a resolution other than the screen's
            p.drawImage(area.topLeft(), picture);
            p.restore();
        } else {
            const QSize fitted = own.scaled(area.size(), Qt::KeepAspectRatio);
            const QRect target(area.x() + (area.width() - fitted.width()) / 2,
                               area.y() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, picture);
            p.restore();
        }
    }
    paintCaption(p);
}

void FXShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (transition_) {
        paintTransition(p);
        return;
    }
    paintContent(p, picture_);
    if (hasMap_ && !litAhead_.empty())
        startLitAhead();
}
