// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Helpers of the fuzz targets: the input as Qt bytes, a scratch file for the
// readers that take a path, and a check that stops the run on a broken rule.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {
inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file of this process holding the input; rewritten for every input.
inline QString scratchFile(const QByteArray& contents, const char* suffix)
{
    static const QString base = QStringLiteral("/tmp/orbalis-fuzz-%1").arg(::getpid());
    const QString path = base + QString::fromLatin1(suffix);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(contents);
    return path;
}

inline void require(bool rule, const char* what)
{
    if (!rule) {
        std::fprintf(stderr, "rule broken: %s\n", what);
        std::abort();
    }
}
}
