#include "runtime/Files.h"

#include "runtime/DataPath.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace rt {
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
    const QString real = resolvePath(path);
    QFileInfo info(real);
    if (!info.exists())
        fail(ErrorKind::FileNotFound, path);
    QImageReader reader(real);
    QImage image = reader.read();
    if (image.isNull())
        fail(ErrorKind::FileUnreadable, path, reader.errorString());
    return image;
}

bool fileExists(const QString& path) { return QFileInfo(resolvePath(path)).isFile(); }
}
