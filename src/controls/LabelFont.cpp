// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/LabelFont.h"

#include "runtime/Application.h"

namespace controls {
QFont FontSpec::toFont() const
{
    QFont font = rt::layoutFont(name, size, bold, italic);
    font.setUnderline(underline);
    return font;
}

FontSpec FontSpec::fromFont(const QFont& font)
{
    FontSpec settings;
    settings.name = font.family();
    // Layout fonts are sized in pixels at 96 dpi; others in points.
    settings.size = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
    settings.bold = font.bold();
    settings.italic = font.italic();
    settings.underline = font.underline();
    return settings;
}
}
