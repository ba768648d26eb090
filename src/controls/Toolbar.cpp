// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/Toolbar.h"

#include "runtime/Handler.h"

#include "controls/Accessible.h"
#include "controls/ImageList.h"
#include "runtime/Application.h"
#include "runtime/RuntimeError.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

ToolbarButton::ToolbarButton(Toolbar* toolbar) : QObject(toolbar) { }

Toolbar* ToolbarButton::toolbar() const { return static_cast<Toolbar*>(parent()); }

rt::Integer ToolbarButton::Index() const { return rt::Integer(toolbar()->indexOf(this) + 1); }

void ToolbarButton::setStyle(int style)
{
    style_ = style;
    toolbar()->relayout();
}

void ToolbarButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    toolbar()->update();
    rt::keys::changed(toolbar());
}

void ToolbarButton::setValue(int value)
{
    value_ = value ? 1 : 0;
    if (value_ && style_ == tbrButtonGroup)
        toolbar()->releaseGroupOf(this);
    toolbar()->update();
}

void ToolbarButton::setImage(int image)
{
    image_ = image;
    toolbar()->relayout();
}

void ToolbarButton::setCaption(const QString& caption)
{
    caption_ = caption;
    toolbar()->relayout();
}

void ToolbarButton::setVisible(bool visible)
{
    visible_ = visible;
    toolbar()->relayout();
    rt::keys::changed(toolbar());
}

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    controls::installAccessibility();
    setMouseTracking(true);
}

Toolbar::~Toolbar() = default;

void Toolbar::setImageList(ImageList* images)
{
    images_ = images;
    relayout();
}

ToolbarButton* Toolbar::addButton(const QString& key, int style, int image, const QString& toolTip,
                                  const QString& caption)
{
    auto* b = new ToolbarButton(this);
    b->key_ = key;
    b->style_ = style;
    b->image_ = image;
    b->toolTip_ = toolTip;
    b->caption_ = caption;
    buttons_.push_back(b);
    relayout();
    return b;
}

ToolbarButton* Toolbar::Buttons(int index) const
{
    if (index < 1 || index > buttons_.size())
        rt::fail(rt::ErrorKind::OutOfRange, QString(),
                 QStringLiteral("bouton %1 hors de la barre (%2 boutons)").arg(index).arg(buttons_.size()));
    return buttons_[index - 1];
}

QRect Toolbar::buttonRect(int index) const
{
    ensureLayout();
    if (index < 1 || index > rects_.size())
        return {};
    return rects_[index - 1];
}

QSize Toolbar::sizeHint() const
{
    ensureLayout();
    QVector<QRect> rects;
    int height = 0;
    layoutWith(textFont_, padding_, rects, height);
    int right = 0;
    for (const QRect& r : rects)
        right = std::max(right, r.right() + 1);
    return QSize(right + kMargin, height);
}

int Toolbar::indexOf(const ToolbarButton* button) const
{
    return int(buttons_.indexOf(const_cast<ToolbarButton*>(button)));
}

int Toolbar::buttonAt(const QPoint& pos) const
{
    ensureLayout();
    for (int i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(pos))
            return i;
    return -1;
}

void Toolbar::releaseGroupOf(ToolbarButton* pressed)
{
    const int at = indexOf(pressed);
    for (int i = at - 1; i >= 0 && buttons_[i]->style_ == ToolbarButton::tbrButtonGroup; --i)
        buttons_[i]->value_ = 0;
    for (int i = at + 1; i < buttons_.size() && buttons_[i]->style_ == ToolbarButton::tbrButtonGroup; ++i)
        buttons_[i]->value_ = 0;
}

// Text beside the pictures is made smaller, and the buttons tighter, until
// the rows fit the bar's height (the quiz puts fifteen named flags in 58 px).
void Toolbar::relayout()
{
    dirty_ = true;
    update();
}

