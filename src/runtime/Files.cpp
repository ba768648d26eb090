#include "runtime/Files.h"

#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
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
    return loadPictureFromDisk(path);
}

QImage loadPictureFromDisk(const QString& path)
{
    QByteArray bytes = readFileBytes(path, FileKind::Picture);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "gif" && !gifIsWhole(bytes))
        fail(ErrorKind::FileUnreadable, path, QStringLiteral("image incomplète"));
    // The size the file declares, refused before a pixel is decoded.
    const int side = limitsOf(FileKind::Picture).maxPictureSide;
    const QSize declared = reader.size();
    const int largest =
        std::max({declared.width(), declared.height(), reader.format() == "gif" ? gifLargestSide(bytes) : 0});
    if (largest > side)
        fail(ErrorKind::FileTooLarge, path,
             QStringLiteral("image de %1 pixels de côté, %2 au plus").arg(largest).arg(side));
    QImage image;
    try {
        image = reader.read();
    } catch (const std::bad_alloc&) {
        fail(ErrorKind::OutOfMemory, path);
    }
    if (image.isNull())
        fail(ErrorKind::FileUnreadable, path, reader.errorString());
    return image;
}

bool fileExists(const QString& path) { return QFileInfo(resolvePath(path)).isFile(); }
}
