// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Files.h"

#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/GifDecode.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <functional>
#include <new>

namespace rt {
namespace {
bool gifIsWhole(const QByteArray& data, const std::function<void(qsizetype)>& onPicture = {});

// The largest side a GIF declares: its screen's and its pictures'. Each is
// decoded at that size, so it is bounded before anything is decoded.
int gifLargestSide(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    auto side = [p](qsizetype at) {
        return std::max(int(p[at] | (p[at + 1] << 8)), int(p[at + 2] | (p[at + 3] << 8)));
    };
    int largest = data.size() >= 10 ? side(6) : 0;
    gifIsWhole(data, [&](qsizetype descriptor) { largest = std::max(largest, side(descriptor + 5)); });
    return largest;
}

// Whether a GIF's blocks run whole up to its trailer. Qt's reader shows a
// GIF cut short as far as it goes, the rest black, without an error. Each
// picture's descriptor is shown to onPicture by its offset.
bool gifIsWhole(const QByteArray& data, const std::function<void(qsizetype)>& onPicture)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 13;  // signature, version, screen descriptor
    if (n < i)
        return false;
    auto skipColourTable = [&](unsigned char flags) {
        if (flags & 0x80)
            i += 3 * (qsizetype(2) << (flags & 0x07));
    };
    auto skipSubBlocks = [&] {
        while (i < n) {
            const int size = p[i++];
            if (size == 0)
                return true;
            i += size;
        }
        return false;
    };
    skipColourTable(p[10]);
    while (i < n) {
        switch (p[i++]) {
        case 0x3B:  // trailer
            return true;
        case 0x21:  // extension: its label, then sub-blocks
            ++i;
            if (!skipSubBlocks())
                return false;
            break;
        case 0x2C:  // image: descriptor, local colour table, LZW code size, data
            if (i + 9 > n)
                return false;
            if (onPicture)
                onPicture(i - 1);
            skipColourTable(p[i + 8]);
            i += 9 + 1;
            if (i > n || !skipSubBlocks())
                return false;
            break;
        default:
            return false;
        }
    }
    return false;
}
}

QByteArray readFileBytes(const QString& path, FileKind kind) { return readDataFile(path, kind); }

QImage loadPicture(const QString& path)
{
    if (std::optional<QImage> ahead = prefetch::takePicture(path))
        return *std::move(ahead);
    return loadPictureFromDisk(path, displayscale::current());
}

namespace {
// A picture decoded from its bytes; empty, with why and the kind of error,
// when it is not whole, declares more pixels than a picture may have, or does
// not decode.
struct Decoded {
    QImage image;
    ErrorKind kind = ErrorKind::FileUnreadable;
    QString why;
};

Decoded decode(QByteArray bytes)
{
    Decoded d;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "gif" && !gifIsWhole(bytes)) {
        d.why = QStringLiteral("image incomplète");
        return d;
    }
    // The size the file declares, refused before a pixel is decoded.
    const int side = limitsOf(FileKind::Picture).maxPictureSide;
    const QSize declared = reader.size();
    const int largest =
        std::max({declared.width(), declared.height(), reader.format() == "gif" ? gifLargestSide(bytes) : 0});
    if (largest > side) {
        d.kind = ErrorKind::FileTooLarge;
        d.why = QStringLiteral("image de %1 pixels de côté, %2 au plus").arg(largest).arg(side);
        return d;
    }
    try {
        if (reader.format() == "gif")
            d.image = decodePlainGif(bytes);
        if (d.image.isNull())
            d.image = reader.read();
    } catch (const std::bad_alloc&) {
        d.kind = ErrorKind::OutOfMemory;
        return d;
    }
    if (d.image.isNull())
        d.why = reader.errorString();
    return d;
}

// The size a picture says it has, from its header alone.
QSize headerSize(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}
}

QImage loadPictureFromDisk(const QString& path) { return loadPictureFromDisk(path, 1.0); }

QImage loadPictureFromDisk(const QString& path, double scale)
{
    // The design picture must be there and allowed whatever its twin: its
    // absence or refusal is the same error at every scale.
    const QByteArray bytes = readFileBytes(path, FileKind::Picture);
    const bool doubled = scale >= 1.5;
    if (doubled) {
        const QString twin = doubleResolutionPath(path);
        if (fileExists(twin)) {
            // A twin that is refused, damaged or of another size is no error:
            // the design picture is drawn instead.
            QByteArray twinBytes;
            try {
                twinBytes = readFileBytes(twin, FileKind::Picture);
            } catch (const RuntimeError&) {
            }
            Decoded big = decode(twinBytes);
            const QSize design = headerSize(bytes);
            if (!big.image.isNull() && design.isValid() && big.image.size() == design * 2) {
                big.image.setDevicePixelRatio(2.0);
                return big.image;
            }
        }
    }
    Decoded d = decode(bytes);
    if (d.image.isNull())
        fail(d.kind, path, d.why);
    QImage image = std::move(d.image);
    if (doubled) {
        // No twin: the design picture, enlarged smoothly rather than in blocks.
        image =
            image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
                .scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(2.0);
    }
    return image;
}

QString doubleResolutionPath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

bool fileExists(const QString& path) { return QFileInfo(resolvePath(path)).isFile(); }
}