void Toolbar::ensureLayout() const
{
    if (!dirty_ && laidOutFor_ == size())
        return;
    dirty_ = false;
    laidOutFor_ = size();
    static const double kPoints[] = {8, 7.5, 7, 6.5, 6};
    bool captions = false;
    for (const ToolbarButton* b : buttons_)
        captions = captions || !b->caption_.isEmpty();
    const int steps = captions ? int(std::size(kPoints)) : 1;
    int height = 0;
    for (int step = 0; step < steps; ++step) {
        for (int padding = 4; padding >= 1; --padding) {
            textFont_ = rt::layoutFont(QStringLiteral("Arial"), kPoints[step]);
            padding_ = padding;
            layoutWith(textFont_, padding_, rects_, height);
            if (height <= this->height() || this->height() <= 0)
                return;
        }
    }
    // Does not fit even so: the smallest layout stays, cut at the bottom.
}

QSize Toolbar::pictureSize() const { return images_ ? images_->imageSize() : QSize(16, 16); }

void Toolbar::layoutWith(const QFont& font, int padding, QVector<QRect>& rects, int& height) const
{
    const QFontMetrics fm(font);
    const QSize picture = pictureSize();
    const int rowHeight = std::max(picture.height(), fm.height()) + 2 * padding;
    // Buttons without text share one width, as on any toolbar; named ones
    // take the room their name needs.
    const int plainWidth = picture.width() + 2 * padding + 1;
    const int barWidth = width() > 0 ? width() : 1 << 20;

    rects.clear();
    int x = kMargin, y = kMargin;
    for (const ToolbarButton* b : buttons_) {
        if (!b->visible_) {
            rects.push_back(QRect());
            continue;
        }
        int w = plainWidth;
        if (b->style_ == ToolbarButton::tbrSeparator)
            w = kSeparatorWidth;
        else if (!b->caption_.isEmpty())
            w = padding + (b->image_ > 0 ? picture.width() + kTextGap : 0) + fm.horizontalAdvance(b->caption_) +
                padding + 1;
        if (x > kMargin && x + w > barWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kSpacing;
        }
        rects.push_back(QRect(x, y, w, rowHeight));
        x += w + kSpacing;
    }
    height = buttons_.isEmpty() ? 0 : y + rowHeight + kMargin;
}

void Toolbar::paintButton(QPainter& p, int i) const
{
    const ToolbarButton* b = buttons_[i];
    const QRect r = rects_.value(i);
    if (r.isEmpty() || b->style_ == ToolbarButton::tbrPlaceholder)
        return;
    if (b->style_ == ToolbarButton::tbrSeparator) {
        const int x = r.center().x();
        p.setPen(QColor(0x9A, 0xA8, 0xC8));
        p.drawLine(x, r.top() + 3, x, r.bottom() - 3);
        p.setPen(Qt::white);
        p.drawLine(x + 1, r.top() + 3, x + 1, r.bottom() - 3);
        return;
    }
    const bool enabled = b->enabled_ && isEnabled();
    const bool down = b->value_ == 1 || (enabled && pressed_ == i && hover_ == i);
    const bool lit = enabled && (hover_ == i || keyFocus_ == i);

    const QRectF face = QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75);
    // Pressed: sunk in blue; under the pointer: lit in yellow.
    auto drawFace = [&](QColor top, QColor bottom, QColor edge) {
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setBrush(g);
        p.setPen(QPen(edge, 1.5));
        p.drawRoundedRect(face, 3, 3);
    };
    if (down)
        drawFace(QColor(0xB8, 0xC6, 0xE6), QColor(0xDD, 0xE5, 0xF5), QColor(0x00, 0x33, 0x99));
    else if (lit)
        drawFace(QColor(0xFF, 0xF8, 0xD6), QColor(0xFF, 0xE3, 0x80), QColor(0xF0, 0xB4, 0x00));

    const QSize picture = pictureSize();
    const int shift = down ? 1 : 0;
    int x = r.left() + padding_ + shift;
    if (b->caption_.isEmpty())
        x = r.left() + (r.width() - picture.width()) / 2 + shift;
    if (b->image_ > 0 && images_ && b->image_ <= images_->ListImagesCount()) {
        const QRect target(x, r.top() + (r.height() - picture.height()) / 2 + shift, picture.width(), picture.height());
        QImage image = images_->ListImages(b->image_);
        if (!enabled) {
            image = image.convertToFormat(QImage::Format_Grayscale8);
            p.setOpacity(0.45);
        }
        // Enlarged smoothly on a screen of a larger scale.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, image);
        p.setOpacity(1.0);
        x += picture.width() + kTextGap;
    }
    if (!b->caption_.isEmpty()) {
        p.setFont(textFont_);
        p.setPen(!enabled ? QColor(0x99, 0x99, 0x99) : down ? QColor(0x00, 0x33, 0x99) : QColor(0x1A, 0x1A, 0x1A));
        const QRect text(x, r.top() + shift, r.right() - x, r.height());
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, b->caption_);
    }
}

