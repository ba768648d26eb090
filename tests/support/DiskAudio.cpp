// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/DiskAudio.h"

#include "runtime/Audio.h"
#include "support/Wait.h"

#include <QFile>
#include <cstring>

namespace testsupport {
QString diskOutputPath() { return qEnvironmentVariable("SDL_DISKAUDIOFILE"); }

qint64 diskOutputSize() { return QFile(diskOutputPath()).size(); }

QVector<qint16> diskOutputFrom(qint64 byteOffset)
{
    QFile f(diskOutputPath());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(byteOffset))
        return {};
    const QByteArray bytes = f.readAll();
    QVector<qint16> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.constData(), std::size_t(s.size()) * 2);
    return s;
}

qint64 diskSoundingFrames(qint64 byteOffset)
{
    if (!QFile::exists(diskOutputPath()))
        return -1;
    const QVector<qint16> s = diskOutputFrom(byteOffset);
    qint64 n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] != 0 || s[i + 1] != 0);
    return n;
}

bool waitForDiskOutput(int ms, int timeoutMs)
{
    const int rate = rt::audio::outputRate() > 0 ? rt::audio::outputRate() : 44100;
    const qint64 until = diskOutputSize() + qint64(ms) * rate / 1000 * 4;
    return waitUntil([&] { return diskOutputSize() >= until; }, timeoutMs, 10);
}
}
