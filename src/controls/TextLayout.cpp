// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/TextLayout.h"

#include "runtime/Application.h"

#include <QFontMetrics>
#include <climits>

namespace controls {
QString normalizeLineBreaks(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

QFont textSizeFont(int textSize, bool bold) { return rt::layoutFont(QStringLiteral("Arial"), textSize, bold); }

int wrappedTextHeight(const QString& text, const QFont& font, int boxWidth)
{
    const int inner = std::max(1, boxWidth - 2 * kTextMargin);
    const QFontMetrics fm(font);
    const QRect r = fm.boundingRect(QRect(0, 0, inner, INT_MAX / 4), kWrapFlags, normalizeLineBreaks(text));
    return r.height() + 2 * kTextMargin;
}

bool textFits(const QString& text, const QFont& font, int boxWidth, int boxHeight)
{
    return wrappedTextHeight(text, font, boxWidth) <= boxHeight;
}
}
