// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QFont>
#include <QString>

// How label texts are laid out. The labels draw with these functions and the
// content checks measure with them, so a text that passes its check fits on screen.
namespace controls {
// Space in pixels between a text box's edge and its text, on every side.
constexpr int kTextMargin = 2;

// CRLF and lone CR become LF: data files break lines Windows-style.
QString normalizeLineBreaks(const QString& text);

// The font of a text label for a TextSize value (9 to 14): Arial (drawn
// with Liberation Sans) at that many points.
QFont textSizeFont(int textSize, bool bold = false);

// Height in pixels of text word-wrapped in a box of the given outer width
// (margins included), with its line breaks kept.
int wrappedTextHeight(const QString& text, const QFont& font, int boxWidth);

// Whether text fits a box of the given outer size.
bool textFits(const QString& text, const QFont& font, int boxWidth, int boxHeight);

// Draw flags used for word-wrapped label text.
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}
