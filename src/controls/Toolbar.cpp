#include "controls/Toolbar.h"

#include "controls/ImageList.h"
#include "runtime/RuntimeError.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

ToolbarButton::ToolbarButton(Toolbar* toolbar) : QObject(toolbar) {}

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
}

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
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
    if (index < 1 || index > rects_.size())
        return {};
    return rects_[index - 1];
}

QSize Toolbar::sizeHint() const { return QSize(200, 30); }

int Toolbar::indexOf(const ToolbarButton* button) const
{
    return int(buttons_.indexOf(const_cast<ToolbarButton*>(button)));
}

int Toolbar::buttonAt(const QPoint& pos) const
{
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

void Toolbar::relayout()
{
    int height = 0;
    layoutWith(textFont_, padding_, rects_, height);
    update();
}

void Toolbar::layoutWith(const QFont&, int, QVector<QRect>& rects, int& height) const
{
    rects.clear();
    int x = 0;
    for (ToolbarButton* b : buttons_) {
        rects.push_back(QRect(x, 0, 24, 24));
        x += b->style_ == ToolbarButton::tbrSeparator ? 8 : 24;
    }
    height = 24;
}

void Toolbar::paintButton(QPainter&, int) const {}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < buttons_.size(); ++i)
        paintButton(p, i);
}

void Toolbar::resizeEvent(QResizeEvent*) { relayout(); }

void Toolbar::mousePressEvent(QMouseEvent* event)
{
    pressed_ = buttonAt(event->position().toPoint());
}

void Toolbar::mouseMoveEvent(QMouseEvent* event)
{
    hover_ = buttonAt(event->position().toPoint());
    update();
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event)
{
    const int at = buttonAt(event->position().toPoint());
    const int was = pressed_;
    pressed_ = -1;
    if (at < 0 || at != was)
        return;
    ToolbarButton* b = buttons_[at];
    if (!b->enabled_ || b->style_ == ToolbarButton::tbrSeparator || b->style_ == ToolbarButton::tbrPlaceholder)
        return;
    if (b->style_ == ToolbarButton::tbrCheck)
        b->setValue(b->value_ ? 0 : 1);
    else if (b->style_ == ToolbarButton::tbrButtonGroup)
        b->setValue(1);
    Q_EMIT ButtonClick(b);
}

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
