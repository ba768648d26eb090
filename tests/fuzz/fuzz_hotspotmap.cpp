// SPDX-License-Identifier: GPL-2.0-or-later
// Any hot-spot file: refused with its line, or read; then hit tests over the
// layer and the lit mask of every spot stay in their ranges.
#include "FuzzInput.h"
#include "controls/HotSpotMap.h"
#include "controls/LitSpot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    controls::HotSpotMap map;
    QString error;
    if (!map.parse(QByteArrayView(data, qsizetype(size)), &error)) {
        fuzz::require(error.startsWith(QStringLiteral("ligne ")), "an error without its line");
        fuzz::require(map.count() == 0, "a half-read map");
        return 0;
    }
    fuzz::require(map.count() >= 1 && map.count() <= controls::HotSpotMap::kMaxSpots, "spot count out of range");
    const QSize s = map.size();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int hit = map.hit(QPointF(s.width() * (x + 0.5) / 8, s.height() * (y + 0.5) / 8));
            fuzz::require(hit >= -1 && hit < map.count(), "hit outside the spots");
        }
    // The mask drawn at a small size, as on a map screen shrunk.
    const QRect area(0, 0, 48, 36);
    const QTransform toWidget = QTransform::fromScale(48.0 / s.width(), 36.0 / s.height());
    for (int i = 0; i < map.count(); ++i) {
        const QImage mask = controls::litspot::coverage(map.spot(i).polygons, toWidget, area);
        fuzz::require(mask.size() == area.size(), "mask of the wrong size");
    }
    return 0;
}
