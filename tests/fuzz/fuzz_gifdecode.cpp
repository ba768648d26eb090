// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes given to the data folder's GIF reader: it stays within the input
// and its picture, and a picture it accepts is the one the toolkit's reader
// makes of the same bytes, pixel for pixel.
#include "FuzzInput.h"
#include "runtime/GifDecode.h"

#include <QBuffer>
#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray in = fuzz::bytes(data, size);
    const QImage ours = rt::decodePlainGif(in);
    if (ours.isNull())
        return 0;
    fuzz::require(ours.format() == QImage::Format_RGB32, "a picture not in 32-bit opaque pixels");
    QBuffer buffer;
    buffer.setData(in);
    QImageReader reader(&buffer, "gif");
    const QImage theirs = reader.read().convertToFormat(QImage::Format_RGB32);
    fuzz::require(!theirs.isNull(), "a picture the toolkit's reader refuses");
    fuzz::require(theirs.size() == ours.size(), "a picture of another size than the toolkit's");
    fuzz::require(theirs == ours, "other pixels than the toolkit's");
    return 0;
}