void Toolbar::paintEvent(QPaintEvent*)
{
    ensureLayout();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xFA, 0xFC, 0xFF));
    g.setColorAt(1, QColor(0xE4, 0xEA, 0xF6));
    p.fillRect(rect(), g);
    for (int i = 0; i < buttons_.size(); ++i)
        paintButton(p, i);
}

void Toolbar::resizeEvent(QResizeEvent*) { relayout(); }

void Toolbar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = buttonAt(event->position().toPoint());
    hover_ = pressed_;
    update();
}

void Toolbar::mouseMoveEvent(QMouseEvent* event)
{
    const int at = buttonAt(event->position().toPoint());
    if (at != hover_) {
        hover_ = at;
        update();
    }
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    update();
    const int at = buttonAt(event->position().toPoint());
    const int was = pressed_;
    pressed_ = -1;
    if (at < 0 || at != was)
        return;
    clickButton(at + 1);
}

void Toolbar::clickButton(int index)
{
    if (index < 1 || index > buttons_.size())
        return;
    ToolbarButton* b = buttons_[index - 1];
    if (!b->enabled_ || !b->visible_ || b->style_ == ToolbarButton::tbrSeparator ||
        b->style_ == ToolbarButton::tbrPlaceholder)
        return;
    if (b->style_ == ToolbarButton::tbrCheck)
        b->setValue(b->value_ ? 0 : 1);
    else if (b->style_ == ToolbarButton::tbrButtonGroup)
        b->setValue(1);
    rt::runHandler([this, b] { Q_EMIT ButtonClick(b); });
}

ToolbarButton* Toolbar::buttonOfKey(const QString& key) const
{
    for (ToolbarButton* b : buttons_)
        if (b->key_ == key)
            return b;
    return nullptr;
}

void Toolbar::clickKey(const QString& key)
{
    if (ToolbarButton* b = buttonOfKey(key))
        clickButton(b->Index());
}

int Toolbar::keyItems(const QWidget*) const { return int(buttons_.size()); }

bool Toolbar::keyAvailable(const QWidget*, int item) const
{
    if (item < 0 || item >= buttons_.size())
        return false;
    const ToolbarButton* b = buttons_[item];
    return b->enabled_ && b->visible_ && b->style_ != ToolbarButton::tbrSeparator &&
           b->style_ != ToolbarButton::tbrPlaceholder;
}

QRect Toolbar::keyRect(const QWidget*, int item) const { return buttonRect(item + 1); }

bool Toolbar::keyDrawsFocus(const QWidget*, int item) const
{
    // A pressed button is sunk in blue: the frame shows the focus on it.
    return item >= 0 && item < buttons_.size() && buttons_[item]->value_ == 0;
}

void Toolbar::keyFocus(QWidget*, int item, bool in)
{
    keyFocus_ = in ? item : (keyFocus_ == item ? -1 : keyFocus_);
    update();
}

void Toolbar::keyActivate(QWidget*, int item) { clickButton(item + 1); }

int Toolbar::keyAccessibleChild(const QWidget*, int item) const { return item; }

void Toolbar::leaveEvent(QEvent*)
{
    hover_ = -1;
    update();
}

bool Toolbar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int at = buttonAt(help->pos());
        if (at >= 0 && !buttons_[at]->toolTip_.isEmpty())
            QToolTip::showText(help->globalPos(), buttons_[at]->toolTip_, this, rects_[at]);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
