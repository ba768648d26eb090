// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArrayView>
#include <QImage>

namespace rt {
// Decodes the kind of GIF every picture of the data folder is: one picture
// covering its whole screen, drawn in the global colour table, neither
// interlaced nor transparent. Gives what the toolkit's reader gives for it,
// 32-bit opaque pixels, in about a third of the time. A null image for any
// other GIF, or for data that do not decode to exactly every pixel: the
// toolkit's reader then decodes it (and reports what it finds wrong).
QImage decodePlainGif(QByteArrayView data);
}
