#include "runtime/Files.h"

#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <new>

namespace rt {
namespace {
// Whether a GIF's blocks run whole up to its trailer. Qt's reader shows a
// GIF cut short as far as it goes, the rest black, without an error.
bool gifIsWhole(const QByteArray& data)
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
    // The size the header declares, refused before a pixel is decoded.
    const int side = limitsOf(FileKind::Picture).maxPictureSide;
    if (const QSize declared = reader.size(); declared.width() > side || declared.height() > side)
        fail(ErrorKind::FileTooLarge, path,
             QStringLiteral("image de %1 × %2 pixels, %3 × %3 au plus")
                 .arg(declared.width())
                 .arg(declared.height())
                 .arg(side));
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
