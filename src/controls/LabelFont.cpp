#include "controls/LabelFont.h"

#include "runtime/Application.h"

namespace controls {
QFont FontSpec::toFont() const { return rt::layoutFont(name, size, bold, italic); }

FontSpec FontSpec::fromFont(const QFont& font)
{
    FontSpec spec;
    spec.name = font.family();
    // Layout fonts are sized in pixels at 96 dpi; others in points.
    spec.size = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
    spec.bold = font.bold();
    spec.italic = font.italic();
    return spec;
}
}
