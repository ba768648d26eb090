// SPDX-License-Identifier: GPL-2.0-or-later
#include "anthem/BoutonBascule.h"

#include "runtime/Handler.h"

#include <QPainter>

BoutonBascule::BoutonBascule(const QImage& eteint, const QImage& allume, QWidget* parent)
    : QAbstractButton(parent), eteint_(eteint), allume_(allume)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // A click does not leave a focus frame behind; the keyboard still reaches it.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { rt::runHandler([this] { Q_EMIT Click(); }); });
}

void BoutonBascule::setValue(rt::Integer value)
{
    setChecked(value != 0);  // raises no click
}

QSize BoutonBascule::sizeHint() const { return eteint_.isNull() ? QSize(37, 37) : eteint_.size(); }

void BoutonBascule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& face = image(isChecked());
    // Held down, the picture sinks a little, as a pressed button does.
    const int enfonce = isDown() ? 1 : 0;
    if (!face.isNull())
        p.drawImage(QRect(enfonce, enfonce, width() - enfonce, height() - enfonce), face);
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
