#include "runtime/Files.h"

#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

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

QByteArray readFileBytes(const QString& path)
{
    const QString real = resolvePath(path);
    QFileInfo info(real);
    if (!info.exists())
        fail(ErrorKind::FileNotFound, path);
    QFile file(real);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        fail(ErrorKind::FileUnreadable, path);
    const qint64 size = file.size();
    QByteArray bytes(size, Qt::Uninitialized);
    if (size > 0 && file.read(bytes.data(), size) != size)
        fail(ErrorKind::FileUnreadable, path);
    return bytes;
}

QImage loadPicture(const QString& path)
{
    if (std::optional<QImage> ahead = prefetch::takePicture(path))
        return *std::move(ahead);
    return loadPictureFromDisk(path, displayscale::current());
}

namespace {
// The picture in bytes, decoded; empty with the reason when it is not whole
// or does not decode.
QImage decode(QByteArray bytes, QString* why)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "gif" && !gifIsWhole(bytes)) {
        *why = QStringLiteral("image incomplète");
        return {};
    }
    QImage image = reader.read();
    if (image.isNull())
        *why = reader.errorString();
    return image;
}

// The size a picture file says it has, read from its header alone.
QSize headerSize(const QString& path)
{
    QImageReader reader(resolvePath(path));
    return reader.size();
}
}

QImage loadPictureFromDisk(const QString& path) { return loadPictureFromDisk(path, 1.0); }

QImage loadPictureFromDisk(const QString& path, double scale)
{
    const bool doubled = scale >= 1.5;
    if (doubled) {
        // The design picture must exist whatever its twin: its absence is the
        // same error at every scale.
        if (!fileExists(path))
            fail(ErrorKind::FileNotFound, path);
        const QString twin = doubleResolutionPath(path);
        if (fileExists(twin)) {
            QString ignored;
            QImage big = decode(readFileBytes(twin), &ignored);
            const QSize design = headerSize(path);
            if (!big.isNull() && design.isValid() && big.size() == design * 2) {
                big.setDevicePixelRatio(2.0);
                return big;
            }
        }
    }
    QString why;
    QImage image = decode(readFileBytes(path), &why);
    if (image.isNull())
        fail(ErrorKind::FileUnreadable, path, why);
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
